// What a player feels, measured on the software renderer at 1920 x 1080: memory over many matches, the
// time of a frame, of opening a screen and of switching games, how soon the focus follows a key, and how
// soon the first frame shows. Each command prints one JSON object; tools/bench/run sets them beside their
// targets. Build it optimised.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <fstream>
#include <iostream>

#include "engine/base/CommandLine.h"
#include "engine/base/Strings.h"
#include "engine/qt/QuickDisplay.h"
#include "engine/qt/WindowInput.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/Guessers.h"
#include "tools/bench/Reports.h"
#include "tools/bench/Rooms.h"
#include "tools/bench/Tables.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"

namespace Tarvelo {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Round(double value, int digits = 2) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

// From /proc/self/status, in MB.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("No {} in /proc/self/status", field));
}

QuickDisplay& TheDisplay() { return static_cast<QuickDisplay&>(Service<Display>()); }

// The game's window shown, as a player's is, and drawn only when asked: its own requests to draw, which
// the offscreen platform would answer at some later turn of the event loop, are dropped, so that no frame
// is drawn where it is not measured. There is one at a time.
class ShownWindow final : public QObject {
public:
    ShownWindow() {
        if (current) throw std::logic_error("The window is shown already");
        window.installEventFilter(this);
        connect(
            &window, &QQuickWindow::afterRendering, this, [this] { ++framesDrawn; }, Qt::DirectConnection);
        window.show();
        // The window is exposed, and drawn whole once, when the platform's event arrives.
        QCoreApplication::processEvents();
        if (!window.isExposed()) throw std::runtime_error("The window was not exposed");
        current = this;
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;
    ~ShownWindow() override {
        window.removeEventFilter(this);
        current = nullptr;
    }

    static ShownWindow& Current() {
        if (!current) throw std::logic_error("No window is shown");
        return *current;
    }

    // Has the software renderer bring up to date what changed in the window, in place, and returns the
    // time it took.
    std::chrono::nanoseconds Draw() {
        QEvent request(QEvent::UpdateRequest);
        const int drawnBefore = framesDrawn;
        isDrawing = true;
        const auto start = Clock::now();
        QCoreApplication::sendEvent(&window, &request);
        const std::chrono::nanoseconds spent = Clock::now() - start;
        isDrawing = false;
        if (framesDrawn == drawnBefore) throw std::runtime_error("The window drew nothing");
        return spent;
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest && !isDrawing;
    }

    static inline ShownWindow* current = nullptr;
    QQuickWindow& window = TheDisplay().Window();
    bool isDrawing = false;
    int framesDrawn = 0;
};

// Draws the frame as the player's window would and returns the time it took. With `picture`, the frame
// is copied into it too, which a player's window never does; that copy of the whole window is not timed.
std::chrono::nanoseconds Draw(QImage* picture = nullptr) {
    const std::chrono::nanoseconds spent = ShownWindow::Current().Draw();
    if (picture) {
        *picture = TheDisplay().Window().grabWindow();
        if (picture->isNull()) throw std::runtime_error("The frame could not be drawn");
    }
    return spent;
}

// The application at its Ludo main menu, by default with the stand-in server in the same process, its
// window shown there and drawn.
struct RunningGame {
    explicit RunningGame(std::string server = "embedded") : server(std::move(server)) {
        driver.ReachMainMenu();
        shown.emplace();
    }

    std::string server;
    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path(), .seed = 1, .server = server, .settings = {}}};
    std::optional<ShownWindow> shown;
};

void SwitchTo(Driver& driver, Games game) {
    Root().TransitToGame(game);
    if (!driver.WaitUntil([&] { return !Root().isSceneLoading && Screens().currState == MainMenuState(); }))
        throw std::runtime_error("The game did not switch");
    driver.Wait(0.5);
}

void ToMainMenu(Driver& driver) {
    if (Screens().currState == MainMenuState()) return;
    driver.WaitUntil([] { return !Screens().isInTransition; });
    OpenScreen(MainMenuState());
    driver.WaitUntil([] { return Screens().currState == MainMenuState() && !Screens().isInTransition; });
}

std::span<const std::string_view> ScreenNames(Games game) {
    return game == Games::SNL ? std::span<const std::string_view>(UIState::names) : UiScreenState::names;
}

