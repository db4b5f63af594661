/*
 * Carries a game's network traffic between two processes over a pair of pipes, one line of JSON
 * each way per frame. In the game, RelayedTransport gathers requests and socket messages, and Pump
 * sends them, blocks for the reply and applies it, the clock's new time included. On the server's
 * side, RelayedGame runs the game as a child process: Collect passes its frame on to the embedded
 * network, and Deliver sends back what has come of it. The two take strict turns, the game writing
 * first, so each Deliver needs a Collect before it. Requests and sockets are matched across the
 * pipe by numbers that the game gives out.
 */
#include "tools/drive/Relay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <deque>

#include "engine/base/Crypto.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

namespace {

// Each message is one line of JSON. Bodies and frames go as Base64, since a picture is no text.
void WriteLine(int fd, const Json& message) {
    const std::string text = JsonText(message) + "\n";
    // A pipe may take only part of a long frame, so writing goes on where the last call stopped. A
    // call interrupted by a signal is made again.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error("the other end of the relay has gone");
        written += static_cast<std::size_t>(count);
    }
}

// A type of its own, so that RelayedGame::Read can tell a silent game, which it must kill, from
// one that has ended.
struct TimedOut : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nothing when the other end has gone; throws TimedOut when it has said nothing for `patience` of real time.
std::optional<Json> ReadLine(int fd, std::string& buffered,
                             std::optional<std::chrono::milliseconds> patience = std::nullopt) {
    for (;;) {
        // The buffer is searched before anything is read, as one read may bring more than a line.
        // What follows the first line break stays for the next call, so a descriptor must always
        // come with the same buffer.
        if (const std::size_t end = buffered.find('\n'); end != std::string::npos) {
            std::optional<Json> message = ParseJson(buffered.substr(0, end));
            // Removed before the message is checked, so a bad line is not met again.
            buffered.erase(0, end + 1);
            if (!message) throw std::runtime_error("the relay sent no JSON");
            return message;
        }
        if (patience) {
            pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
            // The patience starts afresh with each wait: it limits the silence between two pieces,
            // not the time for a whole message.
            const int ready = poll(&waiting, 1, static_cast<int>(patience->count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) throw TimedOut("the other end of the relay says nothing");
        }
        char chunk[1 << 16];
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        // A failed read counts as the end too, and a line begun but not finished is given up.
        if (count <= 0) return std::nullopt;
        buffered.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string Encoded(std::string_view bytes) { return Crypto::ToBase64(bytes); }

std::string Decoded(const Json& text) {
    const auto bytes = Crypto::FromBase64(text.get<std::string>());
    if (!bytes) throw std::runtime_error("the relay sent no Base64");
    return {bytes->begin(), bytes->end()};
}

Json HeadersJson(const HttpHeaders& headers) {
    // A list of pairs, not an object, keeps the order of the headers and names that occur twice.
    Json list = Json::array();
    for (const auto& [name, value] : headers) list.push_back({name, value});
    return list;
}

HttpHeaders HeadersOf(const Json& list) {
    HttpHeaders headers;
    for (const Json& pair : list)
        headers.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
    return headers;
}

// A bare count, which Pump turns back into a time; both ends must count in the same unit.
std::int64_t Ticks(DateTime time) { return time.time_since_epoch().count(); }

Json EmptyFrame() {
    // All four lists are there even when empty, because Collect reads them with at(), which throws
    // for a missing key.
    return {
        {"fetch", Json::array()}, {"open", Json::array()}, {"send", Json::array()}, {"leave", Json::array()}};
}

}  // namespace

// The game's end.

struct RelayedTransport::Exchange {
    bool isOver = false;
    // Still empty when the exchange is over means that the request failed without an answer.
    std::optional<HttpResponse> response;
};

struct RelayedTransport::Line {
    // The socket owns the line and the relay only watches it, so a dropped socket lets Pump clear
    // its entry.
    std::deque<std::string> inbox;
    bool isClosed = false;
};

class RelayedTransport::Transfer final : public HttpTransfer {
public:
    explicit Transfer(std::shared_ptr<Exchange> exchange) : exchange(std::move(exchange)) {}
    bool IsOver() const override { return exchange->isOver; }
    std::optional<HttpResponse> TakeResponse() override { return std::move(exchange->response); }

private:
    std::shared_ptr<Exchange> exchange;
};

class RelayedTransport::Socket final : public WebSocket {
public:
    Socket(RelayedTransport& relay, int id, std::shared_ptr<Line> line)
        : relay(relay), id(id), line(std::move(line)) {}
    ~Socket() override {
        // The other end has already removed a socket that it reported closed, so only an open one
        // is announced. The relay is held by reference and must outlive its sockets.
        if (!line->isClosed) relay.outgoing["leave"].push_back(id);
    }

    void Send(std::string_view message) override {
        if (!line->isClosed) relay.outgoing["send"].push_back({id, Encoded(message)});
    }
    std::optional<std::string> Receive() override {
        if (line->inbox.empty()) return std::nullopt;
        std::string message = std::move(line->inbox.front());
        line->inbox.pop_front();
        return message;
    }
    // Messages that came before the closing are handed out first: with two waiting, the socket
    // counts as open until both are received.
    bool IsClosed() const override { return line->isClosed && line->inbox.empty(); }

private:
    RelayedTransport& relay;
    int id;
    std::shared_ptr<Line> line;
};

RelayedTransport::RelayedTransport(VirtualClock& clock, int input, int output)
    : clock(clock), input(input), output(output), outgoing(EmptyFrame()) {}

RelayedTransport::~RelayedTransport() = default;

std::unique_ptr<HttpTransfer> RelayedTransport::Fetch(const HttpRequest& request) {
    // Requests and sockets share one counter, so no number stands for both.
    const int id = ++nextId;
    auto exchange = std::make_shared<Exchange>();
    exchanges[id] = exchange;
    // Only queued here, and sent by the next Pump. The method goes as its enum number, which both
    // ends must read alike.
    outgoing["fetch"].push_back({{"id", id},
                                 {"method", static_cast<int>(request.method)},
                                 {"url", request.url},
                                 {"headers", HeadersJson(request.headers)},
                                 {"body", Encoded(request.body)}});
    return std::make_unique<Transfer>(exchange);
}

std::unique_ptr<WebSocket> RelayedTransport::OpenWebSocket(const std::string& url) {
    const int id = ++nextId;
    auto line = std::make_shared<Line>();
    sockets[id] = line;
    outgoing["open"].push_back({{"id", id}, {"url", url}});
    // Usable at once: what is sent before the next Pump travels in the same frame as the opening,
    // which Collect handles first.
    return std::make_unique<Socket>(*this, id, line);
}

void RelayedTransport::Pump() {
    if (isOver) return;
    Json frame = std::exchange(outgoing, EmptyFrame());
    frame["answers"] = std::exchange(answers, {});
    std::optional<Json> incoming;
    try {
        WriteLine(output, frame);
        incoming = ReadLine(input, buffered);
    } catch (const std::runtime_error&) {
        // A broken pipe or an unreadable line ends the relay just as a goodbye does.
        incoming.reset();
    }
    // Must return before the fields below are read: the goodbye holds only a time and the quit
    // mark, and at() would throw.
    if (!incoming || incoming->value("quit", false)) {
        isOver = true;
        return;
    }
    // The frame brings a point in time, but the clock takes a step: from 1000 to 1160 it advances
    // by 160. This comes first, so that the results below arrive at the frame's own time.
    clock.Advance(DateTime(TimeSpan(incoming->at("time").get<std::int64_t>())) - clock.UtcNow());
    isReachable = incoming->at("reachable").get<bool>();
    for (const Json& done : incoming->at("done")) {
        const auto found = exchanges.find(done.at("id").get<int>());
        if (found == exchanges.end()) continue;
        // Null when the caller has dropped the transfer; its answer is then ignored.
        if (const std::shared_ptr<Exchange> exchange = found->second.lock()) {
            exchange->isOver = true;
            if (done.contains("status"))
                exchange->response = HttpResponse{.status = done["status"].get<int>(),
                                                  .body = Decoded(done.at("body")),
                                                  .headers = HeadersOf(done.at("headers"))};
        }
        exchanges.erase(found);
    }
    // Messages go before closings, as one frame may hold a socket's last words and its end. The
    // other way round, the entry would be erased and the words lost.
    for (const Json& message : incoming->at("receive")) {
        const auto found = sockets.find(message.at(0).get<int>());
        if (found == sockets.end()) continue;
        if (const auto line = found->second.lock()) line->inbox.push_back(Decoded(message.at(1)));
    }
    for (const Json& id : incoming->at("closed")) {
        const auto found = sockets.find(id.get<int>());
        if (found == sockets.end()) continue;
        if (const auto line = found->second.lock()) line->isClosed = true;
        sockets.erase(found);
    }
    // Dropped transfers are forgotten on this side only. The request still runs at the server's
    // end, and its late answer finds no entry and is skipped.
    std::erase_if(exchanges, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(sockets, [](const auto& entry) { return entry.second.expired(); });
    // A frame without a command leaves the earlier one in place.
    if (incoming->contains("command")) command = incoming->at("command");
}

// The server's end.

RelayedGame::RelayedGame(std::filesystem::path program, std::filesystem::path folder, std::uint64_t seed,
                         EmbeddedNetwork& server, std::filesystem::path log)
    : program(std::move(program)), folder(std::move(folder)), seed(seed), log(std::move(log)), wire(server) {}

RelayedGame::~RelayedGame() {
    if (!IsRunning()) return;
    // A last frame that says goodbye, so that the game quits as a player would.
    try {
        // The game writes its frame before it listens, so that frame is taken first.
        Collect();
        Write({{"time", 0}, {"quit", true}});
    } catch (const std::runtime_error&) {
    }
    close(toGame);
    close(fromGame);
    waitpid(pid, nullptr, 0);
}

void RelayedGame::Start(DateTime now) {
    // The clock of the driver goes on from the time that it finds in the folder.
    std::filesystem::create_directories(folder);
    DataFolder(folder).Write("drive.clock", IsoDateText(now));
    // `down` leads to the game and `up` back from it; in each, 0 is the end to read and 1 the end
    // to write.
    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("no pipe for a game");
    const std::string seedText = std::to_string(seed);
    // Nothing that allocates may run between fork and exec in a process with threads.
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
    for (char** entry = environ; *entry; ++entry) {
        // An inherited setting is left out, so that the one above is the only one.
        if (!std::string_view(*entry).starts_with("QT_QPA_PLATFORM=")) environment.emplace_back(*entry);
    }
    std::vector<char*> environmentPointers;
    // The pointers are taken once the list is complete: a vector that grows moves its strings, and
    // earlier pointers would dangle.
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    const std::string folderText = folder.string();
    std::array<const char*, 7> arguments{program.c_str(), "--relay",        "--data-dir", folderText.c_str(),
                                         "--seed",        seedText.c_str(), nullptr};
    // A write to a game that has just been killed must fail, not end this process.
    signal(SIGPIPE, SIG_IGN);
    pid = fork();
    if (pid == 0) {
        dup2(down[0], STDIN_FILENO);
        dup2(up[1], STDOUT_FILENO);
        const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // If the log cannot be opened, the game's errors go where this process writes its own.
        if (logFile >= 0) dup2(logFile, STDERR_FILENO);
        // After the copies to standard input and output the originals must go. A game holding the
        // write end of its own input would never see it end.
        for (const int end : {down[0], down[1], up[0], up[1]}) close(end);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
        execve(program.c_str(), const_cast<char* const*>(arguments.data()), environmentPointers.data());
        // Reached only if execve failed. Unlike exit, it does not run the exit handlers and flush
        // the buffers copied from the parent, which meets the failure as an end of file in Read.
        _exit(127);
    }
    close(down[0]);
    // While this process held the write end itself, a game that ended would look merely silent,
    // and Read would wait out its whole patience.
    close(up[1]);
    toGame = down[1];
    fromGame = up[0];
    // Half a line from an earlier process would spoil the first frame of this one.
    buffered.clear();
    isBusy = false;
    answer.reset();
    command.reset();
}

void RelayedGame::Kill() {
    if (!IsRunning()) return;
    // Gives the game no chance to save or say goodbye. The data folder is left as it is, so Start
    // can carry on from it.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(toGame);
    close(fromGame);
    pid = -1;
    Forget();
}

void RelayedGame::Forget() {
    // The sockets' ends on the device are gone; the server hears of it on the next pump.
    transfers.clear();
    sockets.clear();
    // No answer will come from a process that is gone. One that was already collected stays until
    // it is taken or the next Start.
    isBusy = false;
    command.reset();
}

void RelayedGame::Write(const Json& message) { WriteLine(toGame, message); }

Json RelayedGame::Read() {
    // A frame takes some milliseconds, a start some seconds; a game that says nothing for longer is stuck.
    constexpr std::chrono::minutes kPatience{2};
    std::optional<Json> message;
    bool isStuck = false;
    try {
        message = ReadLine(fromGame, buffered, kPatience);
    } catch (const TimedOut&) {
        isStuck = true;
        // The code below waits for the process to end, which a stuck one would never do by itself.
        kill(pid, SIGKILL);
    }
    if (!message) {
        const pid_t gone = pid;
        waitpid(pid, nullptr, 0);
        pid = -1;
        close(toGame);
        close(fromGame);
        // Everything is put back before the throw, so the caller may catch it and start the game
        // again.
        Forget();
        throw std::runtime_error(
            fmt::format("the game of process {} {}", gone,
                        isStuck ? "stopped answering, and was killed" : "ended by itself"));
    }
    return *message;
}

void RelayedGame::Collect() {
    if (!IsRunning()) return;
    const Json frame = Read();
    for (const Json& fetch : frame.at("fetch")) {
        transfers[fetch.at("id").get<int>()] =
            wire.Fetch({.method = static_cast<HttpMethod>(fetch.at("method").get<int>()),
                        .url = fetch.at("url").get<std::string>(),
                        .headers = HeadersOf(fetch.at("headers")),
                        .body = Decoded(fetch.at("body"))});
    }
    for (const Json& open : frame.at("open"))
        sockets[open.at("id").get<int>()] = wire.OpenWebSocket(open.at("url").get<std::string>());
    // Comes after the openings, since a socket may be opened and written to in one frame, and
    // before the leavings, so that last messages still go out.
    for (const Json& message : frame.at("send")) {
        const auto socket = sockets.find(message.at(0).get<int>());
        if (socket != sockets.end()) socket->second->Send(Decoded(message.at(1)));
    }
    for (const Json& id : frame.at("leave")) sockets.erase(id.get<int>());
    for (const Json& given : frame.at("answers")) {
        // With several answers in a frame the last one stays.
        answer = given;
        isBusy = false;
    }
}

void RelayedGame::Deliver(DateTime next) {
    if (!IsRunning()) return;
    Json message = {{"time", Ticks(next)},
                    {"reachable", wire.IsReachable()},
                    {"done", Json::array()},
                    {"receive", Json::array()},
                    {"closed", Json::array()}};
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        if (!transfer->second->IsOver()) {
            ++transfer;
            continue;
        }
        // A request that failed is reported by its number alone; the missing status tells Pump so.
        Json done = {{"id", transfer->first}};
        if (std::optional<HttpResponse> response = transfer->second->TakeResponse()) {
            done["status"] = response->status;
            done["body"] = Encoded(response->body);
            done["headers"] = HeadersJson(response->headers);
        }
        message["done"].push_back(std::move(done));
        transfer = transfers.erase(transfer);
    }
    for (auto socket = sockets.begin(); socket != sockets.end();) {
        // All waiting messages are taken before the closing is looked at, because the socket is
        // erased with it.
        while (std::optional<std::string> text = socket->second->Receive())
            message["receive"].push_back({socket->first, Encoded(*text)});
        if (socket->second->IsClosed()) {
            message["closed"].push_back(socket->first);
            socket = sockets.erase(socket);
        } else {
            ++socket;
        }
    }
    // Cleared as it is sent, so the game gets it once.
    if (command) message["command"] = *std::exchange(command, std::nullopt);
    Write(message);
}

void RelayedGame::Command(Json given) {
    // Goes out with the next Deliver; a second command given before that replaces the first. The
    // game counts as busy until Collect finds an answer.
    command = std::move(given);
    isBusy = true;
}

// Hands each answer out once, and gives nothing until the next has been collected.
std::optional<Json> RelayedGame::TakeAnswer() { return std::exchange(answer, std::nullopt); }

}  // namespace Tarvelo
