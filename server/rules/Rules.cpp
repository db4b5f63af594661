/*
 * Rates each movable token by playing it on a copy of the board.
 */
#include "server/rules/Rules.h"

#include <tuple>

namespace Tarvelo::StandIn {

int Progress(const Side& side) {
    int steps = 0;
    for (const int position : side.tokens) steps += position - kYard;
    return steps;
}

std::optional<int> Rules::BestToken(const Board& board, int side, int roll) const {
    std::optional<int> best;
    std::tuple<int, bool, bool, int> bestMerit;
    for (int token = 0; token < std::ssize(board[side].tokens); ++token) {
        if (!CanMove(board[side], token, roll)) continue;
        Board after = board;
        const Move move = Play(after, side, token, roll);
        const int from = board[side].tokens[token];
        // Compared from left to right. Every copy starts from the same captures, so the larger
        // total is the larger gain; on a full tie the earlier token stays.
        const std::tuple merit{after[side].captures, move.earnsRoll, from == kYard, from};
        if (best && merit <= bestMerit) continue;
        best = token;
        bestMerit = merit;
    }
    return best;
}

}  // namespace Tarvelo::StandIn
