// The game's one way to the outside: Service<Network>(). Replies and socket events are delivered inside
// Poll(), which the frame loop calls once a frame, and nowhere else; all timing follows the given clock.
//
//     HttpRequest request{HttpMethod::Post, url, {{"authorization", "Bearer " + token}}};
//     request.SetForm({{"data", payload}});
//     Service<Network>().Send(request, {this, &Screen::OnReply});
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/DateTime.h"
#include "engine/core/Event.h"
#include "engine/net/Transport.h"

namespace Tarvelo {

enum class HttpRequestState { Finished, Error, TimedOut };

const char* NameOf(HttpRequestState state);

struct HttpReply {
    HttpRequestState state = HttpRequestState::Error;
    std::optional<HttpResponse> response;  // Present exactly when the request finished.
};

class Network {
public:
    enum class RequestId : std::uint64_t { None };
    static constexpr TimeSpan kRequestTimeout = std::chrono::seconds(30);

    // Raised at the end of each Poll(), for the protocols that run on a WebSocket.
    Event<> polled;

    Network(const Clock& clock, std::shared_ptr<Transport> transport);

    // Whether the device has any network, not whether a server answers.
    bool IsReachable() const { return transport->IsReachable(); }

    // `onReply` is called once, by a later Poll(), unless the request is aborted. An address that is not
    // http or https ends in an error. Headers that frame the body are the transport's and are ignored.
    RequestId Send(HttpRequest request, Callback<const HttpReply&> onReply = {});
    // Has no effect on a request that is over.
    void Abort(RequestId id) { requests.erase(id); }

    // `url` is ws or wss; with any other the socket is closed from the start.
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url);

    void Poll();
    // Time since the start, as of the last Poll(). It does not run backwards when the clock is set back.
    TimeSpan Elapsed() const { return elapsed; }
    DateTime LastPoll() const { return lastPoll; }

private:
    struct Request {
        std::unique_ptr<HttpTransfer> transfer;
        Callback<const HttpReply&> onReply;
        TimeSpan deadline;
    };

    void DeliverIfOver(RequestId id);

    const Clock& clock;
    std::shared_ptr<Transport> transport;
    std::map<RequestId, Request> requests;
    std::uint64_t requestCount = 0;
    DateTime lastPoll;
    TimeSpan elapsed{};
};

}  // namespace Tarvelo
