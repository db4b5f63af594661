// The server's pushes about other players: a challenge to a private table, a buddy request and a buddy's
// acceptance. They come whatever screen is shown, so these live beside the bus for the whole run and open
// their popups, or only mention what came, as the screen and the match allow. The first profile of a run
// also has a challenge given up that an earlier run accepted and did not live to hear answered.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class SocialPushes final : public Component {
public:
    // The last challenge received, for its popup.
    NewChallengeData newChallengeData;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUserDataReceived(const std::string& response);
    void OnNewChallengeReceived(const std::string& response);
    void OnInGameNewBuddyRequestReceived(const std::string& response);
    void OnAcceptBuddyRequestReceived(const std::string& response);
    // Hands a push that would open a popup to `handler` once the scene shows its first screen.
    Routine AfterTheFirstScreen(std::string response, void (SocialPushes::*handler)(const std::string&));
};

}  // namespace Tarvelo
