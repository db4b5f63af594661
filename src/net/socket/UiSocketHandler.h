// The reactions to the server's messages about the account that must happen whatever screen is shown.
// Those about other players are SocialPushes', and those about prizes PrizePushes'.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class UiSocketHandler final : public Component {
public:
    // With the text of a notification, once its popup has been opened.
    static inline Event<const std::string&> showGeneralNotificationEvent;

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
    void OnAutoLogoutGlobal(const std::string& response);
    void ShowUIOnGeneralNotificationEmit(const std::string& response);
    Routine ShowNotice(std::string response);
    Routine FetchPrizes();

    // Undoes what OnEnable did.
    Event<> unsubscribe;
};

}  // namespace Tarvelo