// A match against the computer, started by the remote from the main menu.
void StartMatch(Driver& driver, Games game) {
    ToMainMenu(driver);
    if (game == Games::LUDO) {
        for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) driver.Press(button);
    } else {
        driver.Press("BtnComputerMode");
    }
    driver.Wait(3);
}

void LeaveMatch(Driver& driver, Games game) {
    if (game == Games::LUDO) {
        if (auto* ui = InGameUIManager::GetInstance()) ui->ExitToMenu();
    } else if (const auto* scene = GameControllerSNL::GetInstance()) {
        scene->inGameUi().ExitToMenu(false);
    }
    driver.Wait(1);
    ToMainMenu(driver);
}

void PlayMatch(Driver& driver, Games game) {
    StartMatch(driver, game);
    driver.Play();
    LeaveMatch(driver, game);
}

// Every screen of both games, and every screen of both matches, each shown for a second. Returns how
// many of them showed.
int Tour(Driver& driver) {
    int shown = 0;
    for (const Games game : {Games::LUDO, Games::SNL}) {
        SwitchTo(driver, game);
        for (std::size_t state = 0; state < ScreenNames(game).size(); ++state) {
            if (ScreenNames(game)[state].empty()) continue;
            ToMainMenu(driver);
            OpenScreen(static_cast<int>(state));
            driver.Wait(1);
            shown += Screens().IsStateOn(static_cast<int>(state));
        }
        const std::vector<std::string> inMatch =
            game == Games::LUDO ? Ludo::MatchScreens() : SNL::MatchScreens();
        const std::string play = game == Games::LUDO ? "PLAY" : "Game";
        StartMatch(driver, game);
        for (const std::string& screen : inMatch) {
            if (driver.MatchState() != play) {
                LeaveMatch(driver, game);
                StartMatch(driver, game);
            }
            (game == Games::LUDO ? Ludo::OpenMatchScreen : SNL::OpenMatchScreen)(screen);
            driver.Wait(1);
            shown += driver.MatchState() == screen;
            if (driver.MatchState() != "NONE")
                (game == Games::LUDO ? Ludo::OpenMatchScreen : SNL::OpenMatchScreen)(play);
            driver.Wait(0.5);
        }
        LeaveMatch(driver, game);
    }
    SwitchTo(driver, Games::LUDO);
    return shown;
}

// Without a network, since the stand-in server would otherwise share the process.
Json Memory(int moreMatches) {
    RunningGame running("none");
    Driver& driver = running.driver;
    const double atMenu = StatusMegabytes("VmRSS");
    // Every frame of a screen is much alike, so a few a second show what drawing needs; in a match, one.
    // A frame that shows another scene, screen or state of a match is drawn too, as the player's window
    // would draw it: what the last one showed goes only once a frame is drawn without it.
    int drawEvery = 6;
    std::tuple<Games, bool, int, std::string> shows;
    driver.afterFrame = [&](std::chrono::nanoseconds) {
        const auto showsNow =
            std::tuple(Root().currGameType, Root().isSceneLoading, Screens().currState, driver.MatchState());
        const bool isNew = std::exchange(shows, showsNow) != showsNow;
        if (isNew || Service<Scheduler>().FrameCount() % drawEvery == 0) Draw();
    };
    const int shown = Tour(driver);
    drawEvery = Scheduler::kFramesPerSecond;
    for (const Games game : {Games::LUDO, Games::SNL}) {
        SwitchTo(driver, game);
        PlayMatch(driver, game);
    }
    const double afterTour = StatusMegabytes("VmHWM");
    const double residentAfterTour = StatusMegabytes("VmRSS");
    Json resident = Json::array();
    for (int match = 0; match < moreMatches; ++match) {
        const Games game = match % 2 == 0 ? Games::LUDO : Games::SNL;
        if (Root().currGameType != game) SwitchTo(driver, game);
        PlayMatch(driver, game);
        if ((match + 1) % 10 == 0) resident.push_back(Round(StatusMegabytes("VmRSS"), 1));
    }
    std::size_t screens = Ludo::MatchScreens().size() + SNL::MatchScreens().size();
    for (const Games game : {Games::LUDO, Games::SNL})
        screens +=
            std::ranges::count_if(ScreenNames(game), [](std::string_view name) { return !name.empty(); });
    return {{"screensShown", shown},
            {"screens", screens},
            {"residentAtMenuMB", Round(atMenu, 1)},
            {"peakAfterTourMB", Round(afterTour, 1)},
            {"residentAfterTourMB", Round(residentAfterTour, 1)},
            {"peakAfterMoreMB", Round(StatusMegabytes("VmHWM"), 1)},
            {"residentAfterMoreMB", Round(StatusMegabytes("VmRSS"), 1)},
            {"residentEveryTenMatches", resident},
            {"moreMatches", moreMatches},
            {"errors", driver.Errors()}};
}

