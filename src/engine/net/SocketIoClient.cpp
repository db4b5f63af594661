/*
 * Runs a Socket.IO connection as a state machine driven by the network's `polled` event. An
 * attempt goes from Opening through the handshake, where needed a wait for the welcome, and
 * Joining to Connected. Every loss passes through DropSocket, which clears what belonged to the
 * socket and either schedules a retry or ends the client. Handlers run inside the poll and may
 * close or destroy the client, so state is settled before they are called.
 */
#include "engine/net/SocketIoClient.h"

#include <cmath>

#include "engine/base/Log.h"

namespace Tarvelo {
namespace {

using PacketType = SocketIoPacket::Type;

// How long a server whose handshake does not show its revision gets to welcome us unasked.
constexpr TimeSpan kWelcomeWait = std::chrono::seconds(3);

// Empty for an unusable `text`, which then fails like any other attempt.
std::string WebSocketAddress(std::string_view text, HttpForm query) {
    const std::optional<Url> url = ParseUrl(text);
    if (!url) return {};
    // Servers of revision 3 take no notice of the number.
    query.insert(query.begin(), {{"EIO", "4"}, {"transport", "websocket"}});
    // Web addresses are accepted as well: https becomes wss, and http becomes ws.
    const bool isSecure = url->scheme == "https" || url->scheme == "wss";
    return (isSecure ? "wss://" : "ws://") + url->host + url->path + '?' + EncodeForm(query);
}

// Revision 4 wraps the details as {"message": ..., "data": details}.
std::string ErrorDetails(const Json& error) {
    const Json* wrapped = error.contains("message") ? Records::Member(error, "data") : nullptr;
    const Json& details = wrapped ? *wrapped : error;
    return details.is_string() ? details.get<std::string>() : JsonText(details);
}

}  // namespace

const char* NameOf(SocketError::Code code) {
    return code == SocketError::Code::Server ? "Server" : "Connection";
}

// The query is read from the member, because the parameter of the same name has been moved from by
// then.
SocketIoClient::SocketIoClient(Network& network, std::string_view url, SocketOptions options)
    : network(network),
      options(std::move(options)),
      address(WebSocketAddress(url, this->options.query)),
      jitter(network.LastPoll().time_since_epoch().count()) {
    network.polled.Add(this, &SocketIoClient::OnPolled);
    Open();
}

// Nothing is queued: without a connection the event and its handler are dropped and the answer is
// false.
bool SocketIoClient::Emit(std::string_view eventName, Json argument, Handler onAcknowledged) {
    if (!IsConnected()) return false;
    SocketIoPacket packet{PacketType::Event, Json::array({eventName, std::move(argument)})};
    if (onAcknowledged) {
        packet.id = nextPacketId++;
        acknowledgements[*packet.id] = std::move(onAcknowledged);
    }
    socket->Send(packet.Frame());
    return true;
}

// Raises neither `disconnected` nor `failed`, and makes no further attempt.
void SocketIoClient::Close() {
    if (IsConnected()) socket->Send(SocketIoPacket{PacketType::Disconnect}.Frame());
    DropSocket(Retry::No);
}

void SocketIoClient::Open() {
    socket = network.OpenWebSocket(address);
    state = State::Opening;
    // One deadline for the whole attempt, up to the welcome; frames that arrive before then do not
    // extend it.
    giveUpAt = Now() + options.timeout;
}

void SocketIoClient::OnPolled() {
    if (state == State::AwaitingRetry && Now() >= retryAt) return Open();

    // A handler called from OnFrame may destroy this client or drop its socket. The handle has to
    // be tested first, since `socket` is a member.
    const Handle<SocketIoClient> self = this;
    while (self && socket) {
        const std::optional<std::string> frame = socket->Receive();
        // Frames already received are handled before a closed connection is noticed, so the last
        // messages are not lost.
        if (!frame) return socket->IsClosed() ? Lose("the connection closed") : CheckTimers();
        // Any frame proves that the server is alive. With an interval of 25 s and a timeout of 20
        // s, 45 s of silence end the connection.
        if (IsConnected()) giveUpAt = Now() + pingInterval + pingTimeout;
        OnFrame(*frame);
    }
}

void SocketIoClient::CheckTimers() {
    if (Now() >= giveUpAt) return Lose("the server is silent");
    if (state == State::AwaitingWelcome && Now() >= joinAt) Join();
    // Set only for revision 3, where the client pings; in revision 4 the server does, and OnFrame
    // answers.
    if (pingAt && Now() >= *pingAt) {
        socket->Send(EngineIo::kPing);
        pingAt = Now() + pingInterval;
    }
}

void SocketIoClient::OnFrame(const std::string& frame) {
    if (state == State::Opening) {
        return frame.starts_with(EngineIo::kOpen) ? OnHandshake(frame.substr(1)) : Lose("no handshake");
    }
    if (frame == EngineIo::kClose) return Lose("the server closed the connection");
    if (frame == EngineIo::kPing) return socket->Send(EngineIo::kPong);
    // Needs no answer, as its arrival has already moved the deadline in OnPolled.
    if (frame == EngineIo::kPong) return;

    std::optional<SocketIoPacket> packet = SocketIoPacket::Parse(frame);
    if (!packet) return Log::Warning("A malformed socket frame of {} bytes was dropped", frame.size());
    OnPacket(std::move(*packet));
}

void SocketIoClient::OnHandshake(std::string_view text) {
    const Json handshake = ParseJson(text).value_or(Json());
    pingInterval = std::chrono::milliseconds(JsonField<int>(handshake, "pingInterval").value_or(0));
    pingTimeout = std::chrono::milliseconds(JsonField<int>(handshake, "pingTimeout").value_or(0));
    // Missing numbers read as 0 and end here too. A zero interval would make the connection count
    // as silent at once or ping at every poll.
    if (pingInterval <= TimeSpan::zero() || pingTimeout <= TimeSpan::zero())
        return Lose("a malformed handshake");

    // Revision 4 waits to be asked. Revision 3 does not, and asked all the same it connects us twice and
    // sends everything twice. Only revision 4 names "maxPayload", though its early servers do not.
    if (handshake.contains("maxPayload")) return Join();
    state = State::AwaitingWelcome;
    // If the server sends its welcome sooner, OnConnect leaves this state and the request to join
    // is never sent.
    joinAt = Now() + kWelcomeWait;
}

void SocketIoClient::Join() {
    state = State::Joining;
    socket->Send(SocketIoPacket{PacketType::Connect}.Frame());
}

void SocketIoClient::OnPacket(SocketIoPacket packet) {
    switch (packet.type) {
        case PacketType::Connect: return OnConnect(packet.data);
        case PacketType::Disconnect: return Lose("dismissed by the server", Retry::No);
        case PacketType::Event: return OnEvent(std::move(packet.data));
        case PacketType::Ack: return OnAcknowledgement(*packet.id, packet.data);
        case PacketType::Error: return OnServerError(packet.data);
    }
}

void SocketIoClient::OnConnect(const Json& data) {
    // A repeated welcome must not raise `connected` again.
    if (IsConnected()) return;
    state = State::Connected;
    // The next loss starts again with the full number of attempts and the shortest delay.
    retries = 0;
    giveUpAt = Now() + pingInterval + pingTimeout;
    const bool isRevision3 = data.is_null();
    if (isRevision3) pingAt = Now() + pingInterval;
    // Comes last, because a handler may destroy the client.
    connected();
}

void SocketIoClient::OnEvent(Json data) {
    // Relies on a non-empty array whose first element is the event's name. Events without a
    // handler, or before the welcome, are dropped.
    const auto found = handlers.find(data.front().get<std::string>());
    if (!IsConnected() || found == handlers.end()) return;
    // Copied before `data` is moved: ["move", 3, 4] gives the arguments [3, 4], and the handler
    // gets both arrays.
    Json arguments(data.begin() + 1, data.end());
    found->second({std::move(data), std::move(arguments)});
}

void SocketIoClient::OnAcknowledgement(std::int64_t id, const Json& data) {
    // Taken out of the map before the call, so a handler runs at most once and may emit again. An
    // unknown or repeated id is ignored.
    if (const auto waiting = acknowledgements.extract(id)) waiting.mapped()({data, data});
}

void SocketIoClient::OnServerError(const Json& data) {
    // Another attempt would bring the same query and get the same refusal.
    if (!IsConnected()) DropSocket(Retry::No);
    failed({SocketError::Code::Server, ErrorDetails(data)});
}

void SocketIoClient::Lose(std::string reason, Retry retry) {
    // Must be read before DropSocket changes the state. It decides between `disconnected`, for a
    // connection that had stood, and `failed`, for an attempt that never got there.
    const bool wasConnected = IsConnected();
    DropSocket(retry);
    if (!wasConnected) return failed({SocketError::Code::Connection, std::move(reason)});
    Log::Info("The socket disconnected: {}", reason);
    disconnected();
}

void SocketIoClient::DropSocket(Retry retry) {
    socket.reset();
    // Their answers could only have come over the old socket, so these handlers are never called.
    acknowledgements.clear();
    pingAt.reset();
    state = State::Ended;
    if (retry == Retry::Yes && retries < options.reconnectionAttempts) {
        state = State::AwaitingRetry;
        retryAt = Now() + NextRetryDelay();
    }
}

// Doubles with each retry and counts it, which DropSocket's limit relies on. With a delay of 1 s
// and a factor of 0.5, the third retry waits 4 s times 0.5 to 1.5, so 2 to 6 s. The maximum is
// applied after the spread and is never exceeded.
TimeSpan SocketIoClient::NextRetryDelay() {
    const double spread = 1 + jitter.Between(-options.randomizationFactor, options.randomizationFactor);
    const double seconds = std::ldexp(TotalSeconds(options.reconnectionDelay), retries++) * spread;
    return std::min(FromSeconds(seconds), options.reconnectionDelayMax);
}

}  // namespace Tarvelo
