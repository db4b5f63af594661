#include "tools/drive/ScreenAudit.h"

#include <numeric>
#include "engine/devices/Device.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "leaderboard/LeaderboardToggler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/screens/Toast.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"

namespace Tarvelo {

namespace {

void Settle(Driver& driver) {
    driver.Wait(1);
    driver.WaitUntil([] { return !IsBusy(); }, 10);
}

std::string Where(const Driver& driver) {
    if (Service<Device>().IsQuitting()) return "quits";
    const std::string match = driver.MatchState();
    const std::string screen =
        Root().currGameType == Games::SNL && driver.Screen() == "MainMenu" ? "SNL MainMenu" : driver.Screen();
    std::string where = match == "NONE" ? screen : screen + "/" + match;
    // A popup that opens by itself, outside the screen states.
    const std::string& top = Service<Selection>().TopScreen().Name();
    if (match == "NONE" && top != driver.Screen() && !top.empty()) where += " under " + top;
    return where;
}

// The advertisements that some ways out show, and the popups that open outside the screen states, are
// closed as a player would close them.
void CloseAdvertisements(Driver& driver) {
    const auto isCovered = [&] {
        const Node& top = Service<Selection>().TopScreen();
        return top.Path().starts_with("Advertisements") ||
               (driver.MatchState() == "NONE" && top.Name() != driver.Screen());
    };
    for (int tries = 0; tries < 5 && isCovered(); ++tries) {
        driver.Hit(Key::Back);
        Settle(driver);
    }
}

void ToGame(Driver& driver, Games game) {
    if (Root().currGameType != game) Root().TransitToGame(game);
    driver.WaitUntil([&] { return Root().currGameType == game && !Root().isSceneLoading; }, 30);
    Settle(driver);
}

// The empty names, the match and the scenes' placeholders and parts are no screens to open.
bool IsScreen(std::string_view name) {
    return !name.empty() && name != "GameState" && name != "InGameUi" && !name.starts_with("Default") &&
           name != "Toast" && name != "CurrencyAnimStartPos" && name != "FooterContent";
}

void ToMainMenu(Driver& driver) {
    CloseAdvertisements(driver);
    if (driver.Screen() != "MainMenu" || driver.MatchState() != "NONE") {
        Screens().CompleteTransitions();
        OpenScreenAtOnce(MainMenuState());
        Settle(driver);
    }
    // A screen that its opener shows by its object, outside the states, outlives the jump when it was
    // opened as a state: its back handler would answer for every screen that follows.
    for (std::size_t state = 0; state < Root().UIPanels.size(); ++state) {
        Node* panel = Root().UIPanels[state].Get();
        if (panel && panel->IsActive() && static_cast<int>(state) != MainMenuState() &&
            IsScreen(panel->Name()))
            panel->SetActive(false);
    }
}

// What a toast shown on the screen now covers: its controls, but those that fill most of the screen, such as
// a backdrop that closes a popup, and which no place could leave free; and its titles: texts marked as
// headlines, or of a title's size.
void LookUnderAToast(Driver& driver, ScreenAudit& audit) {
    constexpr float kTitleSize = 56;
    Screens().ShowToast(Locale::Something_went_wrong_try_again, 1);
    driver.Step();
    Node& toast = Screens().GetNode().Find("../CanvasToast/Toast");
    const Rect shown = toast.Get<Toast>().Shown();
    const float screenArea = toast.WorldBounds().Size().x * toast.WorldBounds().Size().y;
    Selection& selection = Service<Selection>();
    for (const Selectable* control : selection.Controls()) {
        const Rect bounds = control->GetNode().WorldBounds();
        if (bounds.Size().x * bounds.Size().y < screenArea / 2 && ToastPlaces::Overlaps(shown, bounds))
            audit.controlsUnderAToast.push_back(control->GetNode().Path());
    }
    for (Node* node : selection.TopScreen().LiveNodes()) {
        const bool isTitle = node->Config("headline", false) ||
                             (node->TryGet<Text>() && node->Config<float>("size", 0) >= kTitleSize &&
                              !node->Get<Text>().GetText().empty());
        if (isTitle && ToastPlaces::Overlaps(shown, node->WorldBounds()))
            audit.titlesUnderAToast.push_back(node->Path());
    }
    driver.Wait(1.5);
}

// What a screen shows the remote once it has opened, and where back leads from it.
void Look(Driver& driver, ScreenAudit& audit) {
    // A notice without a control owes no focus.
    audit.hasFocus = VisibleFocus() != nullptr || NavigableControls().empty();
    LookUnderAToast(driver, audit);
    const std::string before = Where(driver);
    for (const Selectable* control : NavigableControls()) {
        const Handle<const Selectable> target = control;
        const std::string path = control->GetNode().Path();
        try {
            driver.Focus(*target);
        } catch (const std::runtime_error&) {
            audit.unreachable.push_back(path);
        }
        // A key that did more than move the focus has left the screen: the rest cannot be looked at.
        if (Where(driver) != before) break;
    }
    if (Where(driver) != before) {
        audit.back = "left by a direction key for " + Where(driver);
        return;
    }
    driver.Hit(Key::Back);
    Settle(driver);
    const std::string after = Where(driver);
    audit.back = after == before ? "stays" : after;
}

void AuditGame(Driver& driver, const std::string& group, Games game, auto names,
               std::vector<ScreenAudit>& audits) {
    // The waiting rooms go last: leaving one by a jump, as this does, leaves its room behind the screens.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](std::size_t state) {
        return !names[state].starts_with("WaitingForPlayer") && names[state] != "QuitRoomPopup";
    });
    for (const std::size_t state : order) {
        const std::string name(names[state]);
        if (!IsScreen(name)) continue;
        if (Service<Device>().IsQuitting()) driver.Restart();
        ToGame(driver, game);
        ToMainMenu(driver);
        ScreenAudit& audit = audits.emplace_back(ScreenAudit{group, name});
        if (name == "LeaderBoardState") {
            // Its state is only the frame: the board itself opens as the menus open it.
            Root().leadeerboardToggler->DisplayLeaderboard();
            Settle(driver);
        } else if (name != "MainMenu") {
            OpenScreen(static_cast<int>(state));
            Settle(driver);
        }
        audit.opens = driver.Screen() == name && driver.MatchState() == "NONE";
        if (audit.opens) Look(driver, audit);
    }
}

