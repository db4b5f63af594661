#include "shell/focus/ButtonAnimation.h"

#include "shell/Shell.h"

namespace Tarvelo {

namespace {

constexpr float kPressSeconds = 0.1f;
const Curve kButtonAnimationEffect{{0, 1}, {0.5f, 1.2f}, {1, 1}};

}  // namespace

ButtonAnimation::ButtonAnimation(Component& owner, Button& button, Callback<> action, Press press)
    : owner(owner),
      button(&button),
      action(std::move(action)),
      press(press),
      originalScale(button.GetNode().Scale()) {}

void ButtonAnimation::Wrap(Component& owner, Button& button, Callback<> action, Press press) {
    const auto animation = std::make_shared<ButtonAnimation>(owner, button, std::move(action), press);
    button.onClick.Add(&owner, [animation] { OnClick(animation); });
}

void ButtonAnimation::OnClick(const std::shared_ptr<ButtonAnimation>& self) {
    if (Root().isSceneLoading) return;
    PlayClick();
    self->owner.RestartRoutine(self->playAnimCorutine, PlayAnim(self));
}

Routine ButtonAnimation::PlayAnim(std::shared_ptr<ButtonAnimation> self) {
    const auto scaleBy = [&self](float factor) {
        if (self->button && self->press == Press::Bounce)
            self->button->GetNode().SetScale(self->originalScale * factor);
    };
    for (float elapsed = 0; elapsed <= kPressSeconds; elapsed += DeltaTime()) {
        scaleBy(kButtonAnimationEffect(elapsed / kPressSeconds));
        Sounds().SetBgMusicVolume(Sounds().easyInEasyOut(elapsed / kPressSeconds));
        co_await NextFrame();
    }
    scaleBy(1);
    if (!Root().isSceneLoading) self->action();
    Sounds().SetBgMusicVolume(1);
}

}  // namespace Tarvelo
