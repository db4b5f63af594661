// The lobbies of seven-up, and what a roll pays.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct BetWinningValue {
    std::uint64_t winningAmountExact = 0;
    std::uint64_t winningAmountUpDown = 0;
    RECORD(winningAmountExact, winningAmountUpDown)
};

struct BetLobbyData {
    std::uint64_t entryAmount = 0;
    BetWinningValue winningValue;
    RECORD(entryAmount, winningValue)
};

struct BetValuesList {
    std::vector<BetLobbyData> lobbyDatas;
    RECORD(lobbyDatas)
};

// What the player expects of the sum of the two dice.
enum class BetCondition { UnderSeven, ExactlySeven, OverSeven };

constexpr bool Wins(BetCondition bet, int sum) {
    using enum BetCondition;
    return bet == (sum < 7 ? UnderSeven : sum == 7 ? ExactlySeven : OverSeven);
}

inline std::int64_t PrizeOf(BetCondition bet, const BetLobbyData& lobby) {
    const BetWinningValue& prizes = lobby.winningValue;
    return static_cast<std::int64_t>(bet == BetCondition::ExactlySeven ? prizes.winningAmountExact
                                                                       : prizes.winningAmountUpDown);
}

}  // namespace Tarvelo
