// Presses random remote keys on the real application, as a restless player would, and checks as it goes
// that nothing breaks: no error line is logged, a screen that has settled shows a visible focus, and
// from time to time, and at the end, that the remote can still find its way back to a main menu.
//
// A run is fixed by its options: the same seed, profile and server give the same keys and the same
// game, so a fault is replayed by running the same options again. The actions are kept as the headless
// driver's commands, and a fault shows the last of them.
#pragma once

#include "tools/drive/Driver.h"

namespace Tarvelo {

struct MonkeyRun {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    // "embedded" or "none".
    std::string server = "embedded";
    // A returning player: the first start is made, the game quit and started again a day later.
    bool isReturning = false;
    int keys = 1000;
    // On average, the keys between two walks back to a main menu.
    int keysBetweenWalksHome = 400;
    // Real seconds after which no more keys are pressed, the walk home still made; 0 for no limit.
    double mostSeconds = 0;
    // With the embedded server, a network that misbehaves as the plan of this seed says, other players who
    // act on this one, and the invariants of Invariants.h checked after each step.
    std::optional<std::uint64_t> faults;
    // Hears every action, as a command of the headless driver: the run as a script that replays it.
    std::function<void(const std::string&)> record;
};

struct MonkeyReport {
    int keys = 0;
    int walksHome = 0;
    int restarts = 0;
    int textsTyped = 0;
    double gameSeconds = 0;
    // With faults: how often each invariant was checked, each fault injected, and each other player's act
    // carried out or skipped.
    std::map<std::string, long long> checks;
    std::map<std::string, long long> injected;
    std::map<std::string, long long> acts;
    // The names of the screens and match states seen, each once.
    std::set<std::string> screens;
    // Empty when all went well; else what went wrong, the seed and the last actions.
    std::string fault;
};

MonkeyReport RunMonkey(const MonkeyRun& run);

// Presses back, or where back does nothing a control that leads on, until a main menu of either game
// shows with nothing over it. Returns an empty text, or why it could not. `note` hears each action.
std::string WalkHome(Driver& driver, const std::function<void(const std::string&)>& note);

// True while a screen changes, a scene or the loading overlay is up: no focus is owed then.
bool IsBusy();
// The focused control, when it is usable, on the top screen and seen on the stage; else null.
const Selectable* VisibleFocus();
// The usable controls of the top screen that the direction keys may reach.
std::vector<Selectable*> NavigableControls();

}  // namespace Tarvelo
