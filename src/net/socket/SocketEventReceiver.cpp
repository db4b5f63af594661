/*
 * Carries server messages to the rest of the game as events with plain text. Tables map each
 * message name to the place of its payload and to the event to raise; InitAllReceiver registers
 * the pushes, and AcknowledgementOf looks up the answer to a request sent. TextOf extracts and
 * deciphers the payload for both. User data, player stats and logouts have handlers of their own,
 * and the methods ending in HTTP feed HTTP replies into the same kind of events.
 */
#include "net/socket/SocketEventReceiver.h"

#include <span>

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/net/SocketIoClient.h"
#include "net/Api.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/NetworkConstant.h"
#include "net/login/AutoLogoutData.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(SocketEventReceiver);

namespace {

using namespace NetworkConstant;
using R = SocketEventReceiver;

constexpr double kDueExchangeDelay = 5;

// Where a message has its payload.
enum Form {
    // The first argument, not enciphered.
    kPlain,
    // The first argument.
    kArgument,
    // Element 1 of the packet: an event's first argument, but an acknowledgement's second.
    kPacket,
};

// One row of a table. The field is a pointer to a member, so that the constant tables can name an
// event before any receiver exists.
struct Route {
    std::string_view name;
    Form form;
    R::TextEvent R::*field;
};

// Pushes from the server. The four room names share one event, so a listener to onGetRoom hears
// both games.
constexpr Route kEvents[] = {
    {GET_NEW_CHALLENGE, kPacket, &R::onNewChallenge},
    {UPDATE_BUDDY_REQUEST, kPlain, &R::onUpdateBuddiesRequest},
    {CHECK_RUUNING_GAME, kPacket, &R::onCheckRunningGameEvent},
    {LUDO_PUBLIC_ROOM, kArgument, &R::onGetRoom},
    {LUDO_PRIVATE_ROOM, kArgument, &R::onGetRoom},
    {SNL_PUBLIC_ROOM, kArgument, &R::onGetRoom},
    {SNL_PRIVATE_ROOM, kArgument, &R::onGetRoom},
    {GAME_FINISHED, kPacket, &R::onGameFinished},
    {TABLE_INIT, kPacket, &R::onTableInit},
    {"timer", kPlain, &R::onTimer},
    {THROW_DICE_SNL, kPacket, &R::onThrowDiceSNL},
    {THROW_DICE, kPacket, &R::onThrowDice},
    {USER_ACTION, kPacket, &R::onUserAction},
    {LEAVE_GAME, kPacket, &R::onLeave},
    {"generalNotification", kArgument, &R::OnGetGeneralNotificationEvent},
    {GC, kPacket, &R::onGiftReceive},
    {CC, kPacket, &R::onCustomChatReceive},
    {PC, kPacket, &R::onPresetChatReceive},
    {REPORT_PLAYER, kPlain, &R::onReportPlayerEvent},
    {NEW_BUDDY_REQUEST, kPacket, &R::onInGameNewBuddyRequestEvent},
    {ACCEPT_BUDDY_REQUEST, kPacket, &R::onAcceptBuddyRequestEvent},
    {GET_PENDING_BUDDY_REQUEST, kPlain, &R::onGetPendingBuddyRequestsCallback},
    {LB_WINNER_DECLARE, kPacket, &R::onLbWinnerDeclare},
    {LB_REWARDS, kPlain, &R::onGetLbRewards},
    {CHANGE_AUTO_STATUS, kPlain, &R::onChangeAutoStatus},
    {"iapStatusChange", kPlain, &R::onIapStatusChange},
};

// Answers to requests with a dictionary. The same name may differ here from its push: GC is
// enciphered and raises onGiftReceive as a push, but is plain and raises onChatOrGiftSend as an
// answer.
constexpr Route kDictionaryAcknowledgements[] = {
    {LUDO_PUBLIC_ROOM, kArgument, &R::onGetRoom},
    {LUDO_PRIVATE_ROOM, kArgument, &R::onGetRoom},
    {SNL_PUBLIC_ROOM, kArgument, &R::onGetRoom},
    {SNL_PRIVATE_ROOM, kArgument, &R::onGetRoom},
    {LEAVE_GAME, kPacket, &R::onLeave},
    {CHANGE_AUTO_STATUS, kPlain, &R::onChangeAutoStatus},
    {GC, kPlain, &R::onChatOrGiftSend},
    {CC, kPlain, &R::onChatOrGiftSend},
    {PC, kPlain, &R::onChatOrGiftSend},
    {REPORT_PLAYER, kPacket, &R::onReportPlayer},
    {UPDATE_BUDDY_REQUEST, kPlain, &R::onUpdateBuddiesRequest},
    {GET_BUDDY_LIST, kPlain, &R::onUpdateBuddiesList},
    {GET_PENDING_BUDDY_REQUEST, kPlain, &R::onGetPendingBuddyRequestsCallback},
    {GET_CHALLENGES_LIST, kPlain, &R::onGetChallengesListCallback},
    {LB_REWARDS, kPlain, &R::onGetLbRewards},
    {UPDATE_COINS_IAP, kPlain, &R::onUpdateIAPCoinsPurchaseEvent},
    {UPDATE_GEMS_IAP, kPlain, &R::onUpdateIAPGemsPurchaseEvent},
    {UPDATE_OFFERS_IAP, kPlain, &R::onUpdateIAPOffersPurchaseEvent},
    {UPDATE_BUDDIES_IAP, kPlain, &R::onUpdateIAPBuddiesPurchaseEvent},
    {UPDATE_NOADS_IAP, kPlain, &R::onUpdateIAPNoAdsPurchaseEvent},
    {UPDATE_SPINPACK_IAP, kPlain, &R::onUpdateIAPSpinPackPurchaseEvent},
    {UPDATE_VIDEOPACK_IAP, kPlain, &R::onUpdateIAPVideoPackPurchase},
    {UPDATE_INSTALLED_PROMO_GAME, kPlain, &R::onUpdatePromoAppInstalled},
};

constexpr Route kTextAcknowledgements[] = {
    {PREV_GAME, kPlain, &R::onPrevGame},
    {PLAY, kPlain, &R::onPlay},
    {EXIT, kPlain, &R::onExit},
    {CHAT_OR_GIFT, kPlain, &R::onChatOrGiftSend},
    {UPDATE_BUDDY_REQUEST, kPlain, &R::onUpdateBuddiesRequest},
};

// Nothing if the payload is absent, null, or not a string where a cipher is expected. With
// kPacket, a packet of one element is dropped, since index 1 lies beyond its end.
std::optional<std::string> TextOf(const SocketMessage& message, Form form, std::string_view name) {
    const Json& list = form == kPacket ? message.packet : message.arguments;
    const std::size_t at = form == kPacket ? 1 : 0;
    if (at >= list.size() || list[at].is_null() || (form != kPlain && !list[at].is_string())) {
        Log::Warning("On name : {} , a message without a payload was dropped", name);
        return std::nullopt;
    }
    // A plain payload may be any JSON value and is turned into text; the others must be deciphered
    // first.
    return form == kPlain ? JsonText(list[at]) : Api::Deciphered(list[at].get<std::string>(), name);
}

// The route is captured by value, so the callback doesn't depend on the caller's reference.
Callback<const SocketMessage&> Forward(R* bus, const Route& route) {
    return {bus, [bus, route](const SocketMessage& message) {
                const R::TextEvent& field = bus->*route.field;
                // Counted when the message comes, not at registration, so listeners may come and
                // go. With none, the work of deciphering is spared.
                if (field.Count() == 0) return;
                if (const auto text = TextOf(message, route.form, route.name)) field(*text);
            }};
}

// Reads the response without a test, so the caller must have made sure that there is one.
void RaiseDeciphered(const R::TextEvent& field, const HttpReply& reply, std::string_view label) {
    if (const auto text = Api::Deciphered(reply.response->body, label)) field(*text);
}

// A room answer that does not decipher has come all the same: it is raised empty, so that whoever waits for
// it knows, and reads no seat in it.
Callback<const SocketMessage&> ForwardAnswer(R* bus, const Route& route) {
    return {bus, [bus, route](const SocketMessage& message) {
                const R::TextEvent& field = bus->*route.field;
                if (field.Count() == 0) return;
                field(TextOf(message, route.form, route.name).value_or(""));
            }};
}

}  // namespace

