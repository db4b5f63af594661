// The geometry and arithmetic of the board. Positions are in the board's own space, from its centre.
#pragma once

#include "engine/base/Geometry.h"
#include "shell/SoundManager.h"

namespace Tarvelo::SNL {

inline constexpr float kBoxSize = 105;

// The boxes wind upwards from 1 in the lower left corner.
Vec2 BoxPosition(int boxId);
// By the number of tens climbed.
Sound LadderSound(int startBoxId, int endBoxId);
// The hops of a climb: one for each box length, and at least one.
int ClimbSteps(float distance);
// Of each of the tokens that stand on one box.
float SharingScale(int tokenCount);

}  // namespace Tarvelo::SNL
