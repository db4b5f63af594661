#include "tools/drive/Driver.h"

#include <fstream>
#include <thread>
#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/ServerAddresses.h"
#include "engine/net/Network.h"
#include "engine/qt/Desktop.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "tools/drive/EmbeddedNetwork.h"
#include "tools/drive/Strangers.h"

namespace Tarvelo {

namespace {

constexpr const char* kClockFile = "drive.clock";
constexpr const char* kFirstStart = "2027-01-15T06:30:00Z";
constexpr TimeSpan kSecond = std::chrono::seconds(1);

DateTime StoredTime(const std::filesystem::path& folder) {
    return ParseDate(DataFolder(folder).Read(kClockFile).value_or(""))
        .value_or(*ParseDate(kFirstStart))
        .Utc();
}

bool EndsIn(const std::string& path, std::string_view end) {
    return path == end || path.ends_with('/' + std::string(end));
}

Key KeyFor(Direction direction) {
    constexpr std::array kKeys{Key::Up, Key::Down, Key::Left, Key::Right};
    return kKeys[static_cast<int>(direction)];
}

// Within a list, a goal that is more than a screen away needs no search yet.
std::optional<Direction> KeyAlongList(const Selectable& goal) {
    const Selectable* current = Service<Selection>().Current();
    const auto* list = goal.GetNode().TryGetInParents<ScrollView>();
    if (!current || !list || !current->GetNode().IsWithin(list->Content())) return std::nullopt;
    const float rise = goal.GetNode().WorldPosition().y - current->GetNode().WorldPosition().y;
    if (std::abs(rise) <= list->Viewport().Size().y) return std::nullopt;
    return rise > 0 ? Direction::Up : Direction::Down;
}

// The first key of a shortest way to `goal`. A long list is not searched whole: there, the key that leads
// to the closest control within reach serves as well.
std::optional<Direction> FirstKeyTowards(const Selectable& goal) {
    if (const std::optional<Direction> key = KeyAlongList(goal)) return key;
    constexpr std::size_t kMostSearched = 48;
    const Selection& selection = Service<Selection>();
    struct Reached {
        const Selectable* control;
        std::optional<Direction> firstKey;
    };
    std::vector<Reached> reached{{selection.Current(), std::nullopt}};
    for (std::size_t i = 0; i < reached.size() && i < kMostSearched; ++i) {
        for (const Direction direction : kDirections) {
            const Selectable* next = selection.Neighbour(reached[i].control, direction);
            if (!next || std::ranges::count(reached, next, &Reached::control) > 0) continue;
            reached.push_back({next, reached[i].firstKey.value_or(direction)});
            if (next == &goal) return reached.back().firstKey;
        }
    }
    return std::ranges::min(reached, {},
                            [&](const Reached& place) {
                                return place.control ? Distance(place.control->GetNode().WorldPosition(),
                                                                goal.GetNode().WorldPosition())
                                                     : INFINITY;
                            })
        .firstKey;
}

std::vector<Text*> LiveLabels() {
    std::vector<Text*> labels;
    for (Node* node : Service<Stage>().Root().LiveNodes()) {
        if (auto* label = node->TryGet<Text>(); label && !label->GetText().empty()) labels.push_back(label);
    }
    return labels;
}

// The driver's clock outlives each run.
class BorrowedClock final : public Clock {
public:
    explicit BorrowedClock(const Clock& source) : source(source) {}
    DateTime UtcNow() const override { return source.UtcNow(); }
    TimeSpan LocalOffset() const override { return source.LocalOffset(); }

private:
    const Clock& source;
};

}  // namespace

Driver::Driver(Options given) : options(std::move(given)), clock(StoredTime(options.dataFolder)) {
    const ServerAddresses checked(MakeSettings());
    PlayerPrefsPlus::CheckFileKey(MakeSettings());
    if (options.server == "embedded") {
        embedded = std::make_shared<EmbeddedNetwork>(
            StandIn::Environment{clock, Random(~options.seed), MakeSettings(), options.dataFolder,
                                 [](const std::string& path) { return Resources::File(path).value(); }});
        if (options.faults) {
            embedded->faults = FaultPlan(*options.faults);
            strangers = std::make_unique<Strangers>(*embedded, clock, MakeSettings());
            embedded->stranger = [this](StrangerAct act) { strangers->Act(act); };
        }
    } else if (options.faults) {
        throw std::invalid_argument("Faults are planned for the embedded server only");
    }
    Start();
}

Driver::~Driver() {
    if (runtime && !IsRealTime()) Service<DataFolder>().Write(kClockFile, IsoDateText(clock.UtcNow()));
}

Settings Driver::MakeSettings() const {
    Settings settings = DefaultSettings();
    settings.Override(options.settings);
    if (IsRealTime()) settings.Set("server.url", options.server);
    return settings;
}

void Driver::Start() {
    ++runs;
    const auto provideDevices = [this](Services& services) {
        Desktop::ProvideHeadless(services);
        if (IsRealTime()) {
            services.Provide<Network>(
                services.Provide<Clock, SystemClock>(),
                MakeSystemTransport(options.server, MakeSettings().Get("server.caFile")));
        } else {
            const auto transport = embedded            ? std::shared_ptr<Transport>(embedded)
                                   : options.transport ? options.transport(clock)
                                                       : std::make_shared<NoTransport>();
            services.Provide<Network>(services.Provide<Clock, BorrowedClock>(clock), transport);
        }
    };
    runtime = StartApplication({options.dataFolder, options.seed, MakeSettings(), {}, provideDevices});
    Step();
}

void Driver::Restart(TimeSpan away) {
    runtime.reset();
    clock.Advance(away);
    Start();
}

bool Driver::SwitchGame(Games game) {
    if (Root().currGameType == game) return true;
    Root().TransitToGame(game);
    const bool isThere = WaitUntil([this] { return Screen() == "MainMenu"; }, 30);
    Wait(1);
    return isThere;
}

void Driver::ReachMainMenu() {
    if (!WaitUntil([] { return AppController::GetInstance() && Root().isAppInitialized; })) {
        throw std::runtime_error("The application did not start");
    }
    Wait(0.5);
    if (Screen() == "SelectLanguageScreen") Press("BtnContinue");
    if (Screen() == "SelectLoginScreen") Press("BtnGuestLogin");
    if (Screen() == "GuestLoginScreen") Press("DoneButton");
    // The first start of a day brings the daily bonus; a level reached online is celebrated on the next,
    // and a notice of the server or a leaderboard's prize waits for it too.
    for (int popup = 0; popup < 6; ++popup) {
        if (Screen() == "DailyRewardPopup") {
            Wait(0.5);
            Press("BtnClose");
            continue;
        }
        // The prize's box comes onto its screen before it takes the focus.
        if (Screen() == "LBWinnerState") {
            WaitUntil([this] { return FocusPath().find("GiftWonFlashPanel/") != std::string::npos; }, 2);
        }
        if (!CloseMenuPopup()) break;
    }
    if (Screen() != "MainMenu") throw std::runtime_error("The start ended on " + Screen());
}

bool Driver::CloseMenuPopup() {
    const std::string focus = FocusPath();
    if (focus.starts_with("Advertisements/")) {
        Hit(Key::Back);
    } else if (Screen() == "LevelUpPopUp") {
        // No back key: its button comes after the reveal, and the claim's answer closes it.
        Wait(3);
        Press("OkayBtn");
        Wait(1);
    } else if (Screen() == "GeneralNotificationPopup") {
        Press("BtnOk");
    } else if (focus.find("GiftWonFlashPanel/AnimatedGiftBoxPanel/") != std::string::npos) {
        // The back key only says that the prize waits. The box opens onto the prize's options.
        Press("BtnOpen");
        Wait(3.5);
    } else if (focus.find("GiftWonFlashPanel/SelectClaimPanel/") != std::string::npos) {
        Press("Options/0");
        Press("GiftClaimBtnOnFlashPanel");
        Wait(2);
    } else {
        return false;
    }
    return true;
}

void Driver::Step() {
    if (IsRealTime()) {
        nextFrameAt = std::max(nextFrameAt + kSecond / Scheduler::kFramesPerSecond,
                               std::chrono::steady_clock::now() - kSecond / 10);
        std::this_thread::sleep_until(nextFrameAt);
    } else {
        // Sixty frames make exactly one second, though one frame is no whole number of microseconds.
        const std::int64_t frame = Service<Scheduler>().FrameCount();
        clock.Advance(kSecond * (frame + 1) / Scheduler::kFramesPerSecond -
                      kSecond * frame / Scheduler::kFramesPerSecond);
    }
    const auto start = std::chrono::steady_clock::now();
    runtime->Step();
    if (strangers) strangers->Poll();
    const std::chrono::nanoseconds logic = std::chrono::steady_clock::now() - start;
    if (Service<Scheduler>().FrameCount() % Scheduler::kFramesPerSecond == 0) Desktop::ProcessEvents();
    if (afterFrame) afterFrame(logic);
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeOut) {
    for (auto frames = std::llround(timeOut * Scheduler::kFramesPerSecond); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Driver::Hit(Key key) {
    Service<Input>().Push(key);
    Step();
}

void Driver::Focus(std::string_view path) {
    for (const Selectable* control : Service<Selection>().Controls()) {
        if (EndsIn(control->GetNode().Path(), path)) return Focus(*control);
    }
    throw std::runtime_error(fmt::format("No usable control on {} ends in {}", Screen(), path));
}

void Driver::Focus(const Selectable& control) {
    constexpr int kMostKeys = 500;
    const Handle<const Selectable> goal = &control;
    const std::string path = control.GetNode().Path();
    for (int keys = 0; goal && !goal->IsSelected() && keys < kMostKeys; ++keys) {
        const std::optional<Direction> direction = FirstKeyTowards(*goal);
        if (!direction) break;
        Hit(KeyFor(*direction));
    }
    if (!goal || !goal->IsSelected())
        throw std::runtime_error(fmt::format("The remote cannot get from {} to {}{}", FocusPath(), path,
                                             goal && goal->IsUsable() ? "" : ", which is no longer usable"));
}

void Driver::Press(std::string_view path) {
    Focus(path);
    Hit(Key::Select);
    Wait(0.5);
}

void Driver::Type(const std::string& text) {
    TextEntry& entry = Service<TextEntry>();
    if (!entry.Field()) throw std::runtime_error("No text field is open");
    entry.Field()->SetText(text);
    entry.End();
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << Service<Display>().CapturePng() << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

std::string Driver::Screen() const {
    if (!AppController::GetInstance()) return "Boot";
    const auto state = static_cast<std::size_t>(Screens().currState);
    return std::string(Root().currGameType == Games::SNL ? UIState::names.at(state)
                                                         : UiScreenState::names.at(state));
}

std::string Driver::FocusPath() const {
    const Selectable* focus = Service<Selection>().Current();
    return focus ? focus->GetNode().Path() : "";
}

std::map<std::string, std::string> Driver::Texts() const {
    std::map<std::string, std::string> texts;
    for (const Text* label : LiveLabels()) {
        // Rows made from one template share their path.
        std::string path = label->GetNode().Path();
        for (int copy = 2; texts.contains(path); ++copy)
            path = fmt::format("{}#{}", label->GetNode().Path(), copy);
        texts[path] = label->GetText();
    }
    return texts;
}

std::optional<std::string> Driver::TextAt(std::string_view path) const {
    for (const Text* label : LiveLabels()) {
        if (EndsIn(label->GetNode().Path(), path)) return label->GetText();
    }
    return std::nullopt;
}

std::vector<std::string> Driver::ClippedTexts() const {
    Service<Stage>().Root().UpdateLayout();
    std::vector<std::string> paths;
    for (const Text* label : LiveLabels()) {
        if (label->GetNode().Config<bool>("clipped")) paths.push_back(label->GetNode().Path());
    }
    return paths;
}

Json Driver::State() const {
    const AppController* root = AppController::GetInstance();
    Json controls = Json::array();
    for (const Selectable* control : Service<Selection>().Controls())
        controls.push_back(control->GetNode().Path());
    Json state{{"ok", true},
               {"time", std::round(Service<Scheduler>().RealTime() * 1000) / 1000},
               {"game", NameOf(root ? root->currGameType : Games::NONE)},
               {"screen", Screen()},
               {"matchState", MatchState()},
               {"focus", FocusPath()},
               {"controls", controls},
               {"texts", Texts()},
               {"clipped", ClippedTexts()},
               {"coins", Profile().nTotalChips},
               {"gems", Profile().nTotalGems},
               {"connected", root && root->socketHandler->IsSocketConnected(false)},
               {"errors", Errors()}};
    if (embedded && embedded->faults.IsSeeded()) state["faults"] = embedded->faults.injected;
    if (strangers) state["strangers"] = {{"done", strangers->done}, {"skipped", strangers->skipped}};
    return state;
}

EmbeddedNetwork& Driver::Embedded() const {
    if (!embedded) throw std::runtime_error("The server is not the embedded one");
    return *embedded;
}

}  // namespace Tarvelo
