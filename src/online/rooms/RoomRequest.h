// A request for a seat at an online table ("LUDO_public_room", "SNL_private_room", ...), with what the
// rooms add to every such request: the pending coins and gems, the country, and a user-data exchange
// first when the server may not yet know what the player has.
//
// Each pending amount travels once. When an exchange is due, or must bring the wallet up to the stake, the
// exchange carries them and the request carries none, going out once the exchange has succeeded.
// Otherwise the request carries them as a report under an id of its own ("sReportId"), which the server
// books once: they stay pending until its answer, or a profile that names the report as booked, settles
// it, and meanwhile no other request carries them. A request lost with the socket leaves them to the next
// exchange, which sends the same report again.
#pragma once

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Tarvelo {

struct TableInit;

struct RoomRequest {
    std::string eventName;
    Json payload = Json::object();
    // Until the user-data exchange has succeeded.
    bool mustWait = false;
    // The exchange uploads the pending amounts, so this request must not.
    bool isExchangeCarrying = false;
    // Carried as a report once sent.
    std::int64_t chips = 0;
    std::int64_t gems = 0;
    // A private lobby waits for its answer once it has gone out (see GivenUpRooms).
    bool isLobbyAwaiting = false;
    // A challenge's acceptance, which ChallengeAcceptance keeps across runs in a way of its own.
    bool isChallengeAcceptance = false;

    // Decides about the exchange, and starts it when it is needed. `stake` is compared with the wallet.
    static RoomRequest Prepare(std::string eventName, std::uint64_t stake);
    // A request that never waits for an exchange; it still leaves to one under way what that carries.
    static RoomRequest Direct(std::string eventName);

    // "nChipsToAdd": with `always`, also when the exchange carries the coins ("0" then); otherwise the
    // key is left out in that case.
    void AddChips(bool always);
    void AddGems();
    // Unless the profile's code is empty or "EARTH".
    void AddCountry();

    // At once; false, with nothing kept, when the socket is not connected.
    bool Send() const;
    // Sends at once unless it must wait, in which case `owner` runs the wait; the request dies with it.
    // `onSent` hears that it has really gone out, `onGivenUp` that it could not, the socket being down
    // when its turn came. True when `owner` holds it.
    bool SendOrHold(class Component& owner, Callback<> onSent = {}, Callback<> onGivenUp = {}) const;
};

// Waits, checking each frame, until the user-data exchange has succeeded, then sends once.
Routine EmitOnlineRoom(RoomRequest request, Callback<> onSent = {}, Callback<> onGivenUp = {});

// The answer to a private room request, in either game: keeps the room, and is true when it was granted;
// a refusal for want of coins or of such a room shows its toast.
bool TakePrivateRoomAnswer(const std::string& response);

// The room requests that the game has given up before their answers came. The server may grant each of
// them a table all the same, and such a table is left as soon as its answer comes, so that the player is
// not seated at a table that no screen shows. Every room request goes out through RoomRequest::Send, and
// its answer comes back on the one bus of room answers; the ways in which a request is given up differ:
//   - a room left before its answer came gives up the next answer, whichever request it answers; a new
//     room request takes that back, since a request repeated word for word is granted the table that the
//     first one was;
//   - a private lobby's requests, while they are the latest, are given up when their answers find the
//     lobby gone or under a popup, also gone with its game's scene, when a run-long listener hears them;
//     each answer still due is counted, since each may grant a table of its own;
//   - the challenge acceptances count their own answers, and a withdrawn one gives up the first of them
//     still due. A drop loses the answers still due.
class GivenUpRooms {
public:
    // A room request has gone out; `isLobby` for a private lobby's.
    void Sent(bool isLobby);
    void GiveUpTheNext();
    // A room answer, heard by a lobby whether it is shown or not: false when it is given up, and so taken,
    // and when it answers no request of the lobby's.
    bool KeepsLobbyAnswer(const std::string& response, bool isLobbyShown);
    // Whether the lobby's request has gone out and its answer has not come.
    bool IsLobbyAwaiting() const { return lobbyAnswersDue > 0; }
    // The lobby's request has gone out again on a new connection, and the answers due on the old one are
    // lost with it.
    void LobbyAskedAgain() { lobbyAnswersDue = 1; }
    // The private lobbies live with their game's scene, and hear the answers while they exist, shown or not.
    void LobbyMade() { ++lobbies; }
    void LobbyGone() { lobbies = std::max(lobbies - 1, 0); }
    bool IsAnyLobbyThere() const { return lobbies > 0; }
    // The table that the answer to the latest request granted a private room, also where the table's own
    // record has not come, as when the socket dropped with it; empty before that answer.
    void Granted(std::string tableId) { grantedTable = std::move(tableId); }
    const std::string& GrantedTable() const { return grantedTable; }
    // Any room answer, heard whether a room shows or not.
    void TakeAnyAnswer(const std::string& response);

    // A challenge acceptance has gone out; true when it is the only one whose answer is still due.
    bool ChallengeSent() { return challengesDue++ == 0; }
    // The first of the acceptances whose answers are still due is given up, unless all are already.
    void WithdrawChallenge();
    // An answer to an acceptance: false when it was given up, and so taken.
    bool KeepsChallengeAnswer(const std::string& response);
    // A room answer has come, and is heard here before any screen hears it.
    void AnswerComes() { withdrawnBeforeTheAnswer = challengesWithdrawn; }
    // An acceptance as it went out, for asking once more.
    void ChallengeWords(std::string eventName, Json payload);
    // The answer to the only acceptance due, which was withdrawn before it came, does not decipher: it
    // names no table, though the server may have seated the player at one that declining the challenge did
    // not free, as when the decline reached the server first. (A screen that gives the challenge up on
    // hearing such an answer declines it after the seat, which frees it.) The same words asked again are
    // answered with that table, and nothing is booked twice; that answer, given up too, then leaves it. A few
    // tries, so that a server whose answers never decipher is not asked for ever. True when it went out
    // again.
    bool AsksAgainForAWithdrawnChallenge(const std::string& response);
    bool HasChallengesDue() const { return challengesDue > 0; }
    // The socket has dropped, and the acceptances' answers with it.
    void DropChallenges() { challengesDue = challengesWithdrawn = 0; }

    // Leaves the table that `response` grants, if it grants one.
    static void LeaveTheTable(const std::string& response, std::string_view why);

private:
    int lobbyAnswersDue = 0;
    int lobbies = 0;
    bool isNextGivenUp = false;
    std::string grantedTable;
    int challengesDue = 0;
    int challengesWithdrawn = 0;
    std::string challengeEvent;
    Json challengePayload;
    int unreadChallengeAnswers = 0;
    int withdrawnBeforeTheAnswer = 0;
};
GivenUpRooms& GivenUp();

// The lobby's answer, as GivenUpRooms takes it: shown, it is taken as above; otherwise a room granted is left
// at once. True when the lobby is to open the room.
bool TakeLobbyRoomAnswer(const std::string& response, bool isLobbyShown);
// The answer to a lobby's request may be lost with the socket, after the server has seated the player:
// once the socket is back, the same request goes out again. The server answers a request repeated word
// for word with the table it gave, and books nothing again; one that it never had it grants now. The
// answer is then taken as above, so that the room is shown, or left when its lobby is gone.
void AskAgainForLobbyRoom();

// Heard all run long: a room answer, and a new connection, while no lobby is there to hear them. The lobby
// that asked has gone with its scene, and the table that its answer grants is left.
void TakeAnswerOfAGoneLobby(const std::string& response);
void AskAgainForAGoneLobbysRoom();

// A room left before its answer came: the next room answer is not wanted (see GivenUpRooms).
void GiveUpTheAnsweredRoom();
// Heard whether a room shows or not.
void LeaveARoomLeftUnanswered(const std::string& response);
// The player gives up the table that a room waits at: "leave" goes out for it, or, while the room's answer
// is still to come, for the table that the answer grants; the room's record of it is forgotten.
void LeaveTheWaitedTable();

// A room request is kept across runs from the moment it goes out until its room has settled the table that
// it asked for: the table has run, with its stake taken, or has been left, or none was granted. A game
// ended in that while, as by a power cut, would leave the player seated at a table that the game started
// again has never heard of, and that starts, and takes the stake, while the player sits in the menu.
void SettleTheRoomRequest();
// The table that the room waited at has started, and the server has taken the stake: so does the wallet,
// and the room request is settled. A profile that the server made before the start, as the late answer of
// an exchange, lacks the stake; the stamp of the table's record tells which those are.
void TakeTheStake(const TableInit& table);
// Once a run, when the server first pushes the player's data, and only while this run has sent no room
// request of its own (which takes the place of the earlier one on the server): a request that an earlier
// run left unsettled is asked again in the same words, which the server answers, booking nothing again,
// with the table that it gave, and that table is left while it waits. One that runs already, which the
// push names as `runningTable`, is the menu's to resume, as any match that the game left is; it is not
// asked for again, since a request that the server cannot take for a repeat seats the player anew and
// forfeits the running table.
void GiveUpAnEarlierRunsRoom(const std::string& runningTable);
// Whether a private lobby's press must wait: its own request's answer is due, or that of the request of an
// earlier run asked again, which comes before any that a request sent now would get, and which the lobby
// would take for its own.
bool IsALobbysRoomAnswerDue();

}  // namespace Tarvelo
