#include "tools/drive/EmbeddedNetwork.h"

#include <algorithm>

namespace Tarvelo {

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
    };

    std::string url;
    std::optional<StandIn::SocketHub::ConnectionId> id;
    std::vector<std::string> toServer;
    std::deque<Frame> toGame;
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
    ~GameEnd() override { line->hasGameLeft = true; }

    void Send(std::string_view message) override { line->toServer.emplace_back(message); }
    bool IsClosed() const override { return line->hasServerLeft && line->toGame.empty(); }

    std::optional<std::string> Receive() override {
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
    ServerEnd(const EmbeddedNetwork& network, std::shared_ptr<Line> line)
        : network(network), line(std::move(line)) {}
    ~ServerEnd() override { line->hasServerLeft = true; }

    void Send(std::string_view frame) override {
        line->toGame.push_back({std::string(frame), network.ArrivalTime()});
    }

private:
    const EmbeddedNetwork& network;
    std::shared_ptr<Line> line;
};

EmbeddedNetwork::EmbeddedNetwork(StandIn::Environment environment) : environment(std::move(environment)) {
    StartServer();
}

EmbeddedNetwork::EmbeddedNetwork(EmbeddedNetwork& host) : environment(host.environment), host(&host) {}

EmbeddedNetwork::~EmbeddedNetwork() = default;

void EmbeddedNetwork::StopServer() {
    if (host || !server) return;
    DropConnections();
    // The next server must not repeat this one's draws.
    environment.random = server->random;
    server.reset();
}

void EmbeddedNetwork::StartServer() {
    if (!host && !server) server.emplace(environment);
}

void EmbeddedNetwork::SetReachable(bool reachable) {
    isReachable = reachable;
    if (!reachable) DropConnections();
}

void EmbeddedNetwork::DropConnections() {
    for (const auto& line : std::exchange(lines, {})) {
        if (line->id && Live()) Live()->sockets.Close(*line->id);
        line->hasServerLeft = true;
        line->toGame.clear();
    }
}

void EmbeddedNetwork::InjectFrame(std::string_view frame) {
    for (const auto& line : lines) {
        if (line->id) line->toGame.push_back({std::string(frame), ArrivalTime()});
    }
}

std::vector<HttpRequest> EmbeddedNetwork::RequestsTo(std::string_view text) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found), [&](const HttpRequest& request) {
        return request.url.find(text) != std::string::npos;
    });
    return found;
}

std::unique_ptr<HttpTransfer> EmbeddedNetwork::Fetch(const HttpRequest& request) {
    requests.push_back(request);
    unanswered.push_back(std::make_shared<Exchange>(Exchange{request}));
    return std::make_unique<Transfer>(environment.clock, unanswered.back());
}

std::unique_ptr<WebSocket> EmbeddedNetwork::OpenWebSocket(const std::string& url) {
    socketUrls.push_back(url);
    lines.push_back(std::make_shared<Line>(Line{url}));
    return std::make_unique<GameEnd>(environment.clock, lines.back());
}

void EmbeddedNetwork::Pump() {
    for (const auto& exchange : std::exchange(unanswered, {})) {
        exchange->response = Answer(exchange->request);
        exchange->endsAt = ArrivalTime();
    }
    for (const auto& line : lines) Carry(line);
    if (!host && server) server->Tick();
    std::erase_if(lines, [](const auto& line) { return line->hasServerLeft; });
}

bool EmbeddedNetwork::ReachesServer(const std::string& url) const {
    const auto hostOf = [](const std::string& text) { return ParseUrl(text).value_or(Url{}).host; };
    return isReachable && IsServing() && hostOf(url) == hostOf(environment.settings.Get("server.url"));
}

std::optional<HttpResponse> EmbeddedNetwork::Answer(const HttpRequest& request) {
    std::optional<HttpResponse> response = intercept && isReachable ? intercept(request) : std::nullopt;
    if (!response && ReachesServer(request.url)) response = Live()->routes.Handle(request);
    if (!response || repliesToLose == 0) return response;
    --repliesToLose;
    return std::nullopt;
}

void EmbeddedNetwork::Carry(const std::shared_ptr<Line>& line) {
    if (!line->id) {
        if (line->hasGameLeft || !ReachesServer(line->url)) {
            line->hasServerLeft = true;
            return;
        }
        line->id = Live()->sockets.Open(line->url, std::make_unique<ServerEnd>(*this, line));
    }
    for (std::string& frame : std::exchange(line->toServer, {})) {
        Live()->sockets.Receive(*line->id, frame);
        sentFrames.push_back(std::move(frame));
    }
    if (line->hasGameLeft) Live()->sockets.Close(*line->id);
}

}  // namespace Tarvelo
