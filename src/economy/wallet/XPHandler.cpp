/*
 * Computes level limits and match experience, and applies gains to the profile. The limit follows
 * from the profile's current level, so AddToXP must take it before raising that level.
 */
#include "economy/wallet/XPHandler.h"

#include "data/profile/PlayerDataHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(XPManager);

std::uint32_t XPHandler::CalculateXpLimitForLevel() {
    const float next = static_cast<float>(Profile().playerLevel()) + 1;
    // Level 13 needs 14 * 90 = 1260, level 14 only (15 - 10) * 90 = 450. The cap keeps the cast
    // within 32 bits.
    return static_cast<std::uint32_t>(std::min((next - 10 * std::floor(next / 15)) * 90, 4e9f));
}

std::uint32_t XPHandler::CalculateXpAfterWon(std::uint32_t winRank, std::uint32_t totalPlayers,
                                             std::uint32_t lobbyNumber) {
    // Rank 1 of 4 in lobby 2 earns (4 + 2 - 1) * 15 = 75. The arithmetic is unsigned, so the rank
    // must not exceed players plus lobby.
    return winRank == 0 ? 0 : (totalPlayers + lobbyNumber - winRank) * 15;
}

void XPHandler::AddToXP(std::uint32_t xp) {
    PlayerData& profile = Profile();
    profile.nExp += xp;
    PlayerDataHandler::SavePlayerProfile();

    const std::uint32_t limit = CalculateXpLimitForLevel();
    if (profile.nExp < limit) return;
    profile.nExp -= limit;
    profile.nLevel = profile.playerLevel() + 1;
    // The server has the last word on a level, so the next room request asks it first.
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
}

float XPHandler::GetXpFill() {
    return static_cast<float>(Profile().nExp) / static_cast<float>(CalculateXpLimitForLevel());
}

}  // namespace Tarvelo
