// Puts the click sound and a press of 0.1 s in front of a button's action:
//
//     ButtonAnimation::Wrap(this, Find<Button>("BtnPlay"), &Menu::OnClickPlay,
//     ButtonAnimation::Press::Bounce);
//
// A second click during the press restarts it, and the action runs once. While a game scene is loading,
// clicks are ignored, and so is a press of a button that a popup has come over by the end of the press.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class ButtonAnimation {
public:
    enum class Press { Still, Bounce };

    // The press is a routine of `owner`. `action` is one of its methods, or a lambda.
    static void Wrap(auto* owner, Button& button, auto action, Press press = Press::Still) {
        Wrap(*owner, button, Callback<>(owner, std::move(action)), press);
    }

    ButtonAnimation(Component& owner, Button& button, Callback<> action, Press press);

private:
    static void Wrap(Component& owner, Button& button, Callback<> action, Press press);
    static void OnClick(const std::shared_ptr<ButtonAnimation>& self);
    // Holds on to the animation, which otherwise lives only as long as the button does.
    static Routine PlayAnim(std::shared_ptr<ButtonAnimation> self);

    Component& owner;
    Handle<Button> button;
    Callback<> action;
    Press press;
    Vec2 originalScale;
    // Whether the button lay on the top screen when it was clicked.
    bool wasOnTop = false;
    RoutineHandle playAnimCorutine;
};

}  // namespace Tarvelo
