// The records of online play that are the game's own rather than the server's: what a loaded match tells
// its protocol component, the answer of the server-driven "play" exchange, and the invitation that waits
// to be sent.
#pragma once

#include <optional>

#include "data/local/MatchRecords.h"
#include "ludo/turn/TurnData.h"

namespace Tarvelo {

// What a loaded match tells its protocol component.
struct GameInit {
    GameType gameType = GameType::CLASSIC;
    GameMode gameMode = GameMode::computer;
    int players = 0;
    int pawns = 0;
};

// The answer of the server-driven "play" exchange.
struct GamePlayData {
    int statusCode = 0;
    std::vector<TurnData> data;
    RECORD(statusCode, data)
};

struct PrivateInvitationData {
    static constexpr int kBuddy = 1;
    static constexpr int kFacebookFriend = 2;

    std::string gameType;
    std::string tableId;
    std::string receiverId;
    int userType = 0;
    // Made anywhere but on the screen that picks friends and buddies.
    bool isInvitedFormOutside = false;
};

struct PrivateInviteDataHolder {
    // The invitation that waits to be sent; sending takes it away.
    static std::optional<PrivateInvitationData>& GetPvtInviteData();

    std::optional<PrivateInvitationData> pvtInviteData = PrivateInvitationData{};
};

}  // namespace Tarvelo
