#include "tools/drive/Monkey.h"

#include <chrono>
#include <deque>
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/devices/Device.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "tools/drive/EmbeddedNetwork.h"
#include "tools/drive/Invariants.h"
#include "tools/drive/Strangers.h"

namespace Tarvelo {

namespace {

constexpr std::array kKeyNames{"up", "down", "left", "right", "select", "back"};
// Longer than any transition or reply of the stand-in server, but short of the timeouts that give up.
constexpr double kMostSecondsWithoutFocus = 3;
constexpr int kTailLength = 40;
constexpr int kMostStepsHome = 100;

// What players put into name and message fields.
constexpr std::array kTexts{
    "Asha",
    "",
    " ",
    "a",
    "Player 2",
    "राहुल शर्मा",
    "محمد",
    "Budi Santoso",
    "<b>bold</b> & \"quoted\"",
    "🙂🎲👍",
    "averyveryveryverylongnamethatgoesonandonandonandonandonandon",
    "12345678901234567890",
    "%s %d {0} {}",
    "'); DROP TABLE users; --",
    "     spaced     out     ",
};

// Screens whose back key leaves the game, or whose leaving the walk home must not try.
bool IsMainMenu(const std::string& screen) { return screen == "MainMenu"; }

// Where the state is a place a player stays in: the top screen, not the focus.
std::string Place(const Driver& driver) {
    return fmt::format("{}|{}|{}|{}", NameOf(Root().currGameType), driver.Screen(), driver.MatchState(),
                       Service<Selection>().TopScreen().Path());
}

std::string SafePlace(const Driver& driver) {
    return AppController::GetInstance() && Root().isAppInitialized ? Place(driver) : "Boot";
}

bool IsAtMainMenu(const Driver& driver) {
    if (!AppController::GetInstance() || !Root().isAppInitialized || IsBusy()) return false;
    if (!IsMainMenu(driver.Screen()) || driver.MatchState() != "NONE") return false;
    const Node& top = Service<Selection>().TopScreen();
    return top.Name() == "MainMenu";
}

// A wait of whole frames, as the driver's command that makes the same wait.
std::string WaitCommand(std::int64_t frames) {
    return fmt::format("wait {:.4f}", static_cast<double>(frames) / Scheduler::kFramesPerSecond);
}

// Waits until no screen changes, and notes the wait.
void Settle(Driver& driver, const std::function<void(const std::string&)>& note, double most = 5) {
    const std::int64_t before = Service<Scheduler>().FrameCount();
    driver.WaitUntil([] { return AppController::GetInstance() && !IsBusy(); }, most);
    if (const std::int64_t frames = Service<Scheduler>().FrameCount() - before; frames > 0)
        note(WaitCommand(frames));
}

// Names that players read as a way out, best first.
int Outwardness(const Selectable& control) {
    constexpr std::array kOutward{"Close", "Back", "No",   "Menu",     "Home", "Ok",    "OK",    "Exit",
                                  "Quit",  "Yes",  "Done", "Continue", "Skip", "Later", "Leave", "Cancel"};
    const std::string& name = control.GetNode().Name();
    for (std::size_t rank = 0; rank < kOutward.size(); ++rank) {
        if (name.find(kOutward[rank]) != std::string::npos) return static_cast<int>(rank);
    }
    return static_cast<int>(kOutward.size());
}

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run)
        : run(run),
          random(run.seed * 0x2545F4914F6CDD1D + 17),
          driver({run.dataFolder, run.seed, run.server, run.faults}) {
        if (run.faults) invariants.emplace(driver);
    }