void StartMatch(Driver& driver, Games game) {
    ToGame(driver, game);
    ToMainMenu(driver);
    try {
        if (game == Games::LUDO) {
            for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) driver.Press(button);
        } else {
            driver.Press("BtnComputerMode");
        }
    } catch (const std::runtime_error&) {
        return;
    }
    // Past the start and its help, which let no key through.
    driver.Wait(4);
}

void AuditMatch(Driver& driver, const std::string& group, Games game, std::vector<ScreenAudit>& audits) {
    const bool isLudo = game == Games::LUDO;
    const std::string play = isLudo ? "PLAY" : "Game";
    const std::vector<std::string> names = isLudo ? Ludo::MatchScreens() : SNL::MatchScreens();
    for (const std::string& name : names) {
        if (name == "NONE" || name == "None" || name == "INGAME_START") continue;
        if (Service<Device>().IsQuitting()) driver.Restart();
        CloseAdvertisements(driver);
        if (driver.MatchState() != play) {
            if (driver.MatchState() == "NONE") {
                StartMatch(driver, game);
            } else {
                isLudo ? Ludo::OpenMatchScreen(play) : SNL::OpenMatchScreen(play);
                Settle(driver);
            }
        }
        ScreenAudit& audit = audits.emplace_back(ScreenAudit{group, name});
        if (driver.MatchState() != play) {
            audit.back = "no match to open it over: " + Where(driver) + " on top of " +
                         Service<Selection>().TopScreen().Path();
            continue;
        }
        if (name != play) {
            isLudo ? Ludo::OpenMatchScreen(name) : SNL::OpenMatchScreen(name);
            Settle(driver);
        }
        audit.opens = driver.MatchState() == name;
        if (audit.opens) Look(driver, audit);
    }
    if (driver.MatchState() != "NONE") {
        isLudo ? Ludo::OpenMatchScreen(play) : SNL::OpenMatchScreen(play);
        Settle(driver);
    }
}

}  // namespace

std::vector<ScreenAudit> AuditScreens(Driver& driver) {
    std::vector<ScreenAudit> audits;
    AuditGame(driver, "LUDO", Games::LUDO, UiScreenState::names, audits);
    AuditGame(driver, "SNL", Games::SNL, UIState::names, audits);
    AuditMatch(driver, "LUDO match", Games::LUDO, audits);
    // The Ludo match is left for good by a fresh start, which is quicker than any way out of it.
    driver.Restart();
    driver.WaitUntil([] { return AppController::GetInstance() && Root().isAppInitialized; });
    Settle(driver);
    AuditMatch(driver, "SNL match", Games::SNL, audits);
    driver.Restart();
    driver.WaitUntil([] { return AppController::GetInstance() && Root().isAppInitialized; });
    Settle(driver);
    return audits;
}

Json ToJson(const ScreenAudit& audit) {
    return {{"group", audit.group},
            {"screen", audit.screen},
            {"opens", audit.opens},
            {"focus", audit.hasFocus},
            {"unreachable", audit.unreachable},
            {"back", audit.back},
            {"controlsUnderAToast", audit.controlsUnderAToast},
            {"titlesUnderAToast", audit.titlesUnderAToast}};
}

}  // namespace Tarvelo
