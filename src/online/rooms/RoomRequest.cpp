#include "online/rooms/RoomRequest.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

namespace {

constexpr std::string_view kNoCountry = "EARTH";

int& ExchangeState() { return PlayerDataHandler::Run().is4in1AlreadyCalled; }
void StartExchange() { Bus().EmitUpdateUserGameDataGlobal(); }
// What an upload on its way carries has left already, and one whose answer never came may have arrived.
bool IsExchangeUnsettled() { return PlayerDataHandler::IsExchangeInFlight() || !Profile().isSynced; }

// The private lobby's request whose answer has not come, as it went out.
struct AwaitedRoom {
    std::string eventName;
    Json payload;
    // Its answers that did not decipher, each of which it was asked for again after.
    int unreadAnswers = 0;
};
std::optional<AwaitedRoom>& Awaited() { return PerRun<std::optional<AwaitedRoom>>(); }

// The room request that went out last and whose table is not yet settled, as it went out.
constexpr TextPref kUnsettledRoom{"UnsettledRoom"};

// Any answer to a request that carries a report shows that the server has booked it. An answer still due
// when the socket drops never comes, and the report then goes with the next exchange, or with this request
// asked again.
bool EmitSettling(const std::string& eventName, const Json& payload) {
    const std::string reportId = JsonField<std::string>(payload, "sReportId").value_or("");
    Callback<> onAnswered;
    if (!reportId.empty())
        onAnswered = {Root().socketHandler, [reportId] { PlayerDataHandler::SettleRoomReport(reportId); }};
    return Root().socketHandler->CallEmit(eventName, payload, std::move(onAnswered));
}

// What GiveUpAnEarlierRunsRoom does, for the run.
class EarlierRunsRoom final : public Object {
public:
    EarlierRunsRoom() {
        SocketEventReceiver::onSocketDisconnected.Add(this, &EarlierRunsRoom::OnDisconnected);
    }
    ~EarlierRunsRoom() override {
        SocketEventReceiver::onSocketDisconnected.Remove(this, &EarlierRunsRoom::OnDisconnected);
        StopListening();
    }

    void GiveUp(const std::string& runningTable);
    bool IsAnswerDue() const { return isListening; }
    // This run has sent a room request of its own.
    void Asked() {
        isSettled = true;
        StopListening();
    }

private:
    void OnGetRoom(const std::string& response);
    // The answer is lost with the socket: the request goes out again at the next push.
    void OnDisconnected() {
        if (isListening) isSettled = false;
        StopListening();
    }
    void StopListening() {
        if (std::exchange(isListening, false)) Bus().onGetRoom.Remove(this, &EarlierRunsRoom::OnGetRoom);
    }

    bool isSettled = false;
    bool isListening = false;
    // The request as it went out, for asking once more when its answer does not decipher.
    std::string eventName;
    Json payload;
    int unreadAnswers = 0;
};

void EarlierRunsRoom::GiveUp(const std::string& runningTable) {
    if (std::exchange(isSettled, true)) return;
    const std::optional<Json> kept = ParseJson(kUnsettledRoom.Get());
    if (!kept || !kept->is_object()) return;
    if (!runningTable.empty()) {
        Log::Info("The table {} that a room asked for before the game last ended runs", runningTable);
        SettleTheRoomRequest();
        return;
    }
    eventName = JsonField<std::string>(*kept, "eventName").value_or("");
    payload = kept->contains("payload") ? kept->at("payload") : Json::object();
    Log::Info("The room asked for before the game last ended is asked for again, to be left");
    if (eventName.empty() || !EmitSettling(eventName, payload)) {
        isSettled = false;
        return;
    }
    isListening = true;
    Bus().onGetRoom.Add(this, &EarlierRunsRoom::OnGetRoom);
}

void EarlierRunsRoom::OnGetRoom(const std::string& response) {
    // An answer that does not decipher names no table, though the server may have granted one; the same
    // words asked again are answered with that table. A few tries, so that a server whose answers never
    // decipher is not asked for ever.
    constexpr int kMostUnreadAnswers = 3;
    if (!FromJson<GetRoom>(response) && ++unreadAnswers <= kMostUnreadAnswers) {
        Log::Info("The answer to the room asked for again could not be read, and it is asked for once more");
        if (EmitSettling(eventName, payload)) return;
        isSettled = false;
        return StopListening();
    }
    StopListening();
    SettleTheRoomRequest();
    GivenUpRooms::LeaveTheTable(response, "the game that asked for it ended");
}

}  // namespace

void SettleTheRoomRequest() { kUnsettledRoom.Set(""); }

void TakeTheStake(const TableInit& table) {
    Root().inventoryManager->RemoveCoins(table.iLobbyChips, false);
    if (table.TS > 0) PlayerDataHandler::KnowBookedState(table.TS);
    SettleTheRoomRequest();
}

void GiveUpAnEarlierRunsRoom(const std::string& runningTable) {
    PerRun<EarlierRunsRoom>().GiveUp(runningTable);
}

