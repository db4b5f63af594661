#include "shell/screens/LoadUnloadPanel.h"

#include "engine/base/Curve.h"
#include "engine/base/Strings.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "shell/root/RunningMatch.h"
#include "shell/screens/Toast.h"

namespace Tarvelo {

REGISTER_COMPONENT(LoadUnloadPanel);

namespace {

using enum ScreenAnimType;

const Curve kScreenTransitionEffect{{0, 0, 1.6f}, {0.8f, 0.925f, 0.6f}, {1, 1}};

bool IsKnown(int state) { return state >= 0 && state < std::ssize(Root().UIPanels); }
Node* PanelOf(int state) { return IsKnown(state) ? Root().UIPanels[state].Get() : nullptr; }
std::string PanelName(int state) { return PanelOf(state) ? PanelOf(state)->Name() : ""; }

void SetPanelActive(int state, bool active) {
    if (Node* panel = PanelOf(state)) panel->SetActive(active);
}

bool IsChallengePopup(int state) {
    return state == StateOfCurrentGame(UiScreenState::NewChallengePopUp, UIState::NewChallengePopUpSNL);
}

// A running Snakes and Ladders match lives in its screen, and switching that off would clear the board. A
// notice lies over it as the pushed popups do, and the match plays on beneath.
bool IsNoticeOverSnlMatch(int state, int under) {
    return Root().currGameType == Games::SNL && state == UIState::GeneralNotificationPopup &&
           under == UIState::InGameUi;
}

// `under` is the screen that `state` lies over.
bool IsOverlay(int state, int under) {
    return Root().currGameType == Games::NONE || IsChallengePopup(state) ||
           state == StateOfCurrentGame(UiScreenState::BuddyRequestPopUp, UIState::BuddyRequestPopUpSNL) ||
           IsNoticeOverSnlMatch(state, under);
}

// The server opens these, and it does not wait. Each scene numbers its screens in its own way, and Snakes
// and Ladders shows no leaderboard's winners.
bool MayInterrupt(int state) {
    if (Root().currGameType == Games::SNL)
        return state == UIState::WaitingForPlayerScreen || state == UIState::ResumingPopup;
    return state == UiScreenState::WaitingForPlayerScreen || state == UiScreenState::LBWinnerState ||
           state == UiScreenState::ResumingPopup;
}

std::optional<ScreenAnimType> OppositeOf(ScreenAnimType type) {
    switch (type) {
        case ForwardScaleTransition: return BackwardScaleTransition;
        case TopToDownTransition: return DownToTopTransition;
        case DownToTopTransition: return TopToDownTransition;
        case LeftToRight: return LeftToRight;
        case BackwardScaleTransition: break;
    }
    return std::nullopt;
}

// A panel that slides up out of view takes its parent along, unless that holds other screens too.
bool HoldsScreens(const Node& node) {
    return node.Name() == "UiManager" || node.Name() == "InGameUIManager" || node.Name() == "CanvasPopups";
}

void Pose(Node& screen, ScreenAnimType type, bool isReverse, Vec2 home, float progress) {
    const float eased = kScreenTransitionEffect(progress);
    const Vec2 above{0, screen.Size().y};
    const Vec2 aside{-Display::kStageSize.x, home.y};
    switch (type) {
        case ForwardScaleTransition: screen.SetScale(eased); break;
        case BackwardScaleTransition: screen.SetScale(1 - eased); break;
        case TopToDownTransition: screen.SetPosition(Lerp(home + above, {}, eased)); break;
        case DownToTopTransition: screen.SetPosition(Lerp({}, above, eased)); break;
        case LeftToRight:
            screen.SetWorldPosition(isReverse ? Lerp(home, aside, progress) : Lerp(aside, home, progress));
            break;
    }
}

// A screen opened again while it still lies in the way back from the current one, as a popup beneath the
// pushed popups over it: it comes to the top, and the screen that returned to it returns past it. Its new
// way back would otherwise lead through the screens above it to itself, and those two would return to each
// other for good.
void TakeOutOfTheWayBack(int state, int current) {
    int above = current;
    // The way back is a chain of links, one to each screen; the bound guards against a loop already made.
    for (std::size_t step = 0; step < Root().screens.size() && IsKnown(above); ++step) {
        const int under = Root().screens[above];
        if (under == above) return;
        if (under == state) {
            Root().screens[above] = Root().screens[state];
            return;
        }
        above = under;
    }
}

void Rest(Node& screen, ScreenAnimType type) {
    if (type == ForwardScaleTransition || type == BackwardScaleTransition) {
        screen.SetScale(1);
    } else if (type == LeftToRight) {
        screen.SetWorldPosition({});
    } else {
        screen.SetPosition({});
    }
}

}  // namespace

void LoadUnloadPanel::TransitionToState(int state, bool isEscape, bool /*isPreviousStateOn*/,
                                        bool isAnimateScreen, ScreenAnimType screenAnimType,
                                        bool isShowFooter, float time) {
    Log::Debug("<color=blue>Transitiing to State : {0}, {1}</color>", state, PanelName(state));
    Log::Debug("<color=blue>Transitiing from State : {0}, {1}</color>", currState, PanelName(currState));
    if (isInTransition) {
        Log::Debug("<color=yellow>In Transition</color>");
        if (!MayInterrupt(state)) return;
    }
    if (Root().isSceneLoading || state == currState || !IsKnown(state)) return;

    // Left running, an old transition could hide the panel that is about to open.
    CompleteTransitions();
    if (!isEscape) TakeOutOfTheWayBack(state, currState);
    previousState = std::exchange(currState, state);
    if (!isEscape) {
        Root().screenAnims[state] = screenAnimType;
        Root().screens[state] = previousState;
        // On top, so that it also covers the screen it returns to while it closes.
        if (Node* panel = PanelOf(state)) panel->SetAsLastSibling();
    }
    const int left = previousState;
    SwapPanels(isEscape && isAnimateScreen && time > 0);
    // The new panel's enable handlers may have moved on to yet another screen. No transition then hides
    // the one that was left.
    if (currState != state) {
        if (isEscape && left != currState) SetPanelActive(left, false);
        return;
    }
    if (isAnimateScreen && time > 0) StartTransition(isEscape, screenAnimType, time);
    ShowFooter(isShowFooter);
    OweFocus();
}

void LoadUnloadPanel::OweFocus() {
    constexpr int kFramesToChoose = 3;
    focusOwedAt = Service<Scheduler>().FrameCount() + kFramesToChoose;
}

void LoadUnloadPanel::OnUpdate() {
    if (focusOwedAt < 0 || isInTransition || Service<Scheduler>().FrameCount() < focusOwedAt) return;
    focusOwedAt = -1;
    if (Root().isSceneLoading) return;
    Selection& selection = Service<Selection>();
    const Selectable* current = selection.Current();
    if (current && current->IsUsable() && current->GetNode().IsWithin(selection.TopScreen())) return;
    // A match places its focus by its turns, and has it back so when a popup of the menus over it has
    // gone; but one of its own popups on top, such as its quit popup back from under a pushed popup, owes
    // the focus as any screen does.
    if (currState == StateOfCurrentGame(UiScreenState::GameState, UIState::InGameUi)) {
        const Node* match = PanelOf(currState);
        const Node& top = selection.TopScreen();
        if (!match || &top == match || !top.IsWithin(*match)) return GiveTheBoardItsFocus();
    }
    if (Selectable* first = selection.FirstControl()) first->Select();
}

void LoadUnloadPanel::SwapPanels(bool isLeavingWithTransition) {
    const int state = currState;
    if (IsOverlay(state, previousState)) {
        // It stays in view, but stops answering the back key and its events.
        if (IsStateOn(previousState)) PanelOf(previousState)->SendDisable();
    } else {
        const bool wasChallenge = previousState == UiScreenState::NewChallengePopUp ||
                                  previousState == UIState::NewChallengePopUpSNL;
        if (!isLeavingWithTransition) SetPanelActive(previousState, false);
        // A notice that leads on, to the menu, takes the match beneath it along.
        if (IsKnown(previousState) && IsNoticeOverSnlMatch(previousState, Root().screens[previousState]) &&
            state != UIState::InGameUi)
            SetPanelActive(UIState::InGameUi, false);
        if (IsStateOn(state) && !wasChallenge) PanelOf(state)->SendEnable();
    }

    // Switching the running match off and on would end it.
    if (Root().currGameType != Games::SNL || state != UIState::InGameUi) SetPanelActive(state, false);
    SetPanelActive(state, true);
}

void LoadUnloadPanel::StartTransition(bool isEscape, ScreenAnimType type, float time) {
    Node* screen = PanelOf(isEscape ? previousState : currState);
    if (!screen) return;
    if (isEscape) {
        ScreenTransitionAnimation(*screen, OppositeOf(Root().screenAnims[previousState]).value_or(type), time,
                                  true);
    } else if (Root().currGameType != Games::NONE) {
        const bool isBodyOnly = IsChallengePopup(currState) && screen->ChildCount() > 0;
        ScreenTransitionAnimation(isBodyOnly ? screen->Child(0) : *screen, type, time, false);
    }
}

void LoadUnloadPanel::ScreenTransitionAnimation(Node& screen, ScreenAnimType type, float time,
                                                bool isReverse) {
    // The latest wish for a panel holds: one that is reopened while it closes must not be hidden after all.
    const auto earlier =
        std::ranges::find(tweens, &screen, [](const Tween& tween) { return tween.screen.Get(); });
    if (earlier != tweens.end()) {
        earlier->routine.Stop();
        Rest(screen, earlier->type);
        tweens.erase(earlier);
    }

    isInTransition = true;
    Tween& tween = tweens.emplace_back(
        Tween{&screen, type, isReverse, type == LeftToRight ? screen.WorldPosition() : screen.Position()});
    tween.routine = StartRoutine(TweenScreen(&tween, std::max(time, DeltaTime())));
}

Routine LoadUnloadPanel::TweenScreen(Tween* tween, float time) {
    float elapsed = 0;
    do {
        if (tween->screen) Pose(*tween->screen, tween->type, tween->isReverse, tween->home, elapsed / time);
        elapsed += DeltaTime();
        co_await NextFrame();
    } while (elapsed <= time);
    Finish(tween);
}

void LoadUnloadPanel::Finish(Tween* running) {
    Tween tween = *running;
    tweens.remove_if([running](const Tween& other) { return &other == running; });
    tween.routine.Stop();

    if (Node* screen = tween.screen) {
        Rest(*screen, tween.type);
        if (tween.type == DownToTopTransition && !HoldsScreens(*screen->Parent())) {
            screen->Parent()->SetActive(false);
        } else if (tween.type == DownToTopTransition || tween.type == BackwardScaleTransition) {
            screen->SetActive(false);
        }
        if (tween.isReverse) screen->SetActive(false);
    }
    isInTransition = !tweens.empty();
}

void LoadUnloadPanel::CompleteTransitions() {
    while (!tweens.empty()) Finish(&tweens.front());
}

void LoadUnloadPanel::TransitionToSingleState(int state) {
    Log::Debug("<color=blue>Transitiing to State : {0}, {1}</color>", state, PanelName(state));
    CompleteTransitions();
    currState = state;
    previousState = 0;
    for (int other = 0; IsKnown(other); ++other) SetPanelActive(other, false);
    SetPanelActive(state, true);
    OweFocus();
}

void LoadUnloadPanel::ResetStates() {
    CompleteTransitions();
    // The current game is already the one asked for, while the panels are still the other's.
    if (!Root().UIPanels.empty())
        TransitionToSingleState(StateOfCurrentGame(UIState::MainMenu, UiScreenState::MainMenu));
    currState = previousState = 0;
}

void LoadUnloadPanel::Init(GameControllerParent& controller) { gameController = &controller; }

int LoadUnloadPanel::GetPreState() const { return IsKnown(currState) ? Root().screens[currState] : 0; }
bool LoadUnloadPanel::IsStateOn(int state) const { return PanelOf(state) && PanelOf(state)->IsLive(); }

void LoadUnloadPanel::ShowFooter(bool isShow) {
    if (gameController) gameController->footerLogo().SetActive(isShow);
}

Toast& LoadUnloadPanel::GetToast() const { return Find<Toast>("../CanvasToast/Toast"); }

void LoadUnloadPanel::ShowToast(const std::string& name, const std::string& key, bool isLocalized,
                                float seconds) {
    const int term = isLocalized ? ParseNumber<int>(key).value_or(0) : 0;
    term != 0 ? ShowToast(name, term, seconds) : GetToast().ShowText(name, key, seconds);
}

void LoadUnloadPanel::ShowToast(const std::string& name, int term, float seconds) {
    GetToast().ShowTerm(name, term, {}, seconds);
}

void LoadUnloadPanel::ShowToast(const std::string& name, int term, const std::vector<std::string>& values) {
    GetToast().ShowTerm(name, term, values, kToastSeconds);
}

void LoadUnloadPanel::ShowJoinedToast(const std::vector<int>& terms, float seconds) {
    GetToast().ShowTerms(terms, seconds);
}

}  // namespace Tarvelo
