/*
 * Moves the focus by clearing the current selection before the given control is selected.
 */
#include "ludo/match/EventSystemHandler.h"

#include "engine/ui/Selection.h"

namespace Tarvelo {

REGISTER_COMPONENT(EventSystemHandler);

void EventSystemHandler::AssignFirstSelected(Node& control) {
    Service<Selection>().Clear();
    control.Get<Selectable>().Select();
}

}  // namespace Tarvelo