bool IsALobbysRoomAnswerDue() {
    return GivenUp().IsLobbyAwaiting() || PerRun<EarlierRunsRoom>().IsAnswerDue();
}

RoomRequest RoomRequest::Prepare(std::string eventName, std::uint64_t stake) {
    RoomRequest request{.eventName = std::move(eventName)};
    if (ExchangeState() == 2) {
        StartExchange();
        request.mustWait = request.isExchangeCarrying = true;
    } else if (!PlayerConstants::ChipsToAdd.Get().empty()) {
        // Coins pending above the day's limit are given up, not kept for a later request.
        if (PlayerConstants::ChipsToAdd.Value() > Profile().nTempChipsLimit) {
            PlayerConstants::ChipsToAdd.Clear();
            PlayerConstants::ChipsToAdd.Add(Profile().nTempChipsLimit);
        }
        // As the server compares them.
        if (static_cast<std::int32_t>(Profile().nTotalChips) < static_cast<std::int32_t>(stake)) {
            StartExchange();
            request.mustWait = request.isExchangeCarrying = true;
        }
    }
    if (IsExchangeUnsettled()) request.isExchangeCarrying = true;
    return request;
}

RoomRequest RoomRequest::Direct(std::string eventName) {
    return {.eventName = std::move(eventName), .isExchangeCarrying = IsExchangeUnsettled()};
}

void RoomRequest::AddChips(bool always) {
    if (isExchangeCarrying) {
        if (always) payload["nChipsToAdd"] = "0";
        return;
    }
    chips = PlayerConstants::ChipsToAdd.Value();
    payload["nChipsToAdd"] = std::to_string(chips);
}

void RoomRequest::AddGems() {
    gems = isExchangeCarrying ? 0 : PlayerConstants::GemsToAdd.Value();
    payload["nGemsToAdd"] = std::to_string(gems);
}

void RoomRequest::AddCountry() {
    const std::string& code = Profile().sCountryCode;
    if (!code.empty() && code != kNoCountry) payload["sCountryCode"] = code;
}

bool RoomRequest::Send() const {
    if (!Root().socketHandler->IsSocketConnected(false)) return false;
    Json sent = payload;
    if (chips != 0 || gems != 0) {
        // The amounts stay pending, as a report under this id, until the server is known to have them.
        const std::string reportId = PlayerDataHandler::KeepRoomReport(chips, gems);
        if (!reportId.empty()) {
            sent["sReportId"] = reportId;
        } else {
            // An upload has begun meanwhile, and carries them.
            if (sent.contains("nChipsToAdd")) sent["nChipsToAdd"] = "0";
            sent["nGemsToAdd"] = "0";
        }
    }
    if (!EmitSettling(eventName, sent)) return false;
    // An acceptance's seat, too, takes the place of any that an earlier request was given.
    kUnsettledRoom.Set(isChallengeAcceptance ? ""
                                             : JsonText(Json{{"eventName", eventName}, {"payload", sent}}));
    PerRun<EarlierRunsRoom>().Asked();
    GivenUp().Sent(isLobbyAwaiting);
    if (isChallengeAcceptance) GivenUp().ChallengeWords(eventName, sent);
    Awaited() = isLobbyAwaiting ? std::optional<AwaitedRoom>({eventName, sent}) : std::nullopt;
    return true;
}

bool RoomRequest::SendOrHold(Component& owner, Callback<> onSent, Callback<> onGivenUp) const {
    if (mustWait || ExchangeState() == 2) {
        owner.StartRoutine(EmitOnlineRoom(*this, std::move(onSent), std::move(onGivenUp)));
        return true;
    }
    Send() ? onSent() : onGivenUp();
    return false;
}

Routine EmitOnlineRoom(RoomRequest request, Callback<> onSent, Callback<> onGivenUp) {
    co_await Until([] { return ExchangeState() == 1; });
    request.Send() ? onSent() : onGivenUp();
}

bool TakePrivateRoomAnswer(const std::string& response) {
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    if (!room) return false;
    GamePlayPrefs::SetConnectedRoomData(*room);
    const std::optional<int> status = ParseNumber<int>(room->status);
    if (status == 400) Screens().ShowToast(Locale::You_don_t_have_enough_balance_);
    if (status == 404) Screens().ShowToast(Locale::Room_not_found_May_be_version_);
    // The server looks no code up for a while after several wrong ones.
    if (status == 429) Screens().ShowToast(Locale::Try_again_shortly);
    if (status == 200) GivenUp().Granted(room->_tableId);
    if (status != 200) SettleTheRoomRequest();
    return status == 200;
}

GivenUpRooms& GivenUp() { return PerRun<GivenUpRooms>(); }

void GivenUpRooms::LeaveTheTable(const std::string& response, std::string_view why) {
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    if (!room || ParseNumber<int>(room->status) != 200 || room->_tableId.empty()) return;
    Log::Info("The room {} came after {}, and is left too", room->_tableId, why);
    Root().socketHandler->CallEmit(NetworkConstant::LEAVE_GAME, Json{{"_tableId", room->_tableId}});
}

