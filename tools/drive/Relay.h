// Several copies of the game at one table of the embedded server, each in a process of its own, in step with
// the server on one virtual clock.
//
// Why processes: a run of the game is one per process (its services, the instances of its controllers and
// its static events are the process's own), so two games cannot share one. Why not real sockets: time would
// then be real, a match would take minutes, and the faults of the line could not be made at chosen moments.
// So the process that holds the server also holds the clock, and each game's network is a RelayedTransport
// that hands what the game sends to that process at each frame and waits for what arrives. Each frame of
// every game is one frame of the server: the games run their frames side by side, and the server carries
// what they sent between frames, through an EmbeddedNetwork of each game's own, with its own faults.
//
// Along the same pipes go commands to each game and their answers: the game carries one out over as many
// of its frames as it takes, and answers in the frame in which it is done.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/net/Transport.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {

// The game's end: what the Network of a game sees. Frames come in on `input` and go out on `output`.
class RelayedTransport final : public Transport {
public:
    RelayedTransport(VirtualClock& clock, int input, int output);
    ~RelayedTransport() override;

    // As the server's end says: whether the device is on the network.
    bool IsReachable() const override { return isReachable; }
    std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override;
    // Sends what the game has sent since the last frame and waits for what has come since.
    void Pump() override;

    // The command that came and is not yet taken.
    std::optional<Json> TakeCommand() { return std::exchange(command, std::nullopt); }
    // Goes with the next frame.
    void Answer(Json answer) { answers.push_back(std::move(answer)); }
    // When the other end has said goodbye or gone.
    bool IsOver() const { return isOver; }

private:
    struct Exchange;
    struct Line;
    class Transfer;
    class Socket;

    VirtualClock& clock;
    int input;
    int output;
    std::string buffered;
    int nextId = 0;
    std::map<int, std::weak_ptr<Exchange>> exchanges;
    std::map<int, std::weak_ptr<Line>> sockets;
    Json outgoing;
    std::vector<Json> answers;
    std::optional<Json> command;
    bool isOver = false;
    bool isReachable = true;
};

// The server's end of one game: its process, and the network between it and the server.
class RelayedGame {
public:
    // The game is started with `program` (brimvale-drive), its data in `folder`; its log goes to `log`.
    RelayedGame(std::filesystem::path program, std::filesystem::path folder, std::uint64_t seed,
                EmbeddedNetwork& server, std::filesystem::path log);
    ~RelayedGame();
    RelayedGame(const RelayedGame&) = delete;
    RelayedGame& operator=(const RelayedGame&) = delete;

    // Its clock starts at `now`, as the device's clock would show it.
    void Start(DateTime now);
    // At once and without a word, as the system kills an app: its sockets are left to drop.
    void Kill();
    bool IsRunning() const { return pid > 0; }

    // This game's line to the server, for its faults.
    EmbeddedNetwork& Wire() { return wire; }

    // One frame: first what the game sent is handed to its wire; then, once the server has been pumped,
    // what has arrived goes back with the time of the next frame.
    void Collect();
    void Deliver(DateTime next);

    // Goes with the next frame; an answer comes some frames later.
    void Command(Json command);
    std::optional<Json> TakeAnswer();
    bool IsBusy() const { return isBusy; }

private:
    void Write(const Json& message);
    Json Read();
    void Forget();

    std::filesystem::path program;
    std::filesystem::path folder;
    std::uint64_t seed;
    std::filesystem::path log;
    EmbeddedNetwork wire;
    pid_t pid = -1;
    int toGame = -1;
    int fromGame = -1;
    std::string buffered;
    std::map<int, std::unique_ptr<HttpTransfer>> transfers;
    std::map<int, std::unique_ptr<WebSocket>> sockets;
    std::optional<Json> command;
    std::optional<Json> answer;
    bool isBusy = false;
};

}  // namespace Tarvelo