// A match as its players see it: the logic of every frame, and the drawing of every frame of its first
// minutes. Ludo with six seats against the computer, whose whole match takes some forty minutes of play;
// Snakes and Ladders with four people, the most it seats, whose match is shorter.
Json Frames(Games game, int drawnMinutes) {
    const auto drawnFrames = static_cast<std::size_t>(drawnMinutes) * 60 * Scheduler::kFramesPerSecond;
    RunningGame running;
    Driver& driver = running.driver;
    if (game == Games::SNL) {
        SwitchTo(driver, Games::SNL);
        for (const char* button : {"BtnLocalMultiplayerMode", "p4", "BtnPlay"}) driver.Press(button);
        if (!driver.WaitUntil([] { return SNL::MatchState() == "Game"; }))
            throw std::runtime_error("The match did not start");
    }
    std::vector<double> logic;
    std::vector<double> whole;
    driver.afterFrame = [&](std::chrono::nanoseconds spent) {
        logic.push_back(Milliseconds(spent));
        if (whole.size() < drawnFrames) whole.push_back(Milliseconds(spent + Draw()));
    };
    if (game == Games::LUDO) Ludo::StartMatch(Ludo::DescribeMatch(GameMode::computer, 6));
    driver.Play();
    driver.afterFrame = nullptr;
    LeaveMatch(driver, game);
    return {{"game", NameOf(game)},
            {"frames", logic.size()},
            {"drawnFrames", whole.size()},
            {"logicMedianMs", Round(Percentile(logic, 0.5), 3)},
            {"logicP99Ms", Round(Percentile(logic, 0.99), 3)},
            {"logicMaxMs", Round(Percentile(logic, 1), 3)},
            {"wholeMedianMs", Round(Percentile(whole, 0.5), 3)},
            {"wholeP99Ms", Round(Percentile(whole, 0.99), 3)},
            {"wholeMaxMs", Round(Percentile(whole, 1), 3)},
            {"errors", driver.Errors()}};
}

// From the request to the end of the first frame that shows the new screen: its logic and its drawing.
// Frames shorter than a 60th of a second count as one, since the display waits for its beat.
struct Opening {
    double firstFrameMs = 0;
    double slowestFrameMs = 0;
    // Where the first of them went: the request itself, then the logic and the drawing of its frames.
    double requestMs = 0;
    double logicMs = 0;
    double drawingMs = 0;
};

// Runs `request` and then frames until `isDone`, drawing each; what it took.
Opening Measure(Driver& driver, const std::function<void()>& request, const std::function<bool()>& isDone,
                bool countsWholeFrames) {
    constexpr double kBeatMs = 1000.0 / Scheduler::kFramesPerSecond;
    Opening opening;
    double elapsed = 0;
    bool isShown = false;
    driver.afterFrame = [&](std::chrono::nanoseconds spent) {
        const std::chrono::nanoseconds drawing = Draw();
        const double frame = Milliseconds(spent + drawing);
        opening.slowestFrameMs = std::max(opening.slowestFrameMs, frame);
        if (isShown) return;
        opening.logicMs += Milliseconds(spent);
        opening.drawingMs += Milliseconds(drawing);
        elapsed += countsWholeFrames ? std::max(frame, kBeatMs) : frame;
        if (isDone()) {
            isShown = true;
            opening.firstFrameMs = elapsed;
        }
    };
    const auto start = Clock::now();
    request();
    elapsed = opening.requestMs = Milliseconds(Clock::now() - start);
    driver.WaitUntil([&] { return isShown; }, 10);
    driver.Wait(0.5);
    driver.afterFrame = nullptr;
    if (!isShown) throw std::runtime_error("It never showed");
    return opening;
}

