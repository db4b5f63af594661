/*
 * Keeps one client open to the game server, replaces it after a drop, and sends the game's events
 * over it, besides some plain HTTP requests. A drop or failure reaches RestartReconnecting, whose
 * routine tries until OnConnected sets isConnected. A leave takes a longer path: CallEmit records
 * it in heldLeaves and the prefs before trying to send it, OnLeaveSent numbers it, and an answered
 * ping lets OnLeavesHeard drop it. OnDisconnected takes the numbers back, and SendHeldLeaves
 * repeats what is left on the next connection. OnCreate must run first, since it finds the
 * receiver and loads the stored leaves.
 */
#include "net/socket/SocketHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Strings.h"
#include "engine/net/SocketIoClient.h"
#include "net/Api.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "net/login/LoginManager.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

REGISTER_COMPONENT(SocketHandler);

namespace {

using namespace NetworkConstant;

constexpr double delayOfReconect = 5;
constexpr double kPingInterval = 600;
// While the server may be dropping what this connection sends, how often the game asks whether it still does.
constexpr double kTakeOverProbeInterval = 5;
// A player is at one table at a time, so only the latest leaves can matter.
constexpr std::size_t kMostLeavesHeld = 8;
// The flag of the notices that the menus show.
constexpr const char* kShownNotices = "/3";

// Text that does not parse becomes a null value, which has no type to match, so such an error
// counts as an ordinary one.
bool IsAuthenticationError(const SocketError& error) {
    const Json details = ParseJson(error.message).value_or(Json());
    return error.code == SocketError::Code::Server &&
           JsonField<std::string>(details, "type") == "authentication_error";
}

}  // namespace

SocketHandler::SocketHandler() = default;
SocketHandler::~SocketHandler() = default;

void SocketHandler::OnCreate() {
    socketEventReceiver = &Find<SocketEventReceiver>("SocketEventReceiver");
    // An entry read back has sentAs 0, so no ping's answer can drop it before it has gone out in
    // this run.
    const Json stored = ParseJson(GamePlayPrefs::UnheardLeaves.Get()).value_or(Json());
    if (!stored.is_array()) return;
    for (const Json& leave : stored) {
        if (leave.is_object()) heldLeaves.push_back({leave});
    }
}

void SocketHandler::OnEnable() { socketEventReceiver->onTableInit.Add(this, &SocketHandler::OnTableInit); }

void SocketHandler::OnDisable() {
    socketEventReceiver->onTableInit.Remove(this, &SocketHandler::OnTableInit);
}

// The token travels in the query of the address, so a changed token takes effect only with a new
// client. The handlers are added again because they went with the client that reset() destroyed.
void SocketHandler::CreateSocketConnection() {
    if (isConnected) return;
    isForceDisconnect = false;
    socket.reset();
    const ServerConfigDatum& server = Root().networkHandler->serverConfig;
    const std::string serverURL = fmt::format("{}://{}{}{}{}", server.httpType, server.socketUrl,
                                              versionEndPoint, server.socketVerCode, socketEndPoint);
    Log::Debug("<color=yellow>Socket URL: {}</color>", serverURL);

    socket = std::make_unique<SocketIoClient>(Service<Network>(), serverURL,
                                              SocketOptions{.query = {{"t", AccessToken()}}});
    socket->connected.Add(this, &SocketHandler::OnConnected);
    socket->disconnected.Add(this, &SocketHandler::OnDisconnected);
    socket->failed.Add(this, &SocketHandler::OnError);
    socketEventReceiver->InitAllReceiver(*socket);
}

void SocketHandler::OpenUnlessUnderWay() {
    if (!IsUnderWay()) CreateSocketConnection();
}

bool SocketHandler::IsUnderWay() const {
    // Replaced every five seconds, an attempt would never get through a server slower than that.
    const bool awaitsLogin = AccessToken().empty() && Root().loginManager->IsLoggingIn();
    // A login counts only while there is no token, as a connection opened then would carry an
    // empty one.
    return isConnected || awaitsLogin || (socket && socket->IsConnecting());
}

