// The server's pushes about other players: a challenge to a private table, a buddy request and a buddy's
// acceptance. They come whatever screen is shown, so these live beside the bus for the whole run and open
// their popups, or only mention what came, as the screen and the match allow.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SocialPushes final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnNewChallengeReceived(const std::string& response);
    void OnInGameNewBuddyRequestReceived(const std::string& response);
    void OnAcceptBuddyRequestReceived(const std::string& response);
    // Hands a push that would open a popup to `handler` once the scene shows its first screen.
    Routine AfterTheFirstScreen(std::string response, void (SocialPushes::*handler)(const std::string&));
};

}  // namespace Tarvelo
