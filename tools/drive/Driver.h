// Runs the real application, scenes and all, without a display, and works it by remote keys alone. The
// journey tests and brimvale-drive both use it. What cannot be done throws std::runtime_error.
#pragma once

#include "app/Application.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/ui/Input.h"

namespace Tarvelo {

enum class Games;

class EmbeddedNetwork;
class Strangers;
class Transport;

class Driver {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        // "embedded", "none", or an address. With an address sockets and time are real; otherwise the clock
        // is virtual and goes on, in the next run with this folder, from where it stopped.
        std::string server = "embedded";
        // With the embedded server, a network that misbehaves as the plan of this seed says.
        std::optional<std::uint64_t> faults;
        // Lines that override the built-in settings.
        std::string settings;
        // With "none", the network that the game sees instead of none, made anew for each run, given the
        // virtual clock.
        std::function<std::shared_ptr<Transport>(VirtualClock&)> transport;
    };

    explicit Driver(Options options);
    // Quits as a player would.
    ~Driver();

    // Quits, lets time pass and starts again from the boot scene. The embedded server keeps running.
    void Restart(TimeSpan away = {});
    // How many times the application has started, the first included.
    int Runs() const { return runs; }
    // From a start, through whatever a first run asks, to the Ludo main menu.
    void ReachMainMenu();
    // Takes by the remote the way out of one of those that come over a menu after a match or a start: an
    // advertisement, the level reached, a notice of the server, a leaderboard's prize, which is opened and
    // claimed. False when none shows.
    bool CloseMenuPopup();
    // From the main menu of one game to the other's, unless it is there already. False when that menu
    // never came.
    bool SwitchGame(Games game);

    void Step();
    void Wait(double seconds);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double timeOut = 30);

    // One press and release, which takes one frame.
    void Hit(Key key);
    // Walks the focus by direction keys to the control of the top screen whose path ends in `path`.
    void Focus(std::string_view path);
    void Focus(const Selectable& control);
    // Focuses, selects and waits half a second.
    void Press(std::string_view path);
    // Replaces the text of the open field and confirms.
    void Type(const std::string& text);
    // Plays the people's seats, choosing pawns at random, until a result screen shows, or until `rolls` dice
    // have been rolled. Returns the turns.
    Json Play(std::optional<int> rolls = {});
    void Shot(const std::filesystem::path& file);

    std::string Screen() const;
    std::string MatchState() const;
    // Outside a match's play, true; in play, only while a person's roll or move is awaited.
    bool AwaitsPlayer() const;
    std::string FocusPath() const;
    // By path, as shown.
    std::map<std::string, std::string> Texts() const;
    // Of the live label whose path ends in `path`; nothing when none shows.
    std::optional<std::string> TextAt(std::string_view path) const;
    // The paths of the labels whose text does not fit.
    std::vector<std::string> ClippedTexts() const;
    // Error lines logged since the driver was made.
    int Errors() const { return Log::ErrorCount() - earlierErrors; }
    Json State() const;

    // Throws unless the server is the embedded one.
    EmbeddedNetwork& Embedded() const;
    // The other players who act when the fault plan says; null without one.
    Strangers* Others() const { return strangers.get(); }

    // Called after each frame with the time that its logic took. Benchmarks draw and measure here.
    std::function<void(std::chrono::nanoseconds logic)> afterFrame;

private:
    bool IsRealTime() const { return options.server != "embedded" && options.server != "none"; }
    Settings MakeSettings() const;
    void Start();

    const Options options;
    const int earlierErrors = Log::ErrorCount();
    VirtualClock clock;
    std::shared_ptr<EmbeddedNetwork> embedded;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Strangers> strangers;
    std::chrono::steady_clock::time_point nextFrameAt;
    int runs = 0;
};

}  // namespace Tarvelo
