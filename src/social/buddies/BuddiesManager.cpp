/*
 * Keeps the shared buddy lists and the profile's sent requests in step with the server. Calls from
 * the screens go out as HTTP requests; lists and outcomes come back through the event bus handlers
 * added in OnEnable. A list reply rebuilds its list whole, while a single outcome changes one
 * user's entry and, in a match, the chat's buddy mark. Buddies are added through AddToBuddyList,
 * which also takes the user out of the received requests.
 */
#include "social/buddies/BuddiesManager.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Json.h"
#include "ludo/match/InGameUIManager.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "social/chat/ChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(BuddiesManager);

namespace {

constexpr int kBuddy = 1;
constexpr int kSent = 2;
constexpr int kValidStatus = 200;

PlayerBuddyData& Lists() { return PlayerDataHandler::GetPlayerBuddyData(); }

// A field that cannot be read becomes an empty string or 0, so an entry without an id still makes
// a record. Any online status other than 0 counts as online. Without `withStatus` the request
// status is 0, whatever the entry says.
BuddyUserData FromServer(const Json& entry, bool withStatus) {
    return {
        .buddyUserName = JsonField<std::string>(entry, "sName").value_or(""),
        .buddyUserId = JsonField<std::string>(entry, "_buddyId").value_or(""),
        .buddyProfilePicUrl = JsonField<std::string>(entry, "sImage").value_or(""),
        .playingCount = static_cast<int>(JsonField<double>(entry, "nPlayingCount").value_or(0)),
        .isOnline = JsonField<double>(entry, "eOnlineStatus").value_or(0) != 0,
        .requestStatus = withStatus ? static_cast<int>(JsonField<double>(entry, "eStatus").value_or(0)) : 0};
}

// The list in a reply, or nothing, and a warning, when the text holds none.
std::optional<Json> ArrayIn(const std::string& text, std::string_view label) {
    std::optional<Json> json = ParseJson(text);
    // An empty array passes: the caller then clears its list, while an object or broken text
    // leaves the list as it was.
    if (!json || !json->is_array()) {
        Log::Warning("The {} is no list; the list is kept", label);
        return std::nullopt;
    }
    return json;
}

bool IsSnl() { return Root().currGameType == Games::SNL; }

// The chat of the match on screen; null outside a match.
ChatController* MatchChat(bool alsoOverRequestPopup) {
    const int state = Screens().currState;
    if (IsSnl()) {
        // In Snakes and Ladders the request popup is a screen state of its own, so while it covers
        // the match the current state is no longer InGameUi. The popup's state alone does not
        // prove a match, hence the instance check that follows.
        const bool isMatch =
            state == UIState::InGameUi || (alsoOverRequestPopup && state == UIState::BuddyRequestPopUpSNL);
        if (!isMatch || !GameControllerSNL::GetInstance()) return nullptr;
        return &GameControllerSNL::GetInstance()->inGameUi().Find<ChatController>("ChatScreenSNL");
    }
    // The Ludo match shows the request popup as one of its own inner states, so the screen state
    // stays GameState and the flag is not needed.
    if (state != UiScreenState::GameState || !BV::GameController::GetInstance()) return nullptr;
    InGameUIManager* ui = BV::GameController::GetInstance()->inGameController().inGameUIManager;
    return ui ? &ui->ScreenOf(INGAME_STATE::CHAT_SCREEN).Get<ChatController>() : nullptr;
}

void SetMatchBuddies(bool areBuddies, bool alsoOverRequestPopup) {
    if (ChatController* chat = MatchChat(alsoOverRequestPopup)) chat->arePlayersBuddies = areBuddies;
}

// Takes the request out of the profile; true when there was one.
bool ForgetSentRequest(const std::string& userId) {
    // The profile is saved just when an entry went. The result lets a caller tell an answer to
    // this player's own request from one about a user it holds no request for.
    std::vector<BuddySentUserData>& sent = Profile().buddyReqsSent;
    const auto request = std::ranges::find(sent, userId, &BuddySentUserData::buddyUserId);
    if (request == sent.end()) return false;
    sent.erase(request);
    PlayerDataHandler::SavePlayerProfile();
    return true;
}

// Serves both directions: when this player accepted, no sent request is found, and that result is
// ignored. The record holds just the id and the status; name and picture come with a buddy-list
// reply.
void BecomeBuddies(const std::string& userId) {
    SetMatchBuddies(true, true);
    ForgetSentRequest(userId);
    Root().buddiesManager->AddToBuddyList({.buddyUserId = userId, .requestStatus = kBuddy});
}

std::string OwnPicture() { return Profile().sImage.empty() ? "0" : Profile().sImage; }

}  // namespace

void BuddiesManager::OnEnable() {
    // The exchange sets the flag and returns its old value, so a second enable leaves before
    // adding the handlers twice. OnDisable mirrors this and must remove the same four.
    if (std::exchange(isListening, true)) return;
    SocketEventReceiver& bus = Bus();
    bus.onUpdateBuddiesList.Add(this, &BuddiesManager::OnUpdateBuddiesList);
    bus.onGetPendingBuddyRequestsCallback.Add(this, &BuddiesManager::OnGetPendingBuddyRequests);
    bus.onUpdateBuddiesRequest.Add(this, &BuddiesManager::OnUpdateBuddiesRequest);
    bus.onAcceptBuddiesRequestHttp.Add(this, &BuddiesManager::OnUpdateBuddiesRequestHTTP);
}

