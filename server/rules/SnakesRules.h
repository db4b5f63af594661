// Snakes and Ladders on one map. The token's position is its box, from 1. A six earns nothing.
#pragma once

#include "engine/base/Record.h"
#include "server/rules/Rules.h"

namespace Tarvelo::StandIn {

struct SnakesMap {
    // A ladder when it leads up, else a snake.
    struct Warp {
        int startBoxId = 0;
        int endBoxId = 0;
        RECORD(startBoxId, endBoxId)
    };

    std::vector<Warp> warps;
    RECORD(warps)
};

class SnakesRules final : public Rules {
public:
    static constexpr int kLastBox = 100;

    explicit SnakesRules(SnakesMap map) : map(std::move(map)) {}

    bool CanMove(const Side& side, int token, int roll) const override;
    Move Play(Board& board, int side, int token, int roll) const override;
    bool HasFinished(const Side& side) const override { return side.tokens[0] == kLastBox; }
    void Withdraw(Side&) const override {}

private:
    SnakesMap map;
};

}  // namespace Tarvelo::StandIn
