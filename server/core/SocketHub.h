// The socket.io side (Engine.IO 4, WebSocket only): handshakes, heartbeats, events and pushes. Features deal
// in accounts, never in connections. An account is served on its newest connection; an older one is told
// "autoLogout" and stays open but unheard, but for the events that a feature hears from any connection, since
// a closed one would reconnect and evict the other in turn. Once the newer one has gone, the older one is
// served again, and the connect handlers run for it as for a new one.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/base/DateTime.h"
#include "engine/base/SocketIoPacket.h"
#include "server/core/Database.h"
#include "server/core/Payloads.h"

namespace Tarvelo::StandIn {

// One client's WebSocket. Destroying it closes the socket, after what was sent.
class Peer {
public:
    virtual ~Peer() = default;
    // Must not call back into the hub.
    virtual void Send(std::string_view frame) = 0;
};

struct SocketEvent {
    std::string accountId;
    Json argument;  // The first; null when there is none.
    // Sends an array of arguments at once, if the client asked for an acknowledgement.
    std::function<void(Json arguments)> acknowledge;
    const Payloads& payloads;
    // Where the connection comes from; empty when its owner did not say.
    std::string address;

    // The enciphered object in an argument of the form {"data": payload}.
    Json Payload() const { return payloads.Open(JsonField<std::string>(argument, "data").value_or("")); }
};

class SocketHub {
public:
    using ConnectionId = std::uint64_t;
    using Handler = std::function<void(const SocketEvent&)>;
    using ConnectHandler = std::function<void(const std::string& accountId)>;

    SocketHub(const Clock& clock, Database& database, const Payloads& payloads, Authenticator authenticate);

    // An account's events are heard from its newest connection, or, for `Any`, also from the older ones that
    // it has taken over.
    enum class HeardFrom { Newest, Any };

    // For the features. Each handler runs inside one transaction.
    void On(std::string eventName, Handler handler, HeardFrom heardFrom = HeardFrom::Newest) {
        if (heardFrom == HeardFrom::Any) heardFromAny.insert(eventName);
        handlers[std::move(eventName)] = std::move(handler);
    }
    void OnConnect(ConnectHandler handler) { connectHandlers.push_back(std::move(handler)); }
    // The names of the events that have a handler.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, handler] : handlers) names.push_back(name);
        return names;
    }
    // Both do nothing while the account is offline.
    void Push(const std::string& accountId, std::string_view eventName, const Json& payload);
    // Pushes, then pings: the client's pong to that ping shows that the push has reached it, and only then
    // does `onDelivered` run, like a handler. A push to an offline account, or on a connection that ends
    // first, never runs it.
    void PushAndConfirm(const std::string& accountId, std::string_view eventName, const Json& payload,
                        std::function<void()> onDelivered);
    void PushPlain(const std::string& accountId, std::string_view eventName, const Json& argument);
    bool IsOnline(const std::string& accountId) const { return current.contains(accountId); }
    // The connection that the account's pushes go to, the newest of its own; none while it is offline.
    std::optional<ConnectionId> CurrentConnection(const std::string& accountId) const {
        const auto found = current.find(accountId);
        return found == current.end() ? std::nullopt : std::optional(found->second);
    }
    int OnlineCount() const { return static_cast<int>(current.size()); }
    // Runs what a timer sets off like a handler: inside one transaction, and a failure is logged.
    void Serve(std::string_view eventName, const std::function<void()>& work);

    // For whoever owns the sockets. The id of a connection that has ended is ignored.
    ConnectionId Open(std::string_view url, std::unique_ptr<Peer> peer, std::string peerAddress = {});
    void Receive(ConnectionId id, std::string_view frame);
    void Close(ConnectionId id);
    void Tick();

private:
    struct Connection {
        std::unique_ptr<Peer> peer;
        std::string token;      // Until it has joined.
        std::string accountId;  // Once it has.
        std::string address;
        DateTime pingAt;
        DateTime giveUpAt;
        // A client pongs each ping in turn, so the pongs counted tell which pings it has had.
        int pings = 0;
        int pongs = 0;
        // What runs once the pongs have reached the count of pings sent with its push.
        std::vector<std::pair<int, std::function<void()>>> awaitingPong;
    };

    void Join(ConnectionId id);
    void Dispatch(ConnectionId id, const SocketIoPacket& packet);
    void Send(ConnectionId id, std::string_view frame);
    void Ping(Connection& connection);
    void OnPong(ConnectionId id);

    const Clock& clock;
    Database& database;
    const Payloads& payloads;
    Authenticator authenticate;
    std::map<std::string, Handler> handlers;
    std::set<std::string, std::less<>> heardFromAny;
    std::vector<ConnectHandler> connectHandlers;
    std::map<ConnectionId, Connection> connections;
    std::map<std::string, ConnectionId> current;
    ConnectionId connectionCount = 0;
};

}  // namespace Tarvelo::StandIn