void SocketHandler::DisconnectFromSocket() {
    if (!isConnected) return;
    // Set before OnDisconnected runs, which would otherwise start the routine that opens the
    // connection again.
    isForceDisconnect = true;
    // A closed client says nothing more, not even that it has disconnected.
    socket.reset();
    OnDisconnected();
}

bool SocketHandler::IsSocketConnected(bool showToast) const {
    if (!isConnected && showToast) Screens().ShowToast(Locale::Connecting_to_server_);
    return isConnected;
}

void SocketHandler::OnConnected() {
    // Comes first, because CallEmit refuses to send while this is false and the held leaves would
    // not go out below.
    isConnected = true;
    tryToReconnect.Stop();
    SocketEventReceiver::onSocketConnected();
    // A drop does not stop this timer, so without the cancel a reconnection would add a second
    // one.
    ping.Cancel();
    ping = Invoke(kPingInterval, &SocketHandler::EmitPingPong, kPingInterval);
    bConnectAfterLogin.Set(0);
    // A new connection is the one that the server hears.
    SendHeldLeaves();
}

void SocketHandler::OnDisconnected() {
    isConnected = false;
    // What went out on this connection and was not answered may be lost with it.
    for (HeldLeave& held : heldLeaves) held.sentAs = 0;
    RestartReconnecting();
    SocketEventReceiver::onSocketDisconnected();
}

void SocketHandler::OnError(const SocketError& error) {
    if (IsAuthenticationError(error)) {
        Log::Info("The server has refused the access token");
        // With the token emptied, IsUnderWay holds for as long as the login runs, so the routine
        // started below waits for it and does not connect without a token.
        SetAccessToken("");
        Root().loginManager->LoginAgain();
    } else if (error.code == SocketError::Code::Server) {
        Log::Warning("Server error code : {} {}", NameOf(error.code), Redacted(error.message));
    } else {
        Log::Debug("Server error code : {} {}", NameOf(error.code), error.message);
    }
    RestartReconnecting();
}

// The old routine is stopped first, so a run of failures leaves one routine, with its wait begun
// afresh. If the connection is still open, the new routine ends at once, as its loop tests
// isConnected.
void SocketHandler::RestartReconnecting() {
    tryToReconnect.Stop();
    if (!isForceDisconnect) tryToReconnect = StartRoutine(TryToReconnect());
}

Routine SocketHandler::TryToReconnect() {
    Log::Debug("<color=blue>--- IsForcedDisconnect : {0}---</color>", isForceDisconnect);
    while (!isConnected) {
        co_await Seconds(delayOfReconect);
        // An attempt under way is looked at again after another full wait: one opened at 5 s and
        // still connecting at 10 s is left alone until 15 s at least.
        if (IsUnderWay()) continue;
        Log::Debug("<color=blue>--- TryToReconnect ---</color>");
        CreateSocketConnection();
    }
}

void SocketHandler::EmitPingPong() {
    if (isConnected) CallEmit(PING_PONG, "");
}

void SocketHandler::HoldLeavesUntilHeard() { isTakenOver = true; }

// Ends when an answer brings SendHeldLeaves, which clears isTakenOver and stops the routine, or
// when no leave is held. Without a connection it just waits, as OnConnected sends the leaves
// itself.
Routine SocketHandler::AskUntilHeard() {
    while (isTakenOver && !heldLeaves.empty()) {
        if (isConnected) CallEmit(PING_PONG, "", {this, &SocketHandler::SendHeldLeaves});
        co_await Seconds(kTakeOverProbeInterval);
    }
}

void SocketHandler::HoldLeave(const Json& leave) {
    // Without a table there is nothing to leave.
    if (JsonField<std::string>(leave, "_tableId").value_or("").empty()) return;
    // Equal leaves are kept once: the old entry goes and the new one joins at the end, with sentAs
    // 0 and its mark cleared. A ninth leave pushes out the oldest.
    std::erase_if(heldLeaves, [&](const HeldLeave& held) { return held.leave == leave; });
    heldLeaves.push_back({leave});
    if (heldLeaves.size() > kMostLeavesHeld) heldLeaves.erase(heldLeaves.begin());
    StoreLeaves();
}

