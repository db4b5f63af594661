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
#include "social/challenges/ChallengeRecords.h"

namespace Tarvelo {

class LeaveGameScreen final : public Component {
public:
    // The challenge that the player accepted, set by the popup that showed it before it opens this.
    NewChallengeData challenge;

    void OnClickBtnYes();
    void OnClickBtnNo();
    // `gameMode` is the event: "LUDO_private_room" or "SNL_private_room".
    void EmitChallengeAccepted(const std::string& gameMode);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Sends one challenge's room request, once the user-data exchange allows, and turns its refusal into a
// toast and the main menu. One for the run; a newer request replaces an older one that has not gone out.
// A screen that stays open for the answer may take the refusal on itself instead.
class ChallengeAcceptance final : public Object {
public:
    enum class Refusal { ToMainMenu, LeftToTheScreen };

    // With `marksJoiningOnceDeferred` the room is told that it is joined by a challenge only when the request
    // has had to wait, as the challenges tab does it.
    void Send(RoomRequest request, Refusal refusal = Refusal::ToMainMenu,
              bool marksJoiningOnceDeferred = false);

private:
    void Check();
    void OnGetRoom(const std::string& response);

    std::optional<RoomRequest> held;
    CallHandle check;
    bool isAwaitingAnswer = false;
    Refusal onRefusal = Refusal::ToMainMenu;
    bool isDeferred = false;
    bool marksJoining = false;
};

}  // namespace Tarvelo
