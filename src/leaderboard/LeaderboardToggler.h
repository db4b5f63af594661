// Opens and closes the leaderboards.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LeaderboardToggler final : public Component {
public:
    // After a logout: the winners' panel and the gift box start afresh when they next open.
    bool isResetWinnerData = false;
    bool isResetGiftData = false;

    // The current game's.
    void DisplayLeaderboard() {}
    // On the leaderboard's gift button.
    void ShowGiftWonBadge(bool /*isShown*/) {}
};

}  // namespace Tarvelo
