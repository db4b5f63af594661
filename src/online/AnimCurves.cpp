/*
 * Evaluates a curve of straight pieces and runs the pulse of a missed-turn dot with it. Both
 * PlayMissTurnAnim overloads start the same routine, which scales the dot frame by frame and at
 * the end marks it in the way its kind of control needs.
 */
#include "online/AnimCurves.h"

#include <cmath>

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(AnimCurves);

float AnimCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const auto& [t0, v0] = keys[next - 1];
        const auto& [t1, v1] = keys[next];
        // Between the keys (0, 1) and (0.25, 0.7) a time of 0.125 gives 0.85. Two keys at the same
        // time would divide by zero, so the later value is taken.
        if (time <= t1) return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
    }
    return keys.back().second;
}

AnimCurves* AnimCurves::Instance() {
    const AppController* root = AppController::GetInstance();
    return root ? root->animCurves : nullptr;
}

void AnimCurves::PlayMissTurnAnim(Toggle& dot) { StartRoutine(AnimateMissTurnDot(&dot.GetNode(), true)); }
void AnimCurves::PlayMissTurnAnim(Image& dot) { StartRoutine(AnimateMissTurnDot(&dot.GetNode(), false)); }

Routine AnimCurves::AnimateMissTurnDot(Handle<Node> dot, bool isToggle) {
    for (float time = iTime; time >= 0; co_await NextFrame()) {
        time -= DeltaTime() * dotAnimSpeedMultiplier;
        // The handle is asked anew each frame, because the dot may be gone before the pulse ends.
        if (Node* node = dot)
            node->SetScale(dotMaxScale * autoMoveScale.Evaluate(std::fmod(std::max(time, 0.f), 1.f)));
    }
    Node* node = dot;
    if (!node) co_return;
    node->SetScale(1);
    if (isToggle) {
        node->Get<Toggle>().SetIsOn(true);
        Log::Info("<b>Setting {} Red after Animation</b>", node->Name());
    } else {
        node->Get<Image>().SetSprite(redDot);
    }
}

}  // namespace Tarvelo
