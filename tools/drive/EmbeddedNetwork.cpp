#include "tools/drive/EmbeddedNetwork.h"

#include <algorithm>

namespace Tarvelo {

// One request, shared by the network and the game's transfer. It is over once `endsAt` has come;
// if `response` is empty then, the request has failed.
struct EmbeddedNetwork::Exchange {
    HttpRequest request;
    std::optional<HttpResponse> response;
    DateTime endsAt = DateTime::max();
};

// One WebSocket, shared by its two ends.
struct EmbeddedNetwork::Line {
    struct Frame {
        std::string text;
        DateTime arrivesAt;
        // The connection drops as soon as the server has it, before anything more reaches the game.
        bool isLastHeard = false;
        // The second of a doubled frame, which the game did not send.
        bool isCopy = false;
    };

    // A socket keeps order: nothing overtakes what went before it.
    static void Queue(std::deque<Frame>& queue, std::string text, DateTime arrivesAt,
                      bool isLastHeard = false, bool isCopy = false) {
        // A frame delayed by 6 seconds at second 0 arrives at 6; one queued behind it at second 1
        // without a delay is moved from 1 to 6 as well.
        if (!queue.empty()) arrivesAt = std::max(arrivesAt, queue.back().arrivesAt);
        queue.push_back({std::move(text), arrivesAt, isLastHeard, isCopy});
    }

    std::string url;
    // Empty until the server has accepted the socket. What the game sends before that waits in
    // `sent`.
    std::optional<StandIn::SocketHub::ConnectionId> id;
    // When the server accepts it, once the fault plan has said.
    std::optional<DateTime> opensAt;
    // What the game has sent and the network has not yet taken.
    std::vector<std::string> sent;
    std::deque<Frame> toServer;
    std::deque<Frame> toGame;
    // A frame was lost at this moment, and the connection with it.
    std::optional<DateTime> cutAt;
    // Each end sets its own flag when it is destroyed. The network also sets `hasServerLeft`
    // itself when it refuses, drops or cuts the line.
    bool hasGameLeft = false;
    bool hasServerLeft = false;
};

class EmbeddedNetwork::Transfer final : public HttpTransfer {
public:
    Transfer(const Clock& clock, std::shared_ptr<Exchange> exchange)
        : clock(clock), exchange(std::move(exchange)) {}
    bool IsOver() const override { return clock.UtcNow() >= exchange->endsAt; }
    std::optional<HttpResponse> TakeResponse() override { return std::move(exchange->response); }

private:
    const Clock& clock;
    std::shared_ptr<Exchange> exchange;
};

class EmbeddedNetwork::GameEnd final : public WebSocket {
public:
    GameEnd(const Clock& clock, std::shared_ptr<Line> line) : clock(clock), line(std::move(line)) {}
    // Marks the line and no more; the next Carry tells the server.
    ~GameEnd() override { line->hasGameLeft = true; }

    void Send(std::string_view message) override { line->sent.emplace_back(message); }
    // What has already been queued for the game can still be read after the server has left, so
    // the socket counts as closed only when that is used up.
    bool IsClosed() const override { return line->hasServerLeft && line->toGame.empty(); }

    std::optional<std::string> Receive() override {
        // Looking at the front frame is enough, since Queue keeps arrival times in order.
        if (line->toGame.empty() || clock.UtcNow() < line->toGame.front().arrivesAt) return std::nullopt;
        std::string text = std::move(line->toGame.front().text);
        line->toGame.pop_front();
        return text;
    }

private:
    const Clock& clock;
    std::shared_ptr<Line> line;
};

class EmbeddedNetwork::ServerEnd final : public StandIn::Peer {
public:
    ServerEnd(EmbeddedNetwork& network, std::shared_ptr<Line> line)
        : network(network), line(std::move(line)) {}
    ~ServerEnd() override { line->hasServerLeft = true; }