// Needs Root and its socket handler to be set up already, as neither pointer is tested.
SocketEventReceiver& Bus() { return *Root().socketHandler->socketEventReceiver; }

// These three need more than a text passed on, so they have methods instead of rows in the table.
void SocketEventReceiver::InitAllReceiver(SocketIoClient& socket) {
    socket.On(USER_DATA, {this, &R::OnUserData});
    socket.On(UPDATE_USER_STATS, {this, &R::OnUpdatePlayerStats});
    socket.On("autoLogout", {this, &R::OnAutoLogoutGlobal});
    for (const Route& route : kEvents) socket.On(std::string(route.name), Forward(this, route));
}

Callback<const SocketMessage&> SocketEventReceiver::AcknowledgementOf(std::string_view eventName,
                                                                      bool isTextEmit) {
    // Nothing reads this one, but the server expects to be asked for it.
    if (isTextEmit && eventName == PING_PONG) return {this, [](const SocketMessage&) {}};
    // Stats go to the same handler whether pushed or answered, as it takes the whole message
    // rather than a text.
    if (!isTextEmit && eventName == UPDATE_USER_STATS) return {this, &R::OnUpdatePlayerStats};

    using Routes = std::span<const Route>;
    const Routes routes = isTextEmit ? Routes(kTextAcknowledgements) : Routes(kDictionaryAcknowledgements);
    const auto route = std::ranges::find(routes, eventName, &Route::name);
    // An unknown name gives an empty callback, so a new request whose answer matters needs a row
    // in the right table.
    if (route == routes.end()) return {};
    // Only the answer to a room request is raised when unreadable; a room push that can't be read
    // is dropped by Forward.
    return route->field == &R::onGetRoom ? ForwardAnswer(this, *route) : Forward(this, *route);
}

