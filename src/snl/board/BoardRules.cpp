/*
 * Computes places, sounds and sizes from box numbers and counts alone, without any state.
 */
#include "snl/board/BoardRules.h"

#include "snl/SNLConstants.h"

namespace Tarvelo::SNL {

using namespace SNLConstants;

Vec2 BoxPosition(int boxId) {
    const int row = (boxId - 1) / BoardColumns;
    const int along = (boxId - 1) % BoardColumns;
    // Odd rows run from right to left. Box 10 is in column 9 of row 0, and box 11 is right above
    // it, at (472.5, -367.5).
    const int column = row % 2 == 1 ? BoardColumns - 1 - along : along;
    return Vec2{column - (BoardColumns - 1) / 2.0f, row - (BoardRows - 1) / 2.0f} * kBoxSize;
}

Sound LadderSound(int startBoxId, int endBoxId) {
    // Whole tens count, not boxes: 9 to 31 gives 3 and a medium sound, while 10 to 39 gives 2 and
    // a small one.
    const int tens = endBoxId / 10 - startBoxId / 10;
    return tens < 3 ? Sound::LADDER_SMALL : tens < 6 ? Sound::LADDER_MEDIUM : Sound::LADDER_BIG;
}

int ClimbSteps(float distance) { return std::max(1, static_cast<int>(distance / kBoxSize)); }

float SharingScale(int tokenCount) {
    // The stage keeps its proportions on any screen.
    constexpr float kAspect = Display::kStageSize.x / Display::kStageSize.y;
    return tokenCount > 1 ? 1 / (tokenCount * TokenSharingScale) : ScaleRatio * kAspect;
}

}  // namespace Tarvelo::SNL
