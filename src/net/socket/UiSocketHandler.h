// The reactions to the server's messages that must happen whatever screen is shown.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;
struct PlayerData;

class UiSocketHandler final : public Component {
public:
    // With the text of a notification, once its popup has been opened.
    static inline Event<const std::string&> showGeneralNotificationEvent;

    // The last one received.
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
    static void OpenForServer(int state);

    void OnNewChallengeReceived(const std::string& response);
    void OnInGameNewBuddyRequestReceived(const std::string& response);
    void OnAcceptBuddyRequestReceived(const std::string& response);

    void TakeWinCounts(const PlayerData& data);
    void OnLbWinnerDeclare(const std::string& response);
    Routine FetchPrizes();
    void OnLbRewardsGot(const std::string& response);
    void OnLBRewardClaimed(const HttpReply& reply);

    // Undoes what OnEnable did.
    Event<> unsubscribe;
};

}  // namespace Tarvelo