    MonkeyReport Run();

private:
    void Note(const std::string& action) {
        if (run.record) run.record(action);
        tail.push_back(action);
        if (tail.size() > kTailLength) tail.pop_front();
    }
    void Key(Key key) {
        Note(fmt::format("key {}", kKeyNames.at(static_cast<std::size_t>(key))));
        driver.Hit(key);
        ++report.keys;
    }
    void Wait(int frames) {
        if (frames <= 0) return;
        Note(WaitCommand(frames));
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            if (!Check()) return;
        }
    }
    void Restart() {
        report.gameSeconds += Service<Scheduler>().RealTime();
        const int hours = random.Range(0, 3) * 12;
        Note(fmt::format("restart {}", hours * 3600));
        driver.Restart(std::chrono::hours(hours));
        ++report.restarts;
    }

    // The keys of the run, from the start to the last walk home.
    void Press();
    // One step of a restless player.
    void Act();
    // In frames.
    int PauseAfterKey();
    // Checks once a frame; false after a fault.
    bool Check();
    void Fail(const std::string& what);
    void WalkHomeOrFail();

    const MonkeyRun& run;
    Random random;
    Driver driver;
    std::optional<Invariants> invariants;
    MonkeyReport report;
    std::deque<std::string> tail;
    double unfocusedSince = -1;
};

MonkeyReport Monkey::Run() {
    // Whatever stops the run, as a start that ends elsewhere than at the menu, is a fault of the run: it is
    // reported with the seed and the last actions, as any other, and not left to end the program unreported.
    try {
        Press();
        report.gameSeconds += Service<Scheduler>().RealTime();
    } catch (const std::exception& failure) {
        if (report.fault.empty()) Fail(fmt::format("The run stopped: {}", failure.what()));
    }
    if (invariants) {
        report.checks = invariants->checks;
        report.injected = driver.Embedded().faults.injected;
        for (const auto& [act, count] : driver.Others()->done) report.acts[act] += count;
        for (const auto& [act, count] : driver.Others()->skipped) report.acts[act + " skipped"] += count;
    }
    return report;
}

void Monkey::Press() {
    Note("menu");
    driver.ReachMainMenu();
    if (run.isReturning) {
        Restart();
        Settle(driver, [this](const std::string& action) { Note(action); });
    }
    const auto began = std::chrono::steady_clock::now();
    const auto isOverTime = [&] {
        return run.mostSeconds > 0 &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >=
                   run.mostSeconds;
    };
    int nextWalk = random.Range(run.keysBetweenWalksHome / 2, run.keysBetweenWalksHome * 3 / 2);
    while (report.keys < run.keys && report.fault.empty() && !isOverTime()) {
        Act();
        if (report.fault.empty() && report.keys >= nextWalk) {
            WalkHomeOrFail();
            nextWalk =
                report.keys + random.Range(run.keysBetweenWalksHome / 2, run.keysBetweenWalksHome * 3 / 2);
        }
    }
    if (report.fault.empty()) WalkHomeOrFail();
}

void Monkey::Act() {
    if (Service<Device>().IsQuitting()) return Restart();
    report.screens.insert(driver.MatchState() == "NONE" ? driver.Screen()
                                                        : driver.Screen() + "/" + driver.MatchState());
    TextEntry& entry = Service<TextEntry>();
    if (entry.Field() && random.Value() < 0.3f) {
        const std::string text = kTexts.at(static_cast<std::size_t>(random.Range(0, kTexts.size())));
        Note(fmt::format("type {}", text));
        driver.Type(text);
        ++report.textsTyped;
    } else {
        // Mostly walking about; select often enough to go somewhere, back now and then.
        const float roll = random.Value();
        Key(roll < 0.6f ? static_cast<enum Key>(random.Range(0, 4)) : roll < 0.88f ? Key::Select : Key::Back);
    }
    if (Check()) Wait(PauseAfterKey());
    if (invariants && report.fault.empty()) {
        if (const std::string fault = invariants->CheckStep(SafePlace(driver)); !fault.empty()) Fail(fault);
    }
}

// Mostly the quick presses of someone who knows the way, sometimes a look at the screen, rarely a break.
int Monkey::PauseAfterKey() {
    const float roll = random.Value();
    const auto seconds = [this](float low, float high) {
        return static_cast<int>(std::lround(random.Between(low, high) * Scheduler::kFramesPerSecond));
    };
    if (roll < 0.6f) return random.Range(0, 6);
    if (roll < 0.93f) return seconds(0.1f, 0.8f);
    if (roll < 0.99f) return seconds(0.8f, 3);
    return seconds(3, 15);
}

