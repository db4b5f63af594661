// The curves of the match and waiting-room animations.
// PENDING: the curves
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphics.h"

namespace Tarvelo {

class AnimCurves final : public Component {
public:
    // The marks for a turn that may still be missed, and for one that was.
    static constexpr const char* greenDot = "common/dot-green";
    static constexpr const char* redDot = "common/dot-red";

    // Pulses a dot for a turn just missed, and leaves it red.
    void PlayMissTurnAnim(Image& dot) { dot.SetSprite(redDot); }
};

}  // namespace Tarvelo
