// The two lists of a leaderboard's gift box, the prizes won and those claimed: fetched from the server and
// kept in the player's saved-data file, which a reset of the leaderboard's saved data empties.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardNetworkHandler.h"

namespace Tarvelo {

// On the same node as the gift box screen, and enabled before it.
class LBGiftBoxDataHandler final : public Component {
public:
    LBGiftInfoData lbGiftWonInfoData;
    LBGiftInfoData lbGiftClaimedInfoData;
    bool isGiftWonInfoFetchedFromServer = false, noGiftWonDataAvailable = false;
    bool isGiftClaimedInfoFetchedFromServer = false, noGiftClaimedDataAvailable = false;

    void SyncGiftWon();
    void SyncGiftClaimed();
    void LoadGiftWonDataFromLocal();
    void LoadGiftClaimedDataFromLocal();
    void SaveGiftWonDataToLocal();
    void SaveGiftClaimedDataToLocal();

private:
    void OnEnable() override;
    Routine Sync(bool isWon);

    LeaderboardNetworkHandler lbNetwork;
};

}  // namespace Tarvelo
