/*
 * Shows or hides the two buttons by index, either afresh for a given index or after a single step,
 * when only the button ahead can have reached its end.
 */
#include "online/lobby/LobbyStepper.h"

#include "engine/ui/Controls.h"
#include "online/lobby/LobbyData.h"

namespace Tarvelo::LobbyStepper {

void SetButtons(Button& plus, Button& minus, int index, int offered) {
    const LobbyChoice::Buttons shown = LobbyChoice::ButtonsAt(index, offered);
    minus.GetNode().SetActive(shown.minus);
    plus.GetNode().SetActive(shown.plus);
}

void AfterStep(Button& plus, Button& minus, int index, int offered, bool isUp) {
    Button& back = isUp ? minus : plus;
    Button& ahead = isUp ? plus : minus;
    back.GetNode().SetActive(true);
    // With 5 offered, stepping up to index 4 hides plus and selects minus.
    if (isUp ? index + 1 == offered : index == 0) {
        ahead.GetNode().SetActive(false);
        back.Select();
    }
}

}  // namespace Tarvelo::LobbyStepper
