// The reactions to the server's messages that must happen whatever screen is shown.
#pragma once

#include "engine/core/Component.h"
#include "social/challenges/ChallengeRecords.h"

namespace Tarvelo {

struct HttpReply;

class UiSocketHandler final : public Component {
public:
    // With the text of a notification, once its popup has been opened.
    static inline Event<const std::string&> showGeneralNotificationEvent;

    // The last one received.
    NewChallengeData newChallengeData;

    // Fetches the player's leaderboard prizes as soon as the socket is connected.
    void EmitGetLBRewards();
    void CallClearWarning();
};

}  // namespace Tarvelo