Json Openings() {
    RunningGame running;
    Driver& driver = running.driver;
    Json openings = Json::object();
    std::string slowest;
    double slowestMs = 0;
    for (const Games game : {Games::LUDO, Games::SNL}) {
        SwitchTo(driver, game);
        for (std::size_t state = 0; state < ScreenNames(game).size(); ++state) {
            const auto name = fmt::format("{} {}", NameOf(game), ScreenNames(game)[state]);
            if (ScreenNames(game)[state].empty() || static_cast<int>(state) == MainMenuState()) continue;
            ToMainMenu(driver);
            // The menu is on display already when a player opens something from it.
            Draw();
            const Opening opening = Measure(
                driver, [&] { OpenScreen(static_cast<int>(state)); },
                [&] { return Screens().IsStateOn(static_cast<int>(state)); }, false);
            openings[name] = {Round(opening.firstFrameMs, 1), Round(opening.slowestFrameMs, 1),
                              Round(opening.requestMs, 1), Round(opening.logicMs, 1),
                              Round(opening.drawingMs, 1)};
            if (opening.firstFrameMs > slowestMs) {
                slowestMs = opening.firstFrameMs;
                slowest = name;
            }
        }
    }
    ToMainMenu(driver);
    Json switches = Json::array();
    for (int round = 0; round < 3; ++round) {
        for (const Games game : {Games::LUDO, Games::SNL}) {
            if (Root().currGameType == game) continue;
            const Opening opening = Measure(
                driver, [&] { Root().TransitToGame(game); },
                [&] { return !Root().isSceneLoading && Screens().currState == MainMenuState(); }, true);
            switches.push_back({{"to", NameOf(game)}, {"ms", Round(opening.firstFrameMs, 1)}});
        }
    }
    double slowestSwitch = 0;
    for (const Json& change : switches) slowestSwitch = std::max(slowestSwitch, change["ms"].get<double>());
    return {
        {"slowestScreen", slowest}, {"slowestScreenMs", Round(slowestMs, 1)}, {"openings", openings},
        {"switches", switches},     {"slowestSwitchMs", slowestSwitch},       {"errors", driver.Errors()}};
}

// Keys sent to the window as a remote's would be: how many frames pass before the focus has moved, and
// whether the frame drawn then shows it.
Json Focus() {
    RunningGame running;
    Driver& driver = running.driver;
    const WindowInput input(TheDisplay());
    Json journeys = Json::array();
    int mostFrames = 0;
    int shownInDrawing = 0;
    int keys = 0;
    const auto tryKeys = [&](const std::string& where, std::initializer_list<Qt::Key> sequence) {
        for (const Qt::Key key : sequence) {
            QImage before;
            Draw(&before);
            const Selectable* focus = Service<Selection>().Current();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&TheDisplay().Window(), &press);
            int frames = 0;
            while (Service<Selection>().Current() == focus && frames < 10) {
                driver.Step();
                ++frames;
            }
            QImage after;
            Draw(&after);
            ++keys;
            shownInDrawing += after != before;
            mostFrames = std::max(mostFrames, frames);
            journeys.push_back({{"screen", where}, {"frames", frames}});
            driver.Wait(0.3);
        }
    };
    tryKeys("LUDO MainMenu", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down});
    OpenScreen(UiScreenState::SettingsScreen);
    driver.Wait(1);
    tryKeys("LUDO SettingsScreen", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
    ToMainMenu(driver);
    SwitchTo(driver, Games::SNL);
    tryKeys("SNL MainMenu", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up});
    return {{"keys", keys},
            {"mostFrames", mostFrames},
            {"shownInNextDrawing", shownInDrawing},
            {"journeys", journeys},
            {"errors", driver.Errors()}};
}

// Starts `program`, with `environment` (NAME=VALUE) beside this one's, and reads the instant of its first
// frame from its output.
double FirstFrameMs(const std::string& program, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment = {}) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    for (const std::string& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        throw std::runtime_error("Cannot start " + program);
    }
    std::string output;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, read);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The first line; a frame or two more may follow before the program has quit.
    const std::optional<long long> shownAt = ParseNumber<long long>(output.substr(0, output.find('\n')));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !shownAt)
        throw std::runtime_error(fmt::format("{} failed: {}", program, output));
    return Milliseconds(Clock::time_point(std::chrono::nanoseconds(*shownAt)) - start);
}