bool Monkey::Check() {
    if (!report.fault.empty()) return false;
    if (driver.Errors() > 0) {
        Fail(fmt::format("{} error line(s) were logged", driver.Errors()));
        return false;
    }
    if (invariants) {
        if (const std::string fault = invariants->CheckFrame(SafePlace(driver)); !fault.empty()) {
            Fail(fault);
            return false;
        }
    }
    if (!AppController::GetInstance() || IsBusy() || Service<Device>().IsQuitting() ||
        !driver.AwaitsPlayer() || NavigableControls().empty() || VisibleFocus()) {
        unfocusedSince = -1;
        return true;
    }
    const double now = Service<Scheduler>().RealTime();
    if (unfocusedSince < 0) unfocusedSince = now;
    if (now - unfocusedSince < kMostSecondsWithoutFocus) return true;
    const Selectable* focus = Service<Selection>().Current();
    std::string controls;
    for (const Selectable* control : NavigableControls()) controls += "\n    " + control->GetNode().Path();
    Fail(fmt::format("{} shows no focus for {} s; the focus is {}, and the remote could reach:{}",
                     Place(driver), kMostSecondsWithoutFocus, focus ? focus->GetNode().Path() : "nowhere",
                     controls));
    return false;
}

void Monkey::Fail(const std::string& what) {
    std::string actions;
    for (const std::string& action : tail) actions += "    " + action + "\n";
    report.fault = fmt::format(
        "{}\n  at key {} of the run with seed {} ({} profile, server {}{}); the last actions:\n{}", what,
        report.keys, run.seed, run.isReturning ? "a returning" : "a fresh", run.server,
        run.faults ? fmt::format(", faults {}", *run.faults) : "", actions);
}

void Monkey::WalkHomeOrFail() {
    if (Service<Device>().IsQuitting()) Restart();
    Note("# the walk home");
    const std::string failure = WalkHome(driver, [this](const std::string& action) { Note(action); });
    ++report.walksHome;
    if (!failure.empty()) return Fail(failure);
    if (invariants) invariants->WayOutTaken();
    if (driver.Errors() > 0) Fail(fmt::format("{} error line(s) were logged", driver.Errors()));
}

}  // namespace

bool IsBusy() {
    const AppController& root = Root();
    return !root.isAppInitialized || root.isSceneLoading || Screens().isInTransition ||
           BackKey().IsLoadingScreenOn();
}

const Selectable* VisibleFocus() {
    const Selection& selection = Service<Selection>();
    const Selectable* focus = selection.Current();
    if (!focus || !focus->IsUsable() || !focus->GetNode().IsWithin(selection.TopScreen())) return nullptr;
    const Rect bounds = focus->GetNode().WorldBounds();
    constexpr Vec2 kHalfStage{960, 540};
    if (bounds.max.x <= -kHalfStage.x || bounds.min.x >= kHalfStage.x || bounds.max.y <= -kHalfStage.y ||
        bounds.min.y >= kHalfStage.y || bounds.Size().x <= 0 || bounds.Size().y <= 0)
        return nullptr;
    for (Node* node = &focus->GetNode(); node; node = node->Parent()) {
        if (!node->Config("visible", true) || node->Config("opacity", 1.0f) <= 0.01f) return nullptr;
    }
    return focus;
}

std::vector<Selectable*> NavigableControls() {
    std::vector<Selectable*> controls = Service<Selection>().Controls();
    std::erase_if(controls,
                  [](Selectable* control) { return !control->GetNode().Config("navigable", true); });
    return controls;
}

