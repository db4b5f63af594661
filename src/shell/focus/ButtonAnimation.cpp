#include "shell/focus/ButtonAnimation.h"

#include "engine/ui/Selection.h"
#include "shell/Shell.h"

namespace Tarvelo {

namespace {

constexpr float kPressSeconds = 0.1f;
const Curve kButtonAnimationEffect{{0, 1}, {0.5f, 1.2f}, {1, 1}};

// The bounce and the dip in the music. Its destructor undoes both, since a press is cut short when its
// screen closes.
class PressPose {
public:
    PressPose(Button* bouncing, Vec2 restScale) : bouncing(bouncing), restScale(restScale) {}
    PressPose(const PressPose&) = delete;
    PressPose& operator=(const PressPose&) = delete;
    ~PressPose() { Show(1); }

    void Show(float progress) const {
        if (bouncing) bouncing->GetNode().SetScale(restScale * kButtonAnimationEffect(progress));
        if (sounds) sounds->SetBgMusicVolume(sounds->easyInEasyOut(progress));
    }

private:
    Handle<Button> bouncing;
    Vec2 restScale;
    Handle<SoundManager> sounds = &Sounds();
};

// Whether the button lies on the screen that the keys reach now.
bool IsOnTop(const Button* button) {
    return button && button->GetNode().IsWithin(Service<Selection>().TopScreen());
}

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
    self->wasOnTop = IsOnTop(self->button.Get());
    self->owner.RestartRoutine(self->playAnimCorutine, PlayAnim(self));
}

Routine ButtonAnimation::PlayAnim(std::shared_ptr<ButtonAnimation> self) {
    {
        const PressPose pose(self->press == Press::Bounce ? self->button.Get() : nullptr,
                             self->originalScale);
        for (float elapsed = 0; elapsed <= kPressSeconds; elapsed += DeltaTime()) {
            pose.Show(elapsed / kPressSeconds);
            co_await NextFrame();
        }
    }
    if (Root().isSceneLoading) co_return;
    // A popup that a push brought over the screen during the press has taken the keys; the press must not
    // act beneath it, where it would open a screen in the popup's place.
    if (self->wasOnTop && !IsOnTop(self->button.Get())) co_return;
    self->action();
}

}  // namespace Tarvelo
