// Experience and levels, which live on the profile.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

namespace XPHandler {

// The experience that completes the current level. It drops again every 15 levels.
std::uint32_t CalculateXpLimitForLevel();
// For one finished online game; nothing for rank 0.
std::uint32_t CalculateXpAfterWon(std::uint32_t winRank, std::uint32_t totalPlayers,
                                  std::uint32_t lobbyNumber);
// Raises the level by one at most; the excess waits for the next gain.
void AddToXP(std::uint32_t xp);
// For the level bar; it can pass 1.
float GetXpFill();
constexpr int GetRewardDiamondsOnLevelUp() { return 5; }

}  // namespace XPHandler

enum class EnumXP { WON, LOST, PAWN_KILL, ITEM_BOUGHT, PAWN_HOME, CONSECUTIVE_6 };

// Adds up the experience of single events in a match, for seat 0.
class XPManager final : public Component {
public:
    static constexpr std::array xpStandards{5.0f, 2.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    float xpValue = 0;

    void OnGainXP(EnumXP type, int seat) {
        xpValue += seat == 0 ? xpStandards.at(static_cast<int>(type)) : 0;
    }
    void Reset() { xpValue = 0; }
};

}  // namespace Tarvelo
