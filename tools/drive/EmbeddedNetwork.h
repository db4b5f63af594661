// A network with the stand-in server on it, in this process and on the game's clock. There are no sockets,
// but game and server exchange the same requests and frames as over real ones, one hop for each poll. Only
// the host of the setting "server.url" exists. It may outlive a run of the game, and serve several Networks.
// Several devices may share one server: each has a network of its own, with its own faults, and all but the
// first reach the first one's server. Each network's `faults` decide what befalls its messages.
#pragma once

#include <deque>

#include "engine/net/Transport.h"
#include "server/Server.h"
#include "tools/drive/FaultPlan.h"

namespace Tarvelo {

class EmbeddedNetwork final : public Transport {
public:
    // Starts the server.
    explicit EmbeddedNetwork(StandIn::Environment environment);
    // Another device's network to `host`'s server, on its clock. Only the host's Pump ticks the server.
    explicit EmbeddedNetwork(EmbeddedNetwork& host);
    ~EmbeddedNetwork() override;

    // Stopping is like a kill: connections drop and only the database remains.
    void StopServer();
    void StartServer();
    // Throws while it is stopped.
    StandIn::Server& Server() { return host ? host->Server() : server.value(); }
    bool IsServing() const { return host ? host->IsServing() : server.has_value(); }

    // Unplugs the device, or plugs it in again.
    void SetReachable(bool reachable);
    void DropConnections();
    // Holds back whatever the server sends from now on, replies and frames alike.
    void SetDelay(TimeSpan newDelay) { delay = newDelay; }
    // The next `count` requests are carried out, but end without a response.
    void LoseReplies(int count) { repliesToLose = count; }
    // Sends a raw frame down every open socket, as if from the server.
    void InjectFrame(std::string_view frame);
    // Sees each request first, for any host, and may answer in the server's place.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    // What befalls each request, frame and connection: nothing, until a test scripts it or a seed is given.
    FaultPlan faults;
    // Carries out what another player does to this device's player, when the plan says so.
    std::function<void(StrangerAct)> stranger;
    // Wraps each time the server handles a request: `handle` does the work, and `handling` is 2 for the
    // second of a doubled one. Lets a watcher see what each handling booked.
    std::function<void(const HttpRequest&, int handling, const std::function<void()>& handle)> serving;
    // Hears what the game is to get for each request once its fate has befallen it: nothing for a lost reply.
    std::function<void(const HttpRequest&, const std::optional<HttpResponse>&)> answered;
    // Nothing is on its way: no request awaits its reply, no frame is queued either way, no socket is
    // opening.
    bool IsQuiet() const;
    // Whether the server's connection `id` is one of this device's.
    bool Carries(StandIn::SocketHub::ConnectionId id) const;

    // All that the game has tried, oldest first, whether or not it got through. Tests may clear them.
    std::vector<HttpRequest> requests;
    std::vector<std::string> socketUrls;
    // The frames of the game's that reached the server, the copy of a doubled one aside.
    std::vector<std::string> sentFrames;
    // The requests whose address contains `text`.
    std::vector<HttpRequest> RequestsTo(std::string_view text) const;

    bool IsReachable() const override { return isReachable; }
    std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override;
    void Pump() override;

private:
    struct Exchange;
    struct Line;
    class Transfer;
    class GameEnd;
    class ServerEnd;

    bool ReachesServer(const std::string& url) const;
    std::optional<HttpResponse> Answer(const HttpRequest& request, int handling = 1);
    void Settle(Exchange& exchange);
    void Carry(const std::shared_ptr<Line>& line);
    bool Opens(Line& line);
    void Cut(Line& line);
    DateTime ArrivalTime() const { return environment.clock.UtcNow() + delay; }
    StandIn::Server* Live() { return host ? host->Live() : server ? &*server : nullptr; }

    StandIn::Environment environment;
    bool isReachable = true;
    TimeSpan delay{};
    int repliesToLose = 0;
    std::vector<std::shared_ptr<Exchange>> unanswered;
    // Every exchange whose transfer the game still holds.
    mutable std::vector<std::weak_ptr<Exchange>> held;
    std::vector<std::shared_ptr<Line>> lines;
    std::optional<StandIn::Server> server;
    EmbeddedNetwork* host = nullptr;
};

}  // namespace Tarvelo