void BuddiesManager::OnDisable() {
    if (!std::exchange(isListening, false)) return;
    SocketEventReceiver& bus = Bus();
    bus.onUpdateBuddiesList.Remove(this, &BuddiesManager::OnUpdateBuddiesList);
    bus.onGetPendingBuddyRequestsCallback.Remove(this, &BuddiesManager::OnGetPendingBuddyRequests);
    bus.onUpdateBuddiesRequest.Remove(this, &BuddiesManager::OnUpdateBuddiesRequest);
    bus.onAcceptBuddiesRequestHttp.Remove(this, &BuddiesManager::OnUpdateBuddiesRequestHTTP);
}

// Changes nothing by itself: the list is replaced when the reply reaches OnUpdateBuddiesList.
void BuddiesManager::EmitGetAllBuddiesListGlobal() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_BUDDY_LIST_HTTP);
}

void BuddiesManager::EmitGetPendingBuddyRequests() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_PENDING_BUDDY_REQUEST_HTTP);
}

void BuddiesManager::EmitBuddyRequest(const std::string& buddyID, int buddyStatus) {
    // Accepting (1) and sending (2) go out as the same message, and the status is not part of it.
    // A 0, as the requests tab passes for Decline, takes the other way.
    if (buddyStatus != kBuddy && buddyStatus != kSent) return CallBuddyRequestDecline(buddyID);
    SendBuddyRequest(buddyID);
}

void BuddiesManager::AcceptAtOnce(const BuddyUserData& requester) {
    // The requester is captured by copy because the refusal arrives after this call has returned,
    // when the caller's record may hold someone else. The undo takes the user out of the buddies
    // first, since AddToPendingBuddyList does not.
    SendBuddyRequest(requester.buddyUserId, [this, requester] {
        RemoveFromBuddyList(requester);
        AddToPendingBuddyList(requester);
    });
    AddToBuddyList(requester);
}

void BuddiesManager::SendBuddyRequest(const std::string& buddyID, std::function<void()> onRefused) {
    const auto onReply = [buddyID, onRefused = std::move(onRefused)](const HttpReply& reply) {
        // Bus listeners get every reply, failed ones included, and judge it themselves; the
        // clean-up below is for failures alone.
        Bus().OnNewAndAcceptBuddiesRequest(reply);
        if (Api::IsFresh(reply)) return;
        // A request that did not arrive is not waiting for an answer.
        ForgetSentRequest(buddyID);
        // A reply without a response is no refusal, so the undo does not run for a lost
        // connection.
        if (reply.response && onRefused) onRefused();
    };
    Service<Network>().Send(
        Api::Enciphered(HttpMethod::Post, NetworkConstant::ACCEPT_BUDDY_REQUEST_HTTP,
                        {{"_receiver", buddyID}, {"sName", Profile().sName}, {"sImage", OwnPicture()}}),
        {this, onReply});
}

// The answer is just logged and no list is touched here, so a caller that shows the user must take
// the entry out itself.
void BuddiesManager::CallBuddyRequestDecline(const std::string& _buddyId) {
    const auto logged = [](const HttpReply& reply) { Log::Debug("Buddy decline: {}", Api::StatusOf(reply)); };
    Service<Network>().Send(Api::Enciphered(HttpMethod::Delete, NetworkConstant::DECLINE_BUDDY_REQUEST_HTTP,
                                            {{"_receiver", _buddyId}}),
                            {this, logged});
}

void BuddiesManager::EmitSendPrivateInvitationGlobal() {
    std::optional<PrivateInvitationData>& invitation = PrivateInviteDataHolder::GetPvtInviteData();
    // Without a waiting invitation nothing is sent, so a repeated call is harmless.
    if (!invitation) return;
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const HttpForm fields = {{"_userId", Profile()._id},
                             {"_tableId", GamePlayPrefs::RunningGameTableId.Get()},
                             {"_receiverId", invitation->receiverId},
                             {"eGameType", NameOf(Root().currGameType)},
                             {"bUndo", table.bUndo == 1 ? "1" : "0"},
                             {"eUserType", std::to_string(invitation->userType)},
                             {"iLobbyChips", std::to_string(table.iLobbyChips)},
                             {"vPrivateCode", table.vPrivateCode},
                             {"sName", Profile().sName},
                             {"sImage", OwnPicture()}};
    const auto logged = [](const HttpReply& reply) {
        Log::Debug("Invitation sent: {}", Api::StatusOf(reply));
    };
    Service<Network>().Send(
        Api::Enciphered(HttpMethod::Post, NetworkConstant::SEND_PRIVATE_INVITATION_HTTP, fields),
        {this, logged});
    // Emptied once the request is handed over, without waiting for the answer. It has to come
    // after the fields are built, as they read the receiver and user type from it.
    invitation.reset();
}