void SocketHandler::OnLeaveSent(const Json& leave) {
    const auto held = std::ranges::find(heldLeaves, leave, &HeldLeave::leave);
    if (held == heldLeaves.end()) return;
    held->sentAs = ++leavesSent;
    // A single ping could be dropped along with the leave, so repeated asking takes its place, and
    // one routine serves all the leaves held.
    if (isTakenOver) {
        if (!askUntilHeard.IsRunning()) askUntilHeard = StartRoutine(AskUntilHeard());
        return;
    }
    // The number is captured by value and bounds what the answer covers: with leaves 1 and 2 out,
    // the answer to the first ping drops leave 1 and keeps leave 2, which waits for its own.
    CallEmit(PING_PONG, "", {this, [this, upTo = leavesSent] { OnLeavesHeard(upTo); }});
}

void SocketHandler::OnLeavesHeard(int upTo) {
    // A sentAs of 0 means that the leave still waits for a connection, so it is not taken as
    // heard, however late an older answer comes.
    const auto isHeard = [upTo](const HeldLeave& held) { return held.sentAs > 0 && held.sentAs <= upTo; };
    // Worked out before the erase, which removes the very entries that carry the mark.
    const bool mayHaveStarted = std::ranges::any_of(
        heldLeaves, [&](const HeldLeave& held) { return isHeard(held) && held.mayHaveStarted; });
    if (std::erase_if(heldLeaves, isHeard) > 0) StoreLeaves();
    if (mayHaveStarted) PlayerDataHandler::Send4in1Request();
}

void SocketHandler::OnTableInit(const std::string& response) {
    const std::optional<TableInit> table = FromJson<TableInit>(response);
    if (!table || table->GetCurrStatus() != TableInit::EStatusCode::Running) return;
    for (HeldLeave& held : heldLeaves) {
        if (JsonField<std::string>(held.leave, "_tableId") == table->_id) held.mayHaveStarted = true;
    }
}

// The leaves alone are stored. Their numbers and marks belong to this run, and SendHeldLeaves sets
// the mark again when a stored leave goes out.
void SocketHandler::StoreLeaves() const {
    Json leaves = Json::array();
    for (const HeldLeave& held : heldLeaves) leaves.push_back(held.leave);
    GamePlayPrefs::UnheardLeaves.Set(heldLeaves.empty() ? "" : JsonText(leaves));
}

void SocketHandler::SendHeldLeaves() {
    // Cleared before the sending, so that OnLeaveSent follows each leave with its own ping and
    // does not start AskUntilHeard again.
    isTakenOver = false;
    askUntilHeard.Stop();
    // A copy, because CallEmit goes through HoldLeave, which erases and appends in heldLeaves and
    // would invalidate a loop over it.
    std::vector<Json> leaves;
    for (const HeldLeave& held : heldLeaves) leaves.push_back(held.leave);
    for (const Json& leave : leaves) {
        Log::Info("A table left before the server heard it is left again");
        CallEmit(LEAVE_GAME, leave);
        // Sending it held it afresh.
        const auto held = std::ranges::find(heldLeaves, leave, &HeldLeave::leave);
        if (held != heldLeaves.end()) held->mayHaveStarted = true;
    }
}

bool SocketHandler::CallEmit(std::string_view eventName, const Json& data, Callback<> onAnswered) {
    // Held before the connection is checked, so a leave made offline returns false here and still
    // goes out when OnConnected runs.
    if (eventName == LEAVE_GAME) HoldLeave(data);
    const bool isText = data.is_string();
    if (!isConnected || !socket) {
        if (isText) Log::Debug("<color=pink>Socket not connected</color>");
        return false;
    }
    Callback<const SocketMessage&> acknowledgement =
        socketEventReceiver->AcknowledgementOf(eventName, isText);
    if (onAnswered) {
        // The wrapper holds its own copy of the bus's reader, since the variable that held it is
        // overwritten by this assignment.
        acknowledgement = {this, [onAnswered, acknowledgement](const SocketMessage& message) {
                               onAnswered();
                               acknowledgement(message);
                           }};
    }
    const bool isSent = socket->Emit(
        eventName,
        isText ? data : EncryptionDecryptionManager::EncryptedDictionaryForEmit(data, "CallEmit", eventName),
        std::move(acknowledgement));
    // A leave that the client did not take keeps sentAs 0, and so stays held until it has really
    // been sent.
    if (isSent && eventName == LEAVE_GAME) OnLeaveSent(data);
    return isSent;
}

