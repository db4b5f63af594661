#include "server/rules/LudoRules.h"

#include <algorithm>

namespace Tarvelo::StandIn {
namespace {

constexpr int kQuarter = 13;
constexpr int kRingCells = 4 * kQuarter;
constexpr int kLastOnRing = 50;
// Each quarter of the ring begins with a start cell and has a star here. Both are safe.
constexpr int kStar = 8;
constexpr double kSecondsPerCell = 0.25;
constexpr double kSecondsPerCellBack = 0.06;

// Nothing in the yard and on the side's own last stretch. Two players sit opposite each other.
std::optional<int> RingCell(const Board& board, int side, int position) {
    if (position == kYard || position > kLastOnRing) return std::nullopt;
    const int corner = board.size() == 2 ? 2 * side : side;
    return (corner * kQuarter + position) % kRingCells;
}

bool IsSafe(int cell) { return cell % kQuarter == 0 || cell % kQuarter == kStar; }

// The mover's stack captures every stack on its cell that is not larger. Returns the longest way back.
int Capture(Board& board, int mover, int position) {
    const std::optional<int> cell = RingCell(board, mover, position);
    if (!cell || IsSafe(*cell)) return 0;
    const auto strength = std::ranges::count(board[mover].tokens, position);
    int longestWay = 0;
    for (int side = 0; side < std::ssize(board); ++side) {
        const auto isThere = [&](int other) { return RingCell(board, side, other) == cell; };
        if (side == mover || std::ranges::count_if(board[side].tokens, isThere) > strength) continue;
        for (int& victim : board[side].tokens) {
            if (!isThere(victim)) continue;
            longestWay = std::max(longestWay, victim - kYard);
            victim = kYard;
            ++board[side].deaths;
            ++board[mover].captures;
        }
    }
    return longestWay;
}

}  // namespace

int LudoRules::TokensHome(const Side& side) {
    return static_cast<int>(std::ranges::count(side.tokens, kHome));
}

bool LudoRules::CanMove(const Side& side, int token, int roll) const {
    const int position = side.tokens.at(token);
    return position == kYard ? roll == kSix : position + roll <= kHome;
}

Move LudoRules::Play(Board& board, int side, int token, int roll) const {
    int& position = board[side].tokens[token];
    const int steps = position == kYard ? 1 : roll;
    position += steps;
    const int wayBack = Capture(board, side, position);
    return {.seconds = steps * kSecondsPerCell + wayBack * kSecondsPerCellBack,
            .earnsRoll = roll == kSix || wayBack > 0 || position == kHome};
}

void LudoRules::Withdraw(Side& side) const {
    std::ranges::replace_if(
        side.tokens, [](int position) { return position != kHome; }, kYard);
}

}  // namespace Tarvelo::StandIn
