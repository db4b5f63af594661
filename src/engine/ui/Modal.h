// On a popup that lies outside the screen state machine, such as a dropdown's list. While it is the top
// screen the back key closes it and reaches nothing else, and closing gives the focus back. A control
// beneath that code selects meanwhile is where the focus goes back to; until then the popup keeps it.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class Modal final : public Component {
public:
    void Open();
    void Close();

private:
    void OnUpdate() override;

    Handle<Selectable> focusBefore;
    Handle<Selectable> ownFocus;
};

}  // namespace Tarvelo