// A path that matches no branch sends nothing. A profile update goes out with its form and without
// a reader for the reply.
void SocketHandler::SendHttpRequest(std::string_view eventName, const std::string& appendedUrl,
                                    const HttpForm& updateProfileData) {
    using Receiver = SocketEventReceiver;
    const auto send = [&](HttpMethod method, Callback<const HttpReply&> onReply,
                          const std::string& tail = {}) {
        Service<Network>().Send(Api::Request(method, std::string(eventName) + tail), std::move(onReply));
    };

    if (eventName == LB_REWARDS_HTTP) {
        send(HttpMethod::Get, {&Bus(), &Receiver::OnGetLbRewardsHTTP}, PercentEncode(appendedUrl));
    } else if (eventName == GET_BUDDY_LIST_HTTP) {
        send(HttpMethod::Get, {&Bus(), &Receiver::OnUpdateBuddiesListHTTP});
    } else if (eventName == GET_PENDING_BUDDY_REQUEST_HTTP) {
        send(HttpMethod::Get, {&Bus(), &Receiver::OnGetPendingBudyRequestsHTTP});
    } else if (eventName == GET_CHALLENGES_LIST_HTTP) {
        send(HttpMethod::Get, {&Bus(), &Receiver::OnChallengesListHTTP});
    } else if (eventName == CLEAR_NOTIFICATION_QUEUE) {
        PlayerDataHandler::Run().isNotifyQueueCalled = true;
        send(HttpMethod::Put, {this, &SocketHandler::OnNotifyQueueCleared}, kShownNotices);
    } else if (eventName == CLEAR_WARNING_HTTP) {
        send(HttpMethod::Post, {&Bus(), &Receiver::OnClearWarningHTTP});
    } else if (eventName == UPDATE_USER_PROFILE_DATA_HTTP) {
        for (const auto& [key, value] : updateProfileData) Log::Debug("Key: {0} - Value: {1}", key, value);
        HttpRequest request = Api::Request(HttpMethod::Put, eventName);
        request.SetForm(updateProfileData);
        Service<Network>().Send(request);
    }
}

void SocketHandler::OnNotifyQueueCleared(const HttpReply& reply) {
    // Without a response both queues stay as they are, the run's and the profile's, so the notices
    // are not lost to a failed request.
    if (!reply.response) return;
    Log::Debug("{} : {}", reply.response->status, Redacted(reply.response->body));
    PlayerDataHandler::GetNotificationQueue().queueData.clear();
    Profile().aNotifyQueue.clear();
    PlayerDataHandler::SavePlayerProfile();
}

void SocketHandler::ChallengeDeclineRequestToServer(const std::string& gameId, const std::string& gameType,
                                                    Callback<const HttpReply&> onReply) {
    Service<Network>().Send(
        Api::Enciphered(HttpMethod::Delete, DECLINE_CHALLENGE_HTTP, {{"_id", gameId}, {"game", gameType}}),
        std::move(onReply));
}

void SocketHandler::EmitGetPrivateInvitationsCounterGlobal() {
    // The game's name is part of the path, so the count is asked for the game chosen at the moment
    // of the call.
    const std::string path =
        fmt::format("{}{}{}", GET_INVITATION_COUNT_HTTP, GAME_TYPE_HTTP, NameOf(Root().currGameType));
    Service<Network>().Send(Api::Request(HttpMethod::Get, path),
                            {this, &SocketHandler::InvitationCountResponse});
}

void SocketHandler::InvitationCountResponse(const HttpReply& reply) {
    if (!reply.response) return Log::Debug("Invitation count callback NULL");
    if (reply.response->status != responseSuccessCode) return;
    Log::Debug("InvitationCountResponse Status Code: {}", reply.response->status);
    Log::Debug("InvitationCountResponse Resp: {}", Redacted(reply.response->body));
}

}  // namespace Tarvelo
