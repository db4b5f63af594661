// Classic Ludo for two to four. A token's position is its index on its own route.
#pragma once

#include "server/rules/Rules.h"

namespace Tarvelo::StandIn {

class LudoRules final : public Rules {
public:
    static constexpr int kHome = 56;

    static int TokensHome(const Side& side);

    bool CanMove(const Side& side, int token, int roll) const override;
    Move Play(Board& board, int side, int token, int roll) const override;
    bool HasFinished(const Side& side) const override { return TokensHome(side) == std::ssize(side.tokens); }
    void Withdraw(Side& side) const override;
};

}  // namespace Tarvelo::StandIn
