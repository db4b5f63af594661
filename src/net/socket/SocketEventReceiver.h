// The bus on which the server's messages enter the game, as JSON text. Screens add their handlers when
// they are enabled and remove them when they are disabled; the handlers outlast every reconnection.
// In what came enciphered, numbers and flags stand in quotes, which records and JsonField accept.
// What cannot be read is logged and never raised, but a handler must still check the text's shape.
#pragma once

#include "engine/base/Record.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;
struct SocketMessage;
class SocketIoClient;

class SocketEventReceiver final : public Component {
public:
    using TextEvent = Event<const std::string&>;
    using ReplyEvent = Event<const HttpReply&>;

    static inline Event<> onSocketConnected;
    static inline Event<> onSocketDisconnected;
    // The reply of the user-data exchange; not the socket's "userData".
    static inline TextEvent onUserData;
    // The socket's "userData", once the profile has taken it, with what it said.
    Event<const Json&> onUserDataPushed;

    // Rooms and tables. An answer to a room request that does not decipher comes on onGetRoom as an empty
    // text.
    TextEvent onCheckRunningGameEvent, onGetRoom, onTableInit, onTimer, onThrowDice, onThrowDiceSNL;
    TextEvent onUserAction, onLeave, onGameFinished, onChangeAutoStatus, onPrevGame, onPlay, onExit;
    // Chat, gifts and reports.
    TextEvent onGiftReceive, onCustomChatReceive, onPresetChatReceive, onChatOrGiftSend;
    TextEvent onReportPlayer, onReportPlayerEvent;
    // Buddies and challenges.
    TextEvent onNewChallenge, onGetChallengesListCallback;
    TextEvent onInGameNewBuddyRequestEvent, onAcceptBuddyRequestEvent, onGetPendingBuddyRequestsCallback;
    TextEvent onUpdateBuddiesList, onUpdateBuddiesRequest, onUpdateBuddiesRequestHttp;
    ReplyEvent onAcceptBuddiesRequestHttp;
    // The buddy list was asked for and did not come.
    Event<> onBuddiesListFailed;
    // The account.
    TextEvent OnGetGeneralNotificationEvent, onAutoLogout;
    // Purchases.
    TextEvent onUpdateIAPCoinsPurchaseEvent, onUpdateIAPGemsPurchaseEvent, onUpdateIAPOffersPurchaseEvent;
    TextEvent onUpdateIAPBuddiesPurchaseEvent, onUpdateIAPNoAdsPurchaseEvent,
        onUpdateIAPSpinPackPurchaseEvent;
    TextEvent onUpdateIAPVideoPackPurchase, onUpdatePromoAppInstalled;
    // A purchase that failed, was refunded or was found invalid, with the totals that this leaves.
    TextEvent onIapStatusChange;
    // Prizes.
    TextEvent onGetLbRewards, onLbWinnerDeclare;
    ReplyEvent onClaimReward;
    Event<> onPlayerInventoryUpdate;

    // Before a room request: makes the user-data exchange at once when it is needed, and in five seconds
    // when it is only due.
    void EmitUpdateUserGameDataGlobal();

    // The readers of HTTP replies.
    void OnUpdateBuddiesListHTTP(const HttpReply& reply);
    void OnGetPendingBudyRequestsHTTP(const HttpReply& reply);
    void OnChallengesListHTTP(const HttpReply& reply);
    void OnNewAndAcceptBuddiesRequest(const HttpReply& reply);
    void OnClaimRewardHTTP(const HttpReply& reply) { onClaimReward(reply); }
    void OnGetLbRewardsHTTP(const HttpReply& reply);
    void OnClearWarningHTTP(const HttpReply& reply);

    // For SocketHandler: listens to a new socket, and says who reads an emit's acknowledgement, if anybody.
    void InitAllReceiver(SocketIoClient& socket);
    Callback<const SocketMessage&> AcknowledgementOf(std::string_view eventName, bool isTextEmit);

private:
    void OnUserData(const SocketMessage& message);
    void OnUpdatePlayerStats(const SocketMessage& message);
    void OnAutoLogoutGlobal(const SocketMessage& message);
    Routine ScheduleUserData();

    RoutineHandle userDataRoutine;
};

// The bus of the run.
SocketEventReceiver& Bus();

}  // namespace Tarvelo
