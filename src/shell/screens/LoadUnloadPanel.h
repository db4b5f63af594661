// The screen state machine. Every change of screen goes through here; Shell.h names the usual ones.
// It remembers where each screen was opened from, plays the transitions, and silently refuses a change
// while one of them or a scene load is running.
#pragma once

#include <list>
#include "engine/core/Component.h"
#include "shell/screens/ScreenAnimType.h"

namespace Tarvelo {

class GameControllerParent;
class Toast;

class LoadUnloadPanel final : public Component {
public:
    static constexpr float screenTransitionTime = 0.2f;
    static constexpr float kToastSeconds = 3;

    int currState = 0;
    int previousState = 0;
    bool isInTransition = false;

    // `isEscape` means going back: no back link is written, and the screen being left plays the opposite
    // of the transition it came with. `isPreviousStateOn` has no effect: only the buddy-request and
    // challenge popups, and a notice over a match of Snakes and Ladders, leave the screen under them
    // visible and running.
    void TransitionToState(int state, bool isEscape, bool isPreviousStateOn, bool isAnimateScreen,
                           ScreenAnimType screenAnimType, bool isShowFooter, float time);
    // Shows `state` alone and at once, leaving the back links and the footer as they are.
    void TransitionToSingleState(int state);
    int GetPreState() const;
    bool IsStateOn(int state) const;
    void ShowFooter(bool isShow);

    // Plays a transition on any panel; a reversed one hides the panel at its end. It blocks screen changes
    // too.
    void ScreenTransitionAnimation(Node& screen, ScreenAnimType type, float time, bool isReverse);
    // Brings the running transitions to their ends at once.
    void CompleteTransitions();

    // For the root: before a game scene loads, and after.
    void ResetStates();
    void Init(GameControllerParent& controller);

    // `name` is an untranslated first line. With `isLocalized`, a key in digits is a term.
    void ShowToast(const std::string& name, const std::string& key, bool isLocalized,
                   float seconds = kToastSeconds);
    void ShowToast(const std::string& name, int term, float seconds = kToastSeconds);
    void ShowToast(int term, float seconds = kToastSeconds) { ShowToast("", term, seconds); }
    void ShowToast(const std::string& name, int term, const std::vector<std::string>& values);
    // The terms' texts, one after the other.
    void ShowJoinedToast(const std::vector<int>& terms, float seconds = kToastSeconds);

private:
    // A screen that has opened shows a focus: the control it gives the focus to, or else the one it marks
    // first, or else its first. It has a few frames to choose for itself.
    void OnUpdate() override;
    void OweFocus();

    struct Tween {
        Handle<Node> screen;
        ScreenAnimType type;
        bool isReverse;
        Vec2 home;
        RoutineHandle routine;
    };

    void SwapPanels(bool isLeavingWithTransition);
    void StartTransition(bool isEscape, ScreenAnimType type, float time);
    Routine TweenScreen(Tween* tween, float time);
    void Finish(Tween* running);
    Toast& GetToast() const;

    Handle<GameControllerParent> gameController;
    std::list<Tween> tweens;
    std::int64_t focusOwedAt = -1;
};

}  // namespace Tarvelo
