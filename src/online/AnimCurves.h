// The curves of the match and waiting-room animations.
// PENDING: the curves
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class AnimCurves final : public Component {
public:
    // The marks for a turn that may still be missed, and for one that was.
    static constexpr const char* greenDot = "common/dot-green";
    static constexpr const char* redDot = "common/dot-red";
};

}  // namespace Tarvelo