void SocketEventReceiver::OnUserData(const SocketMessage& message) {
    const std::optional<std::string> text = TextOf(message, kPacket, USER_DATA);
    const std::optional<Json> profile = text ? ParseJson(*text) : std::nullopt;
    // The server counts a push that has reached the game as delivered, whether the game could read it or not.
    if (!profile || !PlayerDataHandler::OnUserDataPush(*profile))
        return PlayerDataHandler::OnUnreadablePush();
    // Raised after PlayerDataHandler has accepted the data, and before the queue of notifications
    // is set.
    onUserDataPushed(*profile);
    PlayerDataHandler::SetNotificationQueue();
}

void SocketEventReceiver::OnUpdatePlayerStats(const SocketMessage& message) {
    // A message without arguments is passed on as JSON null instead of being dropped.
    PlayerDataHandler::OnUpdatePlayerStats(message.arguments.empty() ? Json() : message.arguments.front());
}

void SocketEventReceiver::OnAutoLogoutGlobal(const SocketMessage& message) {
    const std::optional<std::string> text = TextOf(message, kPacket, "autoLogout");
    if (!text) return;
    // Checked here, because the menus and matches act on it without reading it.
    if (!FromJson<AutoLogoutData>(*text)) return Log::Warning("An unsound logout was dropped");
    onAutoLogout(*text);
}

// Restarting replaces a routine that still waits, so a burst of calls ends in one request: calls
// at 0 and 3 seconds send it at 8.
void SocketEventReceiver::EmitUpdateUserGameDataGlobal() {
    RestartRoutine(userDataRoutine, ScheduleUserData());
}

// State 1 sends nothing, 2 sends at once, and any other value waits 5 seconds first. A stale sync
// sets the state to 0, so even 1 then leads to a request after the wait.
Routine SocketEventReceiver::ScheduleUserData() {
    int& state = PlayerDataHandler::Run().is4in1AlreadyCalled;
    const bool isStale = PlayerDataHandler::CheckLastSyncTimeForUserDataCall();
    Log::Debug("is4in1AlreadyCalled: {}, CheckLastSyncTimeForUserDataCall: {}", state, isStale);
    if (isStale) state = 0;
    if (state == 1) co_return;
    if (state != 2) co_await Seconds(kDueExchangeDelay);
    PlayerDataHandler::Send4in1Request();
}

void SocketEventReceiver::OnUpdateBuddiesListHTTP(const HttpReply& reply) {
    const std::optional<std::string> text =
        Api::IsFresh(reply) ? Api::Deciphered(reply.response->body, GET_BUDDY_LIST) : std::nullopt;
    // Each reply raises exactly one of the two events; one that is not fresh or can't be
    // deciphered counts as a failure.
    text ? onUpdateBuddiesList(*text) : onBuddiesListFailed();
}

void SocketEventReceiver::OnGetPendingBudyRequestsHTTP(const HttpReply& reply) {
    // Any response is tried here, without the test for freshness that the other lists make.
    if (reply.response) RaiseDeciphered(onGetPendingBuddyRequestsCallback, reply, GET_PENDING_BUDDY_REQUEST);
}

void SocketEventReceiver::OnChallengesListHTTP(const HttpReply& reply) {
    if (!reply.response) Log::Debug("Challenge List callback NULL");
    if (Api::IsFresh(reply)) RaiseDeciphered(onGetChallengesListCallback, reply, GET_CHALLENGES_LIST);
}

void SocketEventReceiver::OnNewAndAcceptBuddiesRequest(const HttpReply& reply) {
    // Raised first and for every reply, even one without a response, so listeners must test it
    // themselves.
    onAcceptBuddiesRequestHttp(reply);
    if (Api::IsFresh(reply)) {
        RaiseDeciphered(onUpdateBuddiesRequestHttp, reply, UPDATE_BUDDY_REQUEST);
    } else if (reply.response) {
        // A response that is not fresh is passed on as it came, without deciphering, so listeners
        // may get the server's error text.
        onUpdateBuddiesRequestHttp(reply.response->body);
    }
}

void SocketEventReceiver::OnGetLbRewardsHTTP(const HttpReply& reply) {
    if (!reply.response) return;
    // The body is plain JSON, as in the socket's route for the same event, so it is checked but
    // not deciphered.
    if (!ParseJson(reply.response->body)) return Log::Warning("Exception : the list of prizes is no JSON");
    if (Api::IsFresh(reply)) onGetLbRewards(reply.response->body);
}

void SocketEventReceiver::OnClearWarningHTTP(const HttpReply& reply) {
    // The local warning and its count are cleared only once the server has confirmed; otherwise
    // they stay.
    if (Api::StatusOf(reply) != responseSuccessCode) return;
    Log::Debug("ConductSummaryOver Callback : {}", Redacted(reply.response->body));
    GamePlayPrefs::isConductSummaryNeedToDisplay.Set(0);
    GamePlayPrefs::conductSummaryCount.Set(0);
}

}  // namespace Tarvelo
