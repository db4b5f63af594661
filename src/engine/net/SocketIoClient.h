// A socket.io connection to the default namespace, over WebSocket only. It starts connecting when it is
// made, speaks whichever of Engine.IO 3 and 4 the server does, and reconnects by itself after a drop or a
// failed attempt, but not after the server has refused or dismissed it.
//
// Everything is delivered inside Network::Poll(). Once closed or destroyed, which a handler may do too, it
// delivers nothing more, not even `disconnected`.
#pragma once

#include <map>

#include "engine/base/Random.h"
#include "engine/base/SocketIoPacket.h"
#include "engine/net/Network.h"

namespace Tarvelo {

struct SocketOptions {
    HttpForm query;  // Sent with each handshake.
    int reconnectionAttempts = 3;
    // Doubles with each attempt and is spread by the factor, but never exceeds the maximum.
    TimeSpan reconnectionDelay = std::chrono::seconds(5);
    TimeSpan reconnectionDelayMax = std::chrono::seconds(5);
    float randomizationFactor = 0.5f;
    TimeSpan timeout = std::chrono::seconds(20);
};

// An event or an acknowledgement.
struct SocketMessage {
    Json packet;     // An array: an event's name and arguments, or an acknowledgement's arguments alone.
    Json arguments;  // An array, which may be empty.
};

struct SocketError {
    enum class Code { Connection = 6, Server = 7 };

    Code code = Code::Connection;
    // For Code::Server the server's own details, such as {"type":"authentication_error"}, in either revision.
    std::string message;
};

const char* NameOf(SocketError::Code code);

class SocketIoClient final : public Object {
public:
    using Handler = Callback<const SocketMessage&>;

    Event<> connected;
    // Only ever follows `connected`.
    Event<> disconnected;
    // Each failed attempt, and each error packet of the server.
    Event<const SocketError&> failed;

    // `url` is the http or https address with its whole path: "http://host/v1/socket.io/".
    SocketIoClient(Network& network, std::string_view url, SocketOptions options = {});
    ~SocketIoClient() override { Close(); }

    bool IsConnected() const { return state == State::Connected; }
    // An attempt is under way: the socket is opening or being let in, and gives up by itself at the
    // time-out. Waiting for its own next attempt is not this.
    bool IsConnecting() const {
        return state == State::Opening || state == State::AwaitingWelcome || state == State::Joining;
    }
    void On(const std::string& eventName, Handler handler) { handlers[eventName].Add(std::move(handler)); }
    // False while not connected; nothing is queued. An acknowledgement still due at a drop never comes.
    bool Emit(std::string_view eventName, Json argument, Handler onAcknowledged = {});
    // Says goodbye to the server and ends for good.
    void Close();

private:
    enum class State { Opening, AwaitingWelcome, Joining, Connected, AwaitingRetry, Ended };
    enum class Retry { No, Yes };

    void Open();
    void OnPolled();
    void CheckTimers();
    void OnFrame(const std::string& frame);
    void OnHandshake(std::string_view text);
    void OnPacket(SocketIoPacket packet);
    void OnConnect(const Json& data);
    void OnEvent(Json data);
    void OnAcknowledgement(std::int64_t id, const Json& data);
    void OnServerError(const Json& data);
    void Join();
    void Lose(std::string reason, Retry retry = Retry::Yes);
    void DropSocket(Retry retry);
    TimeSpan NextRetryDelay();
    TimeSpan Now() const { return network.Elapsed(); }

    Network& network;
    const SocketOptions options;
    const std::string address;
    Random jitter;
    std::map<std::string, Event<const SocketMessage&>> handlers;
    std::map<std::int64_t, Handler> acknowledgements;
    std::int64_t nextPacketId = 0;

    std::unique_ptr<WebSocket> socket;
    State state = State::Opening;
    int retries = 0;
    TimeSpan retryAt{};
    TimeSpan joinAt{};
    TimeSpan giveUpAt{};
    TimeSpan pingInterval{};
    TimeSpan pingTimeout{};
    std::optional<TimeSpan> pingAt;  // In revision 3 the client pings; in 4 the server does.
};

}  // namespace Tarvelo
