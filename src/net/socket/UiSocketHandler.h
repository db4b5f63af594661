// The reactions to the server's messages about the account that the connection answers itself, whatever
// screen is shown: the conduct and the clock that a profile brings. The features add their own handlers
// beside these: those about other players are SocialPushes', those about prizes PrizePushes', those about
// the wallet WalletPushes', those about the tables RoomPushes' and the notices NoticePushes'.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class UiSocketHandler final : public Component {
public:
    // The last challenge received, for its popup.
    NewChallengeData newChallengeData;

    // Fetches the player's leaderboard prizes as soon as the socket is connected.
    void EmitGetLBRewards();
    void CallClearWarning();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUserDataReceived(const std::string& response);
    void CheckConduct(int status);
    Routine FetchPrizes();
};

}  // namespace Tarvelo
