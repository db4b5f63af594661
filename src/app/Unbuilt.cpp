// PENDING: stands in for the screens that are not built yet; it goes with the last of them.
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

class Unbuilt final : public Component {
    void OnCreate() override { Find<Button>("Bg/BtnBack").onClick.Add(this, &Unbuilt::Close); }
    void OnEnable() override { BackKey().AddEscClickDelegate(this, &Unbuilt::Close); }
    void OnDisable() override { BackKey().RemoveEscClickDelegate(this, &Unbuilt::Close); }

    void Close() {
        // A popup that was shown without a change of state gives the screen under it back.
        Node* current = Root().UIPanels.at(Screens().currState);
        if (current && current != &GetNode()) {
            GetNode().SetActive(false);
            return current->SetActive(true);
        }
        if (Screens().GetPreState() != 0) GoBack();
    }
};

REGISTER_COMPONENT(Unbuilt);

}  // namespace Tarvelo
