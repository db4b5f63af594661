// What the game costs a player's machine: it starts the game as brimvale does, in a window on the renderer
// that brimvale picks here and on the real clock, and measures the processor time of the whole process,
// all its threads, while the main menu waits for a key and while a match against the computer plays, in
// which it presses Select on the dice and on a pawn as a player would. Prints one JSON line: each share
// in percent of one core, and the frames drawn meanwhile.
//
// --renderer forces one, as brimvale's option does. The data folder should hold a player who has reached
// the main menu before, so that no first-start screen or popup comes between; tools/bench/run makes one
// with brimvale-drive.
#include <sys/resource.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <iostream>

#include "engine/base/CommandLine.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "shell/Shell.h"
#include "tools/bench/GameWindow.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

using Steady = std::chrono::steady_clock;

std::chrono::nanoseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](timeval t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

// The processor time and the frames over one stretch of real time.
class Stretch {
public:
    explicit Stretch(int framesSoFar) : framesAtStart(framesSoFar) {}

    Json Close(int framesSoFar) const {
        const double wall = std::chrono::duration<double>(Steady::now() - start).count();
        const double spent = std::chrono::duration<double>(ProcessorTime() - cpuAtStart).count();
        return {{"seconds", std::round(wall * 10) / 10},
                {"percentOfOneCore", std::round(1000 * spent / wall) / 10},
                {"framesPerSecond", std::round(10 * (framesSoFar - framesAtStart) / wall) / 10}};
    }

private:
    Steady::time_point start = Steady::now();
    std::chrono::nanoseconds cpuAtStart = ProcessorTime();
    int framesAtStart;
};

// The dice or a pawn that waits for the person's Select, as a player would move the focus to it.
Button* WaitingControl() {
    InGameController& match = Ludo::Match();
    const User* user = match.turnHandler->CurrentUser();
    if (user && user->diceHandler->AwaitsRoll()) return &user->panel->Dice();
    for (const Pawn* pawn : match.activePawns) {
        if (pawn->pawnAction->IsPickable()) return &pawn->pawnAction->GetButton();
    }
    return nullptr;
}

void PressSelect(QQuickWindow& window) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &key);
    }
}

void Run(const CommandLine& options) {
    const std::chrono::seconds measured(std::stoi(options.Value("--seconds").value_or("30")));
    constexpr std::chrono::seconds kSettle(5);
    constexpr std::chrono::milliseconds kThinking(600);

    Settings settings = DefaultSettings();
    if (const auto url = options.Value("--server")) settings.Set("server.url", *url);
    if (const auto renderer = options.Value("--renderer")) settings.Set("display.renderer", *renderer);
    const auto runtime = StartInAWindow(options.Value("--data-dir").value(), std::move(settings));
    QQuickWindow& window = GameWindow();
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });

    enum class Phase { Starting, AtMenu, InMatch } phase = Phase::Starting;
    Steady::time_point since = Steady::now();
    Steady::time_point lastPress = since;
    std::optional<Stretch> stretch;
    Json figures = Json::object();
    std::string failure;
    const auto fail = [&](std::string why) {
        failure = std::move(why);
        QCoreApplication::exit();
    };
    const auto isAtMenu = [] {
        return AppController::GetInstance() && Screens().currState == MainMenuState() &&
               !Screens().isInTransition;
    };
    Desktop::RunWindow([&] {
        runtime->Step();
        const Steady::time_point now = Steady::now();
        if (phase == Phase::Starting) {
            if (!isAtMenu()) since = now;
            if (now - since < kSettle) return;
            phase = Phase::AtMenu;
            const bool isSoftware =
                window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
            figures["renderer"] = isSoftware ? "software" : "opengl";
            stretch.emplace(frames);
            since = now;
        } else if (phase == Phase::AtMenu) {
            if (!isAtMenu()) return fail("The main menu was left while it waited");
            if (now - since < measured) return;
            figures["menu"] = stretch->Close(frames);
            Ludo::StartMatch(Ludo::DescribeMatch(GameMode::computer, 4));
            phase = Phase::InMatch;
            stretch.reset();
            since = now;
        } else {
            if (Ludo::MatchState() != "PLAY" && Ludo::MatchState() != "INGAME_START")
                return fail("The match left its play for " + Ludo::MatchState());
            if (Button* control = Ludo::MatchState() == "PLAY" ? WaitingControl() : nullptr;
                control && now - lastPress > kThinking) {
                control->Select();
                PressSelect(window);
                lastPress = now;
            }
            if (!stretch && now - since > kSettle) {
                stretch.emplace(frames);
                since = now;
            }
            if (stretch && now - since >= measured) {
                figures["match"] = stretch->Close(frames);
                QCoreApplication::exit();
            }
        }
    });
    if (!failure.empty()) throw std::runtime_error(failure);
    if (!figures.contains("match")) throw std::runtime_error("The game quit before the measurement ended");
    std::cout << JsonText(figures) << std::endl;
}

}  // namespace
}  // namespace Tarvelo

int main(int argc, char** argv) try {
    Tarvelo::Run({argc, argv, {}, {"--data-dir", "--server", "--seconds", "--renderer"}});
} catch (const std::exception& failure) {
    std::cerr << "brimvale-cpu: " << failure.what() << '\n';
    return 1;
}
