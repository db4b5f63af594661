// Asks, inside a running online match, whether the player gives it up to accept a challenge. "Yes" leaves
// the table, opens the private waiting room and asks to join the challenger's table; "No" returns to the
// match.
//
// The request may have to wait for a user-data exchange, and so outlives the popup and the match: it is
// held by ChallengeAcceptance, which also hears the answer. A refusal shows its toast and returns to the
// main menu, since the old table has been given up already.
#pragma once

#include "engine/core/Component.h"
#include "online/rooms/RoomRequest.h"

namespace Tarvelo {

class LeaveGameScreen final : public Component {
public:
    void OnClickBtnYes();
    void OnClickBtnNo();
    // `gameMode` is the event: "LUDO_private_room" or "SNL_private_room".
    static void EmitChallengeAccepted(const std::string& gameMode);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Sends one challenge's room request, once the user-data exchange allows, and turns its refusal into a
// toast and the main menu. One for the run; a newer request replaces an older one that has not gone out.
class ChallengeAcceptance final : public Object {
public:
    void Send(RoomRequest request);

private:
    void Check();
    void OnGetRoom(const std::string& response);

    std::optional<RoomRequest> held;
    CallHandle check;
    bool isAwaitingAnswer = false;
};

}  // namespace Tarvelo