std::string WalkHome(Driver& driver, const std::function<void(const std::string&)>& note) {
    // At each place the way out is back, or else the controls, the likeliest way out first. The walk
    // keeps where each action led: where every action of a place has been taken, it goes back by those
    // it knows to the nearest place that still has an untried one. So a way out a few places off is
    // found, also past a place that a popup shows for a moment only, and a walk that goes round ends.
    std::map<std::string, std::vector<std::string>> actionsAt;
    std::map<std::string, std::map<std::string, std::string>> ledTo;
    // A place may ignore every key for a while, as a match does while it shows its help, or a screen while a
    // reply of the server is on its way: it gets more chances after pauses, for as long as the longest wait
    // that its screen may give, by which the invariants also hold it locked. What the walk knows of where
    // each action led is forgotten then, everywhere: a push that came as an action was taken, as a popup
    // over a question, made that action seem to lead elsewhere than it does.
    std::map<std::string, double> awaitedSince;
    std::vector<std::string> path;
    // The action taken, and where it was taken; where it led is known once the game has settled.
    std::optional<std::pair<std::string, std::string>> taken;
    const auto isUntried = [&](const std::string& place, const std::string& action) {
        return !ledTo[place].contains(action);
    };
    // The first action on the shortest known way from `place` to one with an untried action.
    const auto towardsUntried = [&](const std::string& place) -> std::optional<std::string> {
        std::map<std::string, std::string> firstAction{{place, ""}};
        std::deque<std::string> queue{place};
        while (!queue.empty()) {
            const std::string at = queue.front();
            queue.pop_front();
            for (const std::string& action : actionsAt[at]) {
                if (isUntried(at, action)) return at == place ? action : firstAction[at];
            }
            for (const auto& [action, next] : ledTo[at]) {
                if (firstAction.emplace(next, at == place ? action : firstAction[at]).second)
                    queue.push_back(next);
            }
        }
        return std::nullopt;
    };
    for (int step = 0; step < kMostStepsHome; ++step) {
        if (Service<Device>().IsQuitting()) return "The walk home quit the game";
        Settle(driver, note, 30);
        if (IsAtMainMenu(driver)) return "";
        const std::string place = Place(driver);
        if (taken) ledTo[taken->first][taken->second] = place;
        taken.reset();
        path.push_back(place);
        if (Service<TextEntry>().Field()) {
            note("type Asha");
            driver.Type("Asha");
            continue;
        }

        std::vector<Selectable*> controls = NavigableControls();
        std::ranges::stable_sort(controls, {},
                                 [](const Selectable* control) { return Outwardness(*control); });
        std::map<std::string, Handle<const Selectable>> byPath;
        std::vector<std::string>& actions = actionsAt[place];
        actions = {"back"};
        for (const Selectable* control : controls) {
            actions.push_back(control->GetNode().Path());
            byPath.emplace(control->GetNode().Path(), control);
        }
        const std::optional<std::string> action = towardsUntried(place);
        if (!action) {
            const double now = Service<Scheduler>().RealTime();
            const double since = awaitedSince.emplace(place, now).first->second;
            if (now - since > LongestWaitOn(driver.Screen(), driver.MatchState()))
                return fmt::format("Neither back nor any control leads out of {} for {:.0f} s", place,
                                   now - since);
            ledTo.clear();
            note("wait 5");
            driver.Wait(5);
            continue;
        }

        taken = {place, *action};
        const Handle<const Selectable> control = byPath[*action];
        if (control) {
            note("focus " + *action);
            try {
                driver.Focus(*control);
            } catch (const std::runtime_error&) {
                ledTo[place][*action] = place;
                taken.reset();
                continue;
            }
        }
        const Key pressed = control ? Key::Select : Key::Back;
        note(fmt::format("key {}", kKeyNames.at(static_cast<std::size_t>(pressed))));
        driver.Hit(pressed);
        note("wait 1");
        driver.Wait(1);
    }
    std::string walked;
    for (const std::string& place : path) walked += "\n    " + place;
    return fmt::format("No main menu after {} steps; the walk went through:{}", kMostStepsHome, walked);
}

MonkeyReport RunMonkey(const MonkeyRun& run) {
    Monkey monkey(run);
    return monkey.Run();
}

}  // namespace Tarvelo