void GivenUpRooms::Sent(bool isLobby) {
    // A later request of any room takes the place of the lobby's on the server.
    lobbyAnswersDue = isLobby ? lobbyAnswersDue + 1 : 0;
    isNextGivenUp = false;
    grantedTable.clear();
}

void GivenUpRooms::GiveUpTheNext() { isNextGivenUp = true; }

bool GivenUpRooms::KeepsLobbyAnswer(const std::string& response, bool isLobbyShown) {
    const bool wasAwaited = lobbyAnswersDue > 0;
    if (wasAwaited) --lobbyAnswersDue;
    // An answer that the lobby did not ask for, such as that of the room that an earlier run left unsettled,
    // is left by whoever asked.
    if (isLobbyShown) return wasAwaited;
    if (wasAwaited) LeaveTheTable(response, "its lobby was left");
    return false;
}

void GivenUpRooms::TakeAnyAnswer(const std::string& response) {
    if (std::exchange(isNextGivenUp, false)) LeaveTheTable(response, "it was left");
}

void GivenUpRooms::WithdrawChallenge() {
    if (challengesDue > challengesWithdrawn) ++challengesWithdrawn;
}

bool GivenUpRooms::KeepsChallengeAnswer(const std::string& response) {
    --challengesDue;
    if (challengesWithdrawn == 0) return true;
    --challengesWithdrawn;
    LeaveTheTable(response, "its challenge was withdrawn");
    return false;
}

void GivenUpRooms::ChallengeWords(std::string eventName, Json payload) {
    challengeEvent = std::move(eventName);
    challengePayload = std::move(payload);
    unreadChallengeAnswers = 0;
}

bool GivenUpRooms::AsksAgainForAWithdrawnChallenge(const std::string& response) {
    constexpr int kMostUnreadAnswers = 3;
    if (challengesDue != 1 || withdrawnBeforeTheAnswer != 1 || FromJson<GetRoom>(response)) return false;
    if (++unreadChallengeAnswers > kMostUnreadAnswers) return false;
    Log::Info("The answer to a withdrawn challenge could not be read, and it is asked for once more");
    // The answer due is that of the request asked again, and is given up in its place.
    return EmitSettling(challengeEvent, challengePayload);
}

namespace {

// An answer to the lobby's request that does not decipher names no table, though the server may have seated
// the player at one: the same words asked again are answered with that table, or granted one now, and that
// answer is taken as any other. A few tries, so that a server whose answers never decipher is not asked for
// ever.
bool AskAgainAfterAnUnreadLobbyAnswer(const std::string& response) {
    constexpr int kMostUnreadAnswers = 3;
    if (!Awaited() || !GivenUp().IsLobbyAwaiting() || FromJson<GetRoom>(response)) return false;
    if (++Awaited()->unreadAnswers > kMostUnreadAnswers) return false;
    Log::Info("The answer to the private room could not be read, and it is asked for once more");
    // The answer due is that of the request asked again.
    return EmitSettling(Awaited()->eventName, Awaited()->payload);
}

}  // namespace

bool TakeLobbyRoomAnswer(const std::string& response, bool isLobbyShown) {
    if (AskAgainAfterAnUnreadLobbyAnswer(response)) return false;
    Awaited().reset();
    return GivenUp().KeepsLobbyAnswer(response, isLobbyShown) && TakePrivateRoomAnswer(response);
}

void TakeAnswerOfAGoneLobby(const std::string& response) {
    if (!GivenUp().IsAnyLobbyThere()) TakeLobbyRoomAnswer(response, false);
}

void AskAgainForAGoneLobbysRoom() {
    if (!GivenUp().IsAnyLobbyThere()) AskAgainForLobbyRoom();
}

void GiveUpTheAnsweredRoom() { GivenUp().GiveUpTheNext(); }

void LeaveARoomLeftUnanswered(const std::string& response) { GivenUp().TakeAnyAnswer(response); }

void LeaveTheWaitedTable() {
    const std::string running = GamePlayPrefs::RunningGameTableId.Get();
    const std::string table = running.empty() ? GivenUp().GrantedTable() : running;
    Root().socketHandler->CallEmit("leave", Json{{"_tableId", table}});
    // Without a table yet, the room's answer is still to come, and what it grants is left then.
    table.empty() ? GiveUpTheAnsweredRoom() : SettleTheRoomRequest();
    GivenUp().Granted("");
    GamePlayPrefs::RunningGameTableId.Set("");
    GamePlayPrefs::GetTableInit() = {};
}

void AskAgainForLobbyRoom() {
    if (!Awaited() || !GivenUp().IsLobbyAwaiting()) return;
    Log::Info("The private room asked for before the socket dropped is asked for again");
    if (EmitSettling(Awaited()->eventName, Awaited()->payload)) GivenUp().LobbyAskedAgain();
}

}  // namespace Tarvelo
