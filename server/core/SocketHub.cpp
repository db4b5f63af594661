/*
 * Turns the frames of each client into joins and events, and sends pushes the other way. Open
 * records a connection under a new id, Join ties it to an account once its token is accepted, and
 * from then on Dispatch hands its events to the handlers. The map `current` names the connection
 * that serves an account: Join moves it to the newest one and Close hands it back to an older one.
 * Tick must be called regularly, since the regular pings and the removal of silent connections
 * depend on it.
 */
#include "server/core/SocketHub.h"

#include "engine/base/Http.h"
#include "engine/base/Log.h"

namespace Tarvelo::StandIn {
namespace {

using PacketType = SocketIoPacket::Type;

constexpr std::string_view kPath = "/v1/socket.io/";
// A joined client may stay silent for the sum of both, 45 seconds. One that has not joined gets
// the timeout alone, 20 seconds, so it is due to be dropped before its first ping at 25.
constexpr std::chrono::milliseconds kPingInterval{25'000};
constexpr std::chrono::milliseconds kPingTimeout{20'000};

}  // namespace

SocketHub::SocketHub(const Clock& clock, Database& database, const Payloads& payloads,
                     Authenticator authenticate)
    : clock(clock), database(database), payloads(payloads), authenticate(std::move(authenticate)) {
    On("pingPong", [](const SocketEvent& event) { event.acknowledge(Json::array()); });
}

void SocketHub::Push(const std::string& accountId, std::string_view eventName, const Json& payload) {
    PushPlain(accountId, eventName, payloads.Seal(payload));
}

void SocketHub::PushPlain(const std::string& accountId, std::string_view eventName, const Json& argument) {
    if (!IsOnline(accountId)) return;
    Send(current.at(accountId),
         SocketIoPacket{PacketType::Event, Json::array({eventName, argument})}.Frame());
}

void SocketHub::PushAndConfirm(const std::string& accountId, std::string_view eventName, const Json& payload,
                               std::function<void()> onDelivered) {
    if (!IsOnline(accountId)) return;
    Push(accountId, eventName, payload);
    Connection& connection = connections.at(current.at(accountId));
    // The ping goes out behind the push, and its number is what the callback waits for: after 3
    // pings this is the 4th, so a late pong to the 3rd does not count as delivery.
    Ping(connection);
    connection.awaitingPong.emplace_back(connection.pings, std::move(onDelivered));
}

SocketHub::ConnectionId SocketHub::Open(std::string_view url, std::unique_ptr<Peer> peer,
                                        std::string peerAddress) {
    const ConnectionId id = ++connectionCount;
    const Url address = ParseUrl(url).value_or(Url{});
    const HttpForm query = DecodeForm(address.query);
    if (address.path != kPath || FormField(query, "EIO") != "4") {
        Log::Warning("Server: a socket for another path or revision was refused");
        // The caller still gets an id, but nothing is stored under it, so later calls with it do
        // nothing. `peer` is destroyed with this call, which closes the socket.
        return id;
    }

    const DateTime now = clock.UtcNow();
    connections[id] = {.peer = std::move(peer),
                       .token = FormField(query, "t").value_or(""),
                       .address = std::move(peerAddress),
                       .pingAt = now + kPingInterval,
                       .giveUpAt = now + kPingTimeout};
    const Json handshake{{"sid", std::to_string(id)},
                         {"upgrades", Json::array()},
                         {"pingInterval", kPingInterval.count()},
                         {"pingTimeout", kPingTimeout.count()},
                         {"maxPayload", kMaxMessageSize}};
    Send(id, std::string(EngineIo::kOpen) + JsonText(handshake));
    return id;
}

void SocketHub::Receive(ConnectionId id, std::string_view frame) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    const bool hasJoined = !found->second.accountId.empty();
    // A client that has not joined cannot extend its time by sending frames; the deadline set in
    // Open stands. Once it has joined, any frame is a sign of life, even one that is dropped
    // below.
    if (hasJoined) found->second.giveUpAt = clock.UtcNow() + kPingInterval + kPingTimeout;
    if (frame == EngineIo::kPong) return OnPong(id);
    if (frame == EngineIo::kClose) return Close(id);

    const auto packet = frame.size() <= kMaxMessageSize ? SocketIoPacket::Parse(frame) : std::nullopt;
    if (packet && packet->type == PacketType::Disconnect) return Close(id);
    if (packet && packet->type == PacketType::Connect && !hasJoined)
        return Serve("connect", [&] { Join(id); });
    if (packet && packet->type == PacketType::Event && hasJoined) return Dispatch(id, *packet);
    Log::Warning("Server: a malformed or untimely socket frame of {} bytes was dropped", frame.size());
}

void SocketHub::Close(ConnectionId id) {
    // Taken out of the map first, so that the search below cannot find it again, while the node
    // keeps the account's name alive until the end.
    const auto closed = connections.extract(id);
    if (!closed || closed.mapped().accountId.empty()) return;
    const std::string& accountId = closed.mapped().accountId;
    const bool wasServed = CurrentConnection(accountId) == id;
    current.erase(accountId);
    // Ids grow and the map is sorted by them, so the last match is the newest: if 8 closes while 3
    // and 5 remain, `current` ends at 5.
    for (const auto& [otherId, other] : connections) {
        if (other.accountId == accountId) current[accountId] = otherId;
    }
    // An older connection that takes the account back has missed what was pushed to the newer one, such as
    // the totals with the day's bonus: it is told what a new connection is.
    if (!wasServed || !IsOnline(accountId)) return;
    Serve("a connection taken back", [&] {
        for (const ConnectHandler& handler : connectHandlers) handler(accountId);
    });
}

void SocketHub::Tick() {
    const DateTime now = clock.UtcNow();
    std::vector<ConnectionId> silent;
    for (auto& [id, connection] : connections) {
        if (now >= connection.giveUpAt) {
            silent.push_back(id);
        } else if (now >= connection.pingAt) {
            Ping(connection);
        }
    }
    // Close changes the map and may run handlers, so it has to wait until the loop over the
    // connections is done.
    for (const ConnectionId id : silent) Close(id);
}

void SocketHub::Ping(Connection& connection) {
    connection.pingAt = clock.UtcNow() + kPingInterval;
    ++connection.pings;
    connection.peer->Send(EngineIo::kPing);
}

void SocketHub::OnPong(ConnectionId id) {
    Connection& connection = connections.at(id);
    ++connection.pongs;
    // The callbacks are moved out before the first one runs, since a callback may push, ping or
    // close and so change the list or end the connection.
    std::vector<std::function<void()>> delivered;
    std::erase_if(connection.awaitingPong, [&](auto& waiting) {
        if (waiting.first > connection.pongs) return false;
        delivered.push_back(std::move(waiting.second));
        return true;
    });
    for (const std::function<void()>& work : delivered) Serve("a delivered push", work);
}

void SocketHub::Join(ConnectionId id) {
    Connection& connection = connections.at(id);
    const std::optional<std::string> accountId = authenticate(std::exchange(connection.token, {}));
    if (!accountId) {
        Log::Warning("Server: a socket without a valid token was refused");
        const Json error{{"message", "Not authorised"}, {"data", {{"type", "authentication_error"}}}};
        Send(id, SocketIoPacket{PacketType::Error, error}.Frame());
        return Close(id);
    }

    // Sent before `current` changes, so that it reaches the older connection; if the account was
    // offline, it does nothing.
    Push(*accountId, "autoLogout", {{"reason", "multiple_login"}});
    connection.accountId = *accountId;
    connection.giveUpAt = clock.UtcNow() + kPingInterval + kPingTimeout;
    current[*accountId] = id;
    // Sent ahead of the connect handlers, so that the client knows it is connected before their
    // pushes arrive.
    Send(id, SocketIoPacket{PacketType::Connect, {{"sid", std::to_string(id)}}}.Frame());
    for (const ConnectHandler& handler : connectHandlers) handler(*accountId);
}

void SocketHub::Dispatch(ConnectionId id, const SocketIoPacket& packet) {
    const std::string accountId = connections.at(id).accountId;
    const auto handler = handlers.find(packet.data.front().get<std::string>());
    if (handler == handlers.end()) return Log::Warning("Server: an unknown socket event was dropped");
    if (current.at(accountId) != id && !heardFromAny.contains(handler->first))
        return Log::Debug("Server: an event of an older connection was dropped");

    // Holds the id and not the connection, so an acknowledgement made after the connection has
    // ended is dropped by Send.
    const auto acknowledge = [this, id, packetId = packet.id](Json arguments) {
        if (packetId) Send(id, SocketIoPacket{PacketType::Ack, std::move(arguments), packetId}.Frame());
    };
    const SocketEvent event{accountId, packet.data.size() > 1 ? packet.data[1] : Json(), acknowledge,
                            payloads, connections.at(id).address};
    Serve(handler->first, [&] { handler->second(event); });
}

void SocketHub::Send(ConnectionId id, std::string_view frame) {
    if (const auto found = connections.find(id); found != connections.end()) found->second.peer->Send(frame);
}

void SocketHub::Serve(std::string_view eventName, const std::function<void()>& work) {
    // Refusals and standard exceptions end here, so one failing handler does not break the loops
    // in Tick and OnPong. Frames already handed to a peer are not taken back when the work fails.
    try {
        database.Transact(work);
    } catch (const Refusal& refusal) {
        Log::Warning("Server: the event {} was refused: {}", eventName, refusal.what());
    } catch (const std::exception& fault) {
        Log::Error("Server: the event {} failed: {}", eventName, fault.what());
    }
}

}  // namespace Tarvelo::StandIn
