// How fast a headless Ludo match runs, and how well the computer plays. Build it optimised.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/qt/Desktop.h"
#include "engine/qt/Pictures.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

// The application at its main menu, without a network.
struct RunningGame {
    RunningGame() { driver.ReachMainMenu(); }

    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path(), .seed = 1, .server = "none", .settings = {}}};
};

// Whole matches of as many players as the argument, by remote keys, with every animation at its own pace.
void MatchSpeed(benchmark::State& state) {
    RunningGame running;
    const double start = Service<Scheduler>().Time();
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto match : state) {
        InGameController& game = Ludo::StartMatch(Ludo::DescribeMatch(GameMode::computer, state.range(0)));
        Ludo::Play(running.driver, ++seed);
        game.inGameUIManager->ExitToMenu();
    }
    state.counters["timesRealTime"] = {Service<Scheduler>().Time() - start, benchmark::Counter::kIsRate};
    if (running.driver.Errors() > 0) state.SkipWithError("Errors were logged");
}
BENCHMARK(MatchSpeed)->Arg(2)->Arg(4)->Arg(6)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void MoveAtRandom(const User& user, Random& random) {
    if (user.diceHandler->AwaitsRoll()) return user.diceHandler->OnClickDice();
    if (user.aiPawns.empty()) return;
    PawnAction& choice = *user.aiPawns[random.Range(0, static_cast<int>(user.aiPawns.size()))]->pawnAction;
    if (choice.IsPickable()) choice.OnClick();
}

// Matches of two against a person who rolls first and picks pawns at random.
void ComputerWinRate(benchmark::State& state) {
    RunningGame running;
    Service<Scheduler>().timeScale = 100;
    Random random(1);
    int wins = 0;
    for ([[maybe_unused]] auto match : state) {
        InGameController& game = Ludo::StartMatch(Ludo::DescribeMatch(GameMode::computer, 2));
        while (!IsResult(game.inGameUIManager->currState)) {
            MoveAtRandom(*game.activeUsers.front(), random);
            running.driver.Step();
        }
        wins += game.activeUsers.back()->winnerNumber == 1;
        game.inGameUIManager->ExitToMenu();
    }
    state.counters["percentWon"] = 100.0 * wins / state.iterations();
    if (running.driver.Errors() > 0) state.SkipWithError("Errors were logged");
}
BENCHMARK(ComputerWinRate)->Iterations(1000)->Unit(benchmark::kMillisecond);

// A sprite drawn afresh in the eight colours of the wheel's slices, as a screen's first frame does.
void PictureTints(benchmark::State& state) {
    Desktop::StartHeadless();
    const std::array tints{0xffffc53d, 0xfff15a7d, 0xff4fddf5, 0xfff7931e,
                           0xffb529fc, 0xff01a049, 0xff27aeff, 0xffec1c23};
    for ([[maybe_unused]] auto round : state) {
        Pictures pictures;
        for (const QRgb tint : tints)
            benchmark::DoNotOptimize(pictures.Render({"common/disc", {680, 680}, QColor::fromRgba(tint)}));
    }
}
BENCHMARK(PictureTints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvelo

BENCHMARK_MAIN();
