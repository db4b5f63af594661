// The shared pulse of the missed-turn dots of both games' seat cards, and the curves of the online cards.
// It lives on the application root, so a pulse runs to its end whatever happens to the card.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Image;
class Toggle;

// A curve through its keys (time, value), straight between them and level beyond the ends.
struct AnimCurve {
    std::vector<std::pair<float, float>> keys;

    float Evaluate(float time) const;
};

class AnimCurves final : public Component {
public:
    // The marks for a turn played in time, and for one that was missed.
    static constexpr const char* greenDot = "common/dot-green";
    static constexpr const char* redDot = "common/dot-red";

    // The pulse: it plays the curve from its end back to its start, at half speed, so over two seconds.
    AnimCurve autoMoveScale{{{0, 1}, {0.25f, 0.7f}, {0.5f, 1}, {0.75f, 0.7f}, {1, 1}}};
    float dotMaxScale = 1.5f;
    float dotAnimSpeedMultiplier = 0.5f;
    float iTime = 1;

    // Starts the pulse and returns at once. A toggle dot is switched on at the end, an image shows the red
    // dot. Null when the application has no root.
    static AnimCurves* Instance();
    void PlayMissTurnAnim(Toggle& dot);
    void PlayMissTurnAnim(Image& dot);

private:
    Routine AnimateMissTurnDot(Handle<Node> dot, bool isToggle);
};

}  // namespace Tarvelo
