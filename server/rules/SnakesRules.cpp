/*
 * Moves a side's single token by the roll, then along one snake or ladder at most.
 */
#include "server/rules/SnakesRules.h"

#include <algorithm>

namespace Tarvelo::StandIn {
namespace {

constexpr int kEnteringRoll = 1;
constexpr double kSecondsPerBox = 0.25;
constexpr double kWarpSeconds = 2.5;

}  // namespace

bool SnakesRules::CanMove(const Side& side, int token, int roll) const {
    // The last box needs an exact roll: from 97 a 3 reaches 100, and a 4 cannot move.
    const int box = side.tokens[0];
    return token == 0 && (box == kYard ? roll == kEnteringRoll : box + roll <= kLastBox);
}

Move SnakesRules::Play(Board& board, int side, int token, int roll) const {
    int& box = board[side].tokens[token];
    box = box == kYard ? 1 : box + roll;
    Move move{.seconds = roll * kSecondsPerBox};

    const auto warp = std::ranges::find(map.warps, box, &SnakesMap::Warp::startBoxId);
    if (warp == map.warps.end()) return move;
    // Counted before the box is overwritten, since the comparison needs the start of the warp.
    ++(warp->endBoxId > box ? board[side].ladders : board[side].bites);
    box = warp->endBoxId;
    move.seconds += kWarpSeconds;
    return move;
}

}  // namespace Tarvelo::StandIn
