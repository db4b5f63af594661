// The one real-time connection to the game server. The login opens it, and after a drop it opens again
// by itself. What the server sends comes out of SocketEventReceiver.
#pragma once

#include "engine/base/Http.h"
#include "engine/base/Json.h"
#include "net/socket/SocketEventReceiver.h"

namespace Tarvelo {

struct SocketError;

class SocketHandler final : public Component {
public:
    SocketHandler();
    ~SocketHandler() override;

    SocketEventReceiver* socketEventReceiver = nullptr;
    bool isConnected = false;
    // The game itself has closed the connection, which is then not opened again but by a login. A connection
    // opened after it reconnects as any other: a token refused on an open connection closes it for the next
    // login, and a mark kept for the run would leave each later drop to the client's own three attempts.
    bool isForceDisconnect = false;

    // Replaces an attempt that is under way; does nothing while connected.
    void CreateSocketConnection();
    // Opens the connection anew unless one is open or under way: an attempt still opening is left to its own
    // time-out, and a login under way opens the connection itself once it has a token.
    void OpenUnlessUnderWay();
    // Does nothing unless connected.
    void DisconnectFromSocket();
    bool IsSocketConnected(bool showToast) const;
    // The connection has been set up, connected or not.
    bool HasSocket() const { return socket != nullptr; }

    // An object goes enciphered, a text as it is. False, and nothing is queued, while not connected.
    // `onAnswered` hears the server's acknowledgement before the bus does; it never comes when the socket
    // drops first.
    bool CallEmit(std::string_view eventName, const Json& data, Callback<> onAnswered = {});

    // `eventName` is one of the request paths of NetworkConstant; the replies come out of the bus.
    void SendHttpRequest(std::string_view eventName, const std::string& appendedUrl = {},
                         const HttpForm& updateProfileData = {});
    // `onReply`, when given, hears the reply, which a decline otherwise leaves unread.
    void ChallengeDeclineRequestToServer(const std::string& gameId, const std::string& gameType,
                                         Callback<const HttpReply&> onReply = {});
    void EmitGetPrivateInvitationsCounterGlobal();

    // A "leave" dies on its way with its connection, or with the run, and the seat that it gives up stays
    // the player's on the server, where no screen shows it. So each is kept, also for the next run, until
    // the server is known to have heard it: until it answers a "pingPong" sent after it on the same
    // connection, since it handles a connection's events in order. The leaves kept go out again on each new
    // connection. A table may start, and take the stake, before the server hears its leave, which then gives
    // up a running table: so the server's profile is asked for once it has heard a leave that went out on a
    // later connection than the one it was made on (the push at the connection leaves out the totals of a
    // player seated at a running table), or after which a record of the table running came.
    //
    // Another device has signed in with this account. The server then drops whatever this connection sends
    // until the other has gone, and answers nothing: the game asks with a "pingPong" every few seconds
    // whether it answers again, and then sends the leaves kept once more.
    void HoldLeavesUntilHeard();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConnected();
    void OnDisconnected();
    void OnError(const SocketError& error);
    void RestartReconnecting();
    bool IsUnderWay() const;
    Routine TryToReconnect();
    void EmitPingPong();
    void OnNotifyQueueCleared(const HttpReply& reply);
    void InvitationCountResponse(const HttpReply& reply);
    Routine AskUntilHeard();
    void HoldLeave(const Json& leave);
    void OnLeaveSent(const Json& leave);
    void OnLeavesHeard(int upTo);
    void OnTableInit(const std::string& response);
    void StoreLeaves() const;
    void SendHeldLeaves();

    std::unique_ptr<SocketIoClient> socket;
    RoutineHandle tryToReconnect;
    CallHandle ping;
    // Since HoldLeavesUntilHeard, until the server has answered this connection or a new one has opened.
    bool isTakenOver = false;
    struct HeldLeave {
        Json leave;
        // The count of leaves sent when this one last went out on the connection; 0 before.
        int sentAs = 0;
        // The table may have taken the stake before the server heard the leave.
        bool mayHaveStarted = false;
    };
    std::vector<HeldLeave> heldLeaves;
    int leavesSent = 0;
    RoutineHandle askUntilHeard;
};

}  // namespace Tarvelo