void BuddiesManager::AddToBuddyList(const BuddyUserData& buddy) {
    // Keeps a user from standing in both lists, which would count them twice where the popup adds
    // up both sizes against the limit.
    RemoveFromPendingBuddyList(buddy);
    bool isReplaced = false;
    // Replacing in place keeps the entry's position, so a row does not jump to the end when its
    // data is renewed.
    for (BuddyUserData& entry : Lists().buddyList) {
        if (entry.buddyUserId != buddy.buddyUserId) continue;
        entry = buddy;
        isReplaced = true;
    }
    if (!isReplaced) Lists().buddyList.push_back(buddy);
}

// Leaves the buddy list alone, unlike AddToBuddyList, which clears the other list.
void BuddiesManager::AddToPendingBuddyList(const BuddyUserData& requester) {
    bool isReplaced = false;
    for (BuddyUserData& entry : Lists().pendingBuddyList) {
        if (entry.buddyUserId != requester.buddyUserId) continue;
        entry = requester;
        isReplaced = true;
    }
    if (!isReplaced) Lists().pendingBuddyList.push_back(requester);
}

// An unknown id changes nothing. Erasing shifts the later entries, so references into the list
// must not be kept across this call.
void BuddiesManager::RemoveFromBuddyList(const std::string& userId) {
    std::vector<BuddyUserData>& list = Lists().buddyList;
    if (const auto found = std::ranges::find(list, userId, &BuddyUserData::buddyUserId); found != list.end())
        list.erase(found);
}

void BuddiesManager::RemoveFromPendingBuddyList(const BuddyUserData& requester) {
    std::vector<BuddyUserData>& list = Lists().pendingBuddyList;
    if (const auto found = std::ranges::find(list, requester.buddyUserId, &BuddyUserData::buddyUserId);
        found != list.end())
        list.erase(found);
}

void BuddiesManager::OnUpdateBuddiesList(const std::string& resp) {
    // Set before the text is parsed, so an unreadable reply counts as handled too.
    isBuddiesCalled = true;
    const std::optional<Json> list = ArrayIn(resp, "buddy list");
    if (!list) return;
    // Cleared after the parse has succeeded, so a bad reply cannot empty the list. Adding through
    // AddToBuddyList merges repeated ids: entries A, B, A give two buddies, with A first and
    // holding the later data.
    Lists().buddyList.clear();
    for (const Json& entry : *list) AddToBuddyList(FromServer(entry, true));
}

void BuddiesManager::OnGetPendingBuddyRequests(const std::string& data) {
    const std::optional<Json> list = ArrayIn(data, "list of buddy requests");
    if (!list) return;
    Lists().pendingBuddyList.clear();
    for (const Json& entry : *list) AddToPendingBuddyList(FromServer(entry, false));
}

void BuddiesManager::OnUpdateBuddiesRequest(const std::string& resp) {
    const std::optional<Json> json = ParseJson(resp);
    if (!json || !json->is_object()) return Log::Warning("An unsound buddy outcome was dropped");
    const std::string id = JsonField<std::string>(*json, "_buddyId").value_or("");
    const int status = static_cast<int>(JsonField<double>(*json, "status").value_or(0));
    // A missing status reads as 0 and is dropped here like any other value than 200.
    if (status != kValidStatus) return Log::Debug("Buddy outcome with status {}", status);
    const std::string type = JsonField<std::string>(*json, "type").value_or("");
    if (type == "decline") {
        // A decline for a user with no sent request on record stops here and leaves the chat's
        // mark alone.
        if (!ForgetSentRequest(id)) return;
        SetMatchBuddies(false, false);
    } else if (type == "accept") {
        BecomeBuddies(id);
    } else if (type == "expire") {
        // Nobody answered in time: the request is no longer waiting.
        ForgetSentRequest(id);
    } else {
        Log::Debug("Buddy outcome: {}", type);
    }
}

// Three outcomes: no connection is logged, a reply that is not fresh shows a toast, and a fresh
// one is deciphered and applied. Text that cannot be deciphered or parsed changes nothing.
void BuddiesManager::OnUpdateBuddiesRequestHTTP(const HttpReply& res) {
    if (!res.response) return Log::Debug("A buddy request found no connection");
    if (!Api::IsFresh(res)) return Screens().ShowToast(Locale::Something_went_wrong_try_again, 3);
    const std::optional<std::string> text = Api::Deciphered(res.response->body, "buddy request");
    const std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) return;
    const std::string id = JsonField<std::string>(*json, "_receiver").value_or("");
    const std::string outcome = JsonField<std::string>(*json, "eStatus").value_or("");
    // The status is read as text here, while the list entries carry it as a number. "1" makes the
    // two buddies and "2" keeps the request as sent; anything else, a missing status included,
    // drops it.
    if (outcome == "1") return BecomeBuddies(id);
    // A request that was declined or expired is answered: it no longer shows as sent.
    if (outcome != "2") ForgetSentRequest(id);
    Log::Debug("Buddy request {}: {}", id, outcome);
}

}  // namespace Tarvelo
