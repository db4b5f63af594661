// Accepting a challenge: the room request of the current game for the challenger's private table. The
// request is held by the run's ChallengeAcceptance, on the application root, and not by the row or popup
// that asked: it may have to wait for the user-data exchange, and its answer must find a listener also
// when that control has gone. A refusal shows its toast and returns to the main menu.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "online/rooms/LeaveGameScreen.h"

namespace Tarvelo::ChallengeRequest {

// False, with the toast "Not enough coins", when the wallet is below the stake; the record stays.
bool HasCoinsFor(const NewChallengeData& challenge);
// "LUDO_private_room" or "SNL_private_room" for the game that is loaded; empty for none.
std::string EventNameOfCurrentGame();
// Sends, at once or once the user data is in step, and takes the record off the challenges list.
void Accept(const NewChallengeData& challenge, const std::string& eventName,
            ChallengeAcceptance::Refusal refusal = ChallengeAcceptance::Refusal::ToMainMenu,
            bool marksJoiningOnceDeferred = false);
// The player has left the screen that waited for the answer. A request still held is dropped; one that has
// gone out is given up on the server, which frees a seat that it granted, whether its answer comes late or
// never.
void Withdraw(const NewChallengeData& challenge);

}  // namespace Tarvelo::ChallengeRequest