    // Runs while the server is at work, and settles the frame's fate at once. After a cut has been
    // set, further frames vanish without asking the plan.
    void Send(std::string_view frame) override {
        if (line->cutAt) return;
        const Fate fate = network.faults.Decide(FaultRule::ToGame, frame);
        const DateTime arrivesAt = network.ArrivalTime() + fate.delay;
        if (fate.isLost) {
            // The cut waits for the frames queued before it. With the last of them due at second
            // 15, a frame lost at second 11 cuts the line at 15, not 11.
            line->cutAt =
                line->toGame.empty() ? arrivesAt : std::max(arrivesAt, line->toGame.back().arrivesAt);
            return;
        }
        // `value()` relies on Decide, which clears `isGarbled` for a frame to the game that has no
        // payload to garble.
        std::string text = fate.isGarbled ? GarbledFrame(frame).value() : std::string(frame);
        if (fate.isDoubled) Line::Queue(line->toGame, text, arrivesAt);
        Line::Queue(line->toGame, std::move(text), arrivesAt);
    }

private:
    EmbeddedNetwork& network;
    std::shared_ptr<Line> line;
};

EmbeddedNetwork::EmbeddedNetwork(StandIn::Environment environment) : environment(std::move(environment)) {
    StartServer();
}

// Keeps a plain pointer, so the host must outlive this network. `server` stays empty here, and
// StartServer and StopServer do nothing.
EmbeddedNetwork::EmbeddedNetwork(EmbeddedNetwork& host) : environment(host.environment), host(&host) {}

EmbeddedNetwork::~EmbeddedNetwork() = default;

void EmbeddedNetwork::StopServer() {
    if (host || !server) return;
    // Comes before the reset, because closing the connections needs the live server.
    DropConnections();
    // The next server must not repeat this one's draws.
    environment.random = server->random;
    server.reset();
}

void EmbeddedNetwork::StartServer() {
    if (!host && !server) server.emplace(environment);
}

// Unplugging does not touch replies that are already settled and merely delayed: they still
// arrive.
void EmbeddedNetwork::SetReachable(bool reachable) {
    isReachable = reachable;
    if (!reachable) DropConnections();
}

void EmbeddedNetwork::DropConnections() {
    // The list is emptied before the server is told, so whatever Close sets off finds no lines
    // here. Unlike in Cut, frames on their way to the game are discarded, and its socket is closed
    // at once.
    for (const auto& line : std::exchange(lines, {})) {
        if (line->id && Live()) Live()->sockets.Close(*line->id);
        line->hasServerLeft = true;
        line->toGame.clear();
    }
}

// Bypasses the fault plan, but still waits for SetDelay and for the frames queued earlier.
void EmbeddedNetwork::InjectFrame(std::string_view frame) {
    for (const auto& line : lines) {
        if (line->id) Line::Queue(line->toGame, std::string(frame), ArrivalTime());
    }
}

std::vector<HttpRequest> EmbeddedNetwork::RequestsTo(std::string_view text) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found), [&](const HttpRequest& request) {
        return request.url.find(text) != std::string::npos;
    });
    return found;
}

// The request stays in `unanswered` until the next Pump, so the server handles it even if the game
// lets go of the transfer first.
std::unique_ptr<HttpTransfer> EmbeddedNetwork::Fetch(const HttpRequest& request) {
    requests.push_back(request);
    unanswered.push_back(std::make_shared<Exchange>(Exchange{request}));
    held.push_back(unanswered.back());
    return std::make_unique<Transfer>(environment.clock, unanswered.back());
}

std::unique_ptr<WebSocket> EmbeddedNetwork::OpenWebSocket(const std::string& url) {
    socketUrls.push_back(url);
    lines.push_back(std::make_shared<Line>(Line{url}));
    return std::make_unique<GameEnd>(environment.clock, lines.back());
}

// The order of the steps matters in a seeded plan, since drops, acts and fates all draw from one
// sequence: moving a step, or setting `stranger`, changes what later messages meet.
void EmbeddedNetwork::Pump() {
    const DateTime now = environment.clock.UtcNow();
    if (faults.DropsNow(now)) DropConnections();
    if (stranger && IsServing()) {
        if (const std::optional<StrangerAct> act = faults.StrangerActsNow(now)) stranger(*act);
    }
    // Taken out first, so that a request made by a callback during this loop waits for the next
    // Pump.
    for (const auto& exchange : std::exchange(unanswered, {})) Settle(*exchange);
    for (const auto& line : lines) Carry(line);
    if (!host && server) server->Tick();
    // The game's end shares ownership of its line, so it can still read the frames left in it.
    std::erase_if(lines, [](const auto& line) { return line->hasServerLeft; });
}

bool EmbeddedNetwork::IsQuiet() const {
    // An exchange counts until the game releases its transfer, even when the reply has arrived.
    std::erase_if(held, [](const std::weak_ptr<Exchange>& exchange) { return exchange.expired(); });
    if (!held.empty()) return false;
    return std::ranges::none_of(lines, [](const std::shared_ptr<Line>& line) {
        return (!line->id && !line->hasServerLeft) || !line->sent.empty() || !line->toServer.empty() ||
               !line->toGame.empty();
    });
}

bool EmbeddedNetwork::Carries(StandIn::SocketHub::ConnectionId id) const {
    return std::ranges::any_of(lines, [&](const std::shared_ptr<Line>& line) { return line->id == id; });
}

bool EmbeddedNetwork::ReachesServer(const std::string& url) const {
    const auto hostOf = [](const std::string& text) { return ParseUrl(text).value_or(Url{}).host; };
    return isReachable && IsServing() && hostOf(url) == hostOf(environment.settings.Get("server.url"));
}

