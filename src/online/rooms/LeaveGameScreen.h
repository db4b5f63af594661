// Asks, inside a running online match, whether the player gives it up to accept a challenge. "Yes" leaves
// the table, opens the private waiting room and asks to join the challenger's table; "No" returns to the
// match.
//
// The request may have to wait for a user-data exchange, and so outlives the popup and the match: it is
// held by ChallengeAcceptance, which also hears the answer. A refusal shows its toast and returns to the
// main menu, since the old table has been given up already.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"
#include "online/rooms/RoomRequest.h"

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
// A screen that stays open for the answer may take the refusal on itself instead, and withdraws the
// request when the player leaves it first.
class ChallengeAcceptance final : public Object {
public:
    enum class Refusal { ToMainMenu, LeftToTheScreen };

    ChallengeAcceptance();
    ~ChallengeAcceptance() override;

    // With `marksJoiningOnceDeferred` the room is told that it is joined by a challenge only when the request
    // has had to wait, as the challenges tab does it. An answer that cannot be read declines `challenge`,
    // since it may hide a seat, unless the request was withdrawn already.
    void Send(RoomRequest request, const NewChallengeData& challenge, Refusal refusal = Refusal::ToMainMenu,
              bool marksJoiningOnceDeferred = false);
    // The screen that waits for the answer has gone. A request still held is dropped; one that has gone
    // out is answered, when its seat is granted, with "leave", so that the seat is freed before the table
    // starts and takes the stake. True when the request had gone out, and the server may hold a seat that
    // no answer will ever name: a drop loses the answers still due.
    bool Withdraw();
    // Declines `given` on the server, which frees a seat that its acceptance was granted. The acceptance
    // is forgotten across runs only once the server has heard the decline.
    void Decline(const NewChallengeData& given);
    // An acceptance that went out in an earlier run, and whose answer that run did not live to hear, may
    // have seated the player at the challenger's table, which no screen shows now and whose match would
    // take the stake: the challenge is declined, which frees that seat. Once a run, when the server has
    // first told the game the player's data, and only while this run has sent no acceptance itself.
    void GiveUpAnEarlierRunsAcceptance();

private:
    void Check();
    void OnGetRoom(const std::string& response);
    void OnDisconnected();

    std::optional<RoomRequest> held;
    // The challenge of the latest request.
    NewChallengeData challenge;
    CallHandle check;
    // The latest request has gone out, and has been neither answered nor withdrawn. Its answer, and those
    // of earlier ones that were withdrawn, are counted in GivenUpRooms.
    bool isOut = false;
    Refusal onRefusal = Refusal::ToMainMenu;
    bool isDeferred = false;
    bool marksJoining = false;
    bool isEarlierRunSettled = false;
};

}  // namespace Tarvelo