// The game picks its renderer itself; the bare window is given the same one, `renderer`.
Json Startup(const std::string& game, const std::string& bare, int runs, const std::string& renderer) {
    std::vector<double> games;
    std::vector<double> bares;
    std::vector<std::string> bareEnvironment;
    if (renderer == "software") bareEnvironment.push_back("QT_QUICK_BACKEND=software");
    for (int run = -1; run < runs; ++run) {
        const TempFolder folder;
        const double gameMs = FirstFrameMs(game, {"--data-dir", folder.Path().string()});
        const double bareMs = FirstFrameMs(bare, {}, bareEnvironment);
        // The first round only warms the caches.
        if (run < 0) continue;
        games.push_back(gameMs);
        bares.push_back(bareMs);
    }
    return {{"renderer", renderer},
            {"gameMedianMs", Round(Percentile(games, 0.5), 1)},
            {"bareMedianMs", Round(Percentile(bares, 0.5), 1)},
            {"gameRuns", games},
            {"bareRuns", bares}};
}

constexpr const char* kUsage = R"(Measures Brimvale as a player feels it. Each command prints one JSON line.

Usage: brimvale-figures COMMAND
  memory [MATCHES]      peak memory after a tour of every screen and a match of each game, and after
                        MATCHES (50) more
  frames [MINUTES] [GAME]
                        logic per frame in a match of GAME (LUDO, or SNL), and drawing too in its
                        first MINUTES (10)
  screens               the first opening of every screen, and switching games; each opening as
                        [to its first frame, slowest frame, request, logic, drawing] in ms
  focus                 frames from a key to the moved focus
  startup GAME BARE [N] [RENDERER]
                        time to the first frame of the program GAME and of the program BARE, N (9)
                        times; BARE draws with RENDERER (opengl, or software), which should be the one
                        that GAME picks
  tables URL [N] [SEATS] N (200) full tables of SEATS (4) at the stand-in server at URL, whose players
                        chat: the time from a message to its arrival at the others
  rooms URL [N]         N (200) private rooms made one after another by one guest at the server at URL
  guesses URL [SECONDS] wrong room codes sent by one guest for SECONDS (60): how many were looked up
  guessers URL [PER_MINUTE] [ADDRESSES] [GUESTS]
                        wrong room codes, PER_MINUTE (10000) in all, from GUESTS (5) guests at each of
                        ADDRESSES (8) addresses of loopback, until standard input ends
  reports URL           what a hostile guest's reports of offline play get from the stand-in server at URL
)";

void Run(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto number = [&](std::size_t index, int fallback) {
        return words.size() > index ? ParseNumber<int>(words[index]).value() : fallback;
    };
    const std::string command = words.empty() ? "" : words[0];
    Json figures;
    const std::string gameName = words.size() > 2 ? words[2] : "LUDO";
    if (command == "memory") {
        figures = Memory(number(1, 50));
    } else if (command == "frames" && (gameName == "LUDO" || gameName == "SNL")) {
        figures = Frames(gameName == "SNL" ? Games::SNL : Games::LUDO, number(1, 10));
    } else if (command == "screens") {
        figures = Openings();
    } else if (command == "focus") {
        figures = Focus();
    } else if (command == "tables" && words.size() >= 2) {
        figures = MeasureTables(words[1], number(2, 200), number(3, 4), 20);
    } else if (command == "rooms" && words.size() >= 2) {
        figures = MeasureRoomCreation(words[1], number(2, 200));
    } else if (command == "guesses" && words.size() >= 2) {
        figures = MeasureWrongCodes(words[1], number(2, 60));
    } else if (command == "guessers" && words.size() >= 2) {
        figures = GuessAsACrowd(words[1], number(2, 10'000), number(3, 8), number(4, 5));
    } else if (command == "reports" && words.size() >= 2) {
        figures = MeasureReports(words[1]);
    } else if (command == "startup" && words.size() >= 3) {
        figures = Startup(words[1], words[2], number(3, 9), words.size() > 4 ? words[4] : "opengl");
    } else {
        fmt::print(stderr, "{}", kUsage);
        std::exit(2);
    }
    std::cout << JsonText(figures) << std::endl;
}

}  // namespace
}  // namespace Tarvelo

int main(int argc, char** argv) try { Tarvelo::Run(argc, argv); } catch (const std::exception& failure) {
    fmt::print(stderr, "brimvale-figures: {}\n", failure.what());
    return 1;
}