// Uses up one of `repliesToLose` only when there is a response to lose; a request that reaches
// nobody leaves the count alone.
std::optional<HttpResponse> EmbeddedNetwork::Answer(const HttpRequest& request, int handling) {
    std::optional<HttpResponse> response = intercept && isReachable ? intercept(request) : std::nullopt;
    if (!response && ReachesServer(request.url)) {
        const auto handle = [&] { response = Live()->routes.Handle(request); };
        serving ? serving(request, handling, handle) : handle();
    }
    if (!response || repliesToLose == 0) return response;
    --repliesToLose;
    return std::nullopt;
}

void EmbeddedNetwork::Settle(Exchange& exchange) {
    const Fate fate = faults.Decide(FaultRule::Request, exchange.request.url);
    if (fate.isRefused) {
        // The 503 needs a reachable server; otherwise the request fails without a response.
        if (ReachesServer(exchange.request.url)) exchange.response = HttpResponse{503, "Service Unavailable"};
    } else {
        exchange.response = Answer(exchange.request);
        // The second answer replaces the first. If the first handling gave none, there is no
        // second.
        if (fate.isDoubled && exchange.response) exchange.response = Answer(exchange.request, 2);
        if (fate.isLost) exchange.response.reset();
        if (fate.isGarbled && exchange.response) exchange.response->body = "garbled";
    }
    if (answered) answered(exchange.request, exchange.response);
    // The work is done by now; a delay holds back just the outcome, failures included. With
    // SetDelay at 2 seconds and a fate of 6, the request ends 8 seconds from now.
    exchange.endsAt = ArrivalTime() + fate.delay;
}

void EmbeddedNetwork::Carry(const std::shared_ptr<Line>& line) {
    if (!line->id) {
        // Checked on each poll until the socket opens, so a slow opening fails if the server goes
        // out of reach meanwhile.
        if (line->hasGameLeft || !ReachesServer(line->url)) {
            line->hasServerLeft = true;
            return;
        }
        if (!Opens(*line)) return;
        line->id = Live()->sockets.Open(line->url, std::make_unique<ServerEnd>(*this, line));
    }
    const DateTime now = environment.clock.UtcNow();
    for (std::string& frame : std::exchange(line->sent, {})) {
        // The rest of the batch has already left `sent`, so stopping here loses it with the
        // connection.
        if (line->cutAt) break;
        const Fate fate = faults.Decide(FaultRule::ToServer, frame);
        if (fate.isRefused) {
            // A refused frame does not reach the server, whereas a lost one is heard before the
            // cut.
            line->cutAt = now;
            break;
        }
        const std::string copy = fate.isDoubled ? frame : std::string();
        Line::Queue(line->toServer, std::move(frame), now + fate.delay, fate.isLost);
        if (fate.isDoubled) Line::Queue(line->toServer, copy, now + fate.delay, false, true);
    }
    while (!line->toServer.empty() && line->toServer.front().arrivesAt <= now && !line->cutAt) {
        Line::Frame frame = std::move(line->toServer.front());
        line->toServer.pop_front();
        // Cut first, so that whatever the server answers is lost with the connection.
        if (frame.isLastHeard) line->cutAt = now;
        Live()->sockets.Receive(*line->id, frame.text);
        if (!frame.isCopy) sentFrames.push_back(std::move(frame.text));
    }
    // A cut set by ServerEnd may lie in the future; until then the line stays open to the game but
    // takes nothing more to the server.
    if (line->cutAt && now >= *line->cutAt) return Cut(*line);
    // Comes last, so that frames sent just before the game left are still handed over, unless they
    // were delayed.
    if (line->hasGameLeft) Live()->sockets.Close(*line->id);
}

// Asks the plan once whether and when the server accepts the line.
bool EmbeddedNetwork::Opens(Line& line) {
    const DateTime now = environment.clock.UtcNow();
    if (!line.opensAt) {
        const Fate fate = faults.Decide(FaultRule::Connect, line.url);
        // For an opening, a loss and a refusal come to the same: the line ends without the server
        // hearing of it.
        if (fate.isRefused || fate.isLost) {
            line.hasServerLeft = true;
            return false;
        }
        line.opensAt = now + fate.delay;
    }
    return now >= *line.opensAt;
}

// The connection ends as if the frame that was lost had taken it down: what came before still arrives.
void EmbeddedNetwork::Cut(Line& line) {
    if (line.id && Live()) Live()->sockets.Close(*line.id);
    // Delayed frames to the server are dropped, while `toGame` is kept so that the game reads it
    // to the end before IsClosed turns true.
    line.toServer.clear();
    line.hasServerLeft = true;
}

}  // namespace Tarvelo
