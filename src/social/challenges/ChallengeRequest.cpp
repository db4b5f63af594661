/*
 * Builds the room request for a challenge, hands it to the run's ChallengeAcceptance and takes the
 * record off the challenges list. Accept does not look at the wallet, so its caller has to ask
 * HasCoinsFor first. Withdraw is the way back while an answer is awaited.
 */
#include "social/challenges/ChallengeRequest.h"

#include "data/profile/PlayerDataHandler.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/LeaveGameScreen.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo::ChallengeRequest {

bool HasCoinsFor(const NewChallengeData& challenge) {
    if (Profile().nTotalChips >= challenge.iLobbyChips) return true;
    Screens().ShowToast(Locale::Not_enough_coins_to_play_in_th, 3);
    return false;
}

std::string EventNameOfCurrentGame() {
    switch (Root().currGameType) {
        case Games::LUDO: return "LUDO_private_room";
        case Games::SNL: return "SNL_private_room";
        default: return "";
    }
}

void Accept(const NewChallengeData& challenge, const std::string& eventName,
            ChallengeAcceptance::Refusal refusal, bool marksJoiningOnceDeferred) {
    // The pending coins stay with the next exchange; only the gems may travel here, once.
    RoomRequest request = RoomRequest::Prepare(eventName, challenge.iLobbyChips);
    request.payload["vPrivateCode"] = challenge.vPrivateCode;
    request.payload["iLobbyChips"] = challenge.iLobbyChips;
    // The flag travels only when it is 1; for any other value the key is left out.
    if (challenge.bUndo == 1) request.payload["bUndo"] = 1U;
    request.AddGems();
    request.payload["bCheckOtherTable"] = 1;
    request.AddCountry();
    request.isChallengeAcceptance = true;
    PerRun<ChallengeAcceptance>().Send(std::move(request), challenge, refusal, marksJoiningOnceDeferred);

    // Pass a record that is not itself an element of this list: erase_if moves entries while the
    // comparison still reads challenge._id.
    auto& list = PlayerDataHandler::GetPlayerChallengesData().challengesList;
    std::erase_if(list, [&](const NewChallengeData& entry) { return entry._id == challenge._id; });
}

void Withdraw(const NewChallengeData& challenge) {
    // Declining the challenge tells the server also when the socket that carried the request has dropped.
    ChallengeAcceptance& acceptance = PerRun<ChallengeAcceptance>();
    // The decline follows only when the acceptance reports true; otherwise the server is told
    // nothing here.
    if (acceptance.Withdraw()) acceptance.Decline(challenge);
}

}  // namespace Tarvelo::ChallengeRequest
