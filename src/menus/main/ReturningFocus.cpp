// On a main menu: the focus begins on the first way to play, and comes back to where the player left it.
#include "engine/ui/Controls.h"

namespace Tarvelo {

class ReturningFocus final : public Component {
    void OnCreate() override {
        first = last = &Find<Button>("ObjectsOnMiddle/ComputerMode/BtnComputerMode");
        for (Button* button : GetNode().AllInChildren<Button>()) {
            button->onSelect.Add(this, [this, button] { last = button; });
        }
    }
    void OnEnable() override { (last->IsUsable() ? last : first)->Select(); }

    Button* first = nullptr;
    Button* last = nullptr;
};

REGISTER_COMPONENT(ReturningFocus);

}  // namespace Tarvelo
