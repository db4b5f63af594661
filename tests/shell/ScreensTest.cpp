/*
 * Checks the screen state machine and what depends on it: transitions, overlays, scene loading,
 * the loading overlay, toasts and animated buttons. The StateMachine fixture replaces the game's
 * panels with plain test panels that count back presses, so a test can see which screen is on, how
 * far it has moved or grown, and whether it hears the back key. Transitions take game time, so the
 * tests often look at a value halfway through a wait and again after it. ToastPlaces is also
 * tested by itself, with plain rectangles and no running game.
 */
#include "engine/devices/Audio.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/LoadingOverlay.h"
#include "shell/screens/Toast.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using enum ScreenAnimType;
using S = UiScreenState;

// Counts back presses while its panel is enabled. It subscribes and unsubscribes with the same
// owner and method, so a panel that is switched off leaves no delegate behind.
class BackCounter final : public Component {
public:
    int presses = 0;

private:
    void OnEnable() override { BackKey().AddEscClickDelegate(this, &BackCounter::OnBack); }
    void OnDisable() override { BackKey().RemoveEscClickDelegate(this, &BackCounter::OnBack); }
    void OnBack() { ++presses; }
};
REGISTER_COMPONENT(BackCounter);

class StateMachine : public Journey {
protected:
    // The machine goes to DefaultState before the panels are swapped, so that none of the game's
    // own screens is open when its entry is replaced. The children of Panels are taken by index,
    // so they must stand in the order of the state numbers, one for each state below Total.
    // MainMenu then opens without a transition, and each test starts from a settled screen.
    void SetUp() override {
        Launch({.server = "none"}).Wait(5);
        Screens().TransitionToSingleState(S::DefaultState);
        Node& panels = Root().GetNode().Instantiate("tests/shell/Panels");
        for (int state = 0; state < S::Total; ++state) Root().UIPanels[state] = &panels.Child(state);
        OpenScreenAtOnce(S::MainMenu);
    }
    static Node& Panel(int state) { return *Root().UIPanels[state]; }
    int BackPressesOf(int state) {
        // Resets the counter and keeps a reference to it, so the result covers this one press and
        // not earlier ones.
        int& presses = Panel(state).Get<BackCounter>().presses = 0;
        game->Hit(Key::Back);
        return presses;
    }
};

TEST_F(StateMachine, AScreenGrowsOnOpeningAndShrinksOnGoingBack) {
    OpenScreen(S::Store);
    EXPECT_FALSE(Screens().IsStateOn(S::MainMenu));
    // No frame has run yet: the new panel starts at zero size, and the old one is already off.
    EXPECT_EQ(Panel(S::Store).Scale().x, 0);
    game->Wait(0.1);
    EXPECT_THAT(Panel(S::Store).Scale().x, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
    OpenScreen(S::RulesScreen);
    // A screen asked for during a transition is refused, not queued, so Store stays current.
    EXPECT_EQ(Screens().currState, S::Store);

    game->Wait(0.2);
    GoBack();
    game->Wait(0.1);
    // On the way back both are on: the menu is shown at once beneath the shrinking Store.
    EXPECT_TRUE(Screens().IsStateOn(S::MainMenu) && Screens().IsStateOn(S::Store));
    EXPECT_LT(Panel(S::Store).Scale().x, 0.7f);
    game->Wait(0.2);
    EXPECT_FALSE(Screens().IsStateOn(S::Store));
    // The size is restored once the panel is hidden; otherwise a later opening without a growing
    // transition would show it at zero size.
    EXPECT_EQ(Panel(S::Store).Scale().x, 1);
    EXPECT_EQ(Screens().GetPreState(), S::DefaultState);
}

TEST_F(StateMachine, GoingBackPlaysTheOppositeOfTheOpening) {
    for (const auto& [type, axis] :
         {std::pair(TopToDownTransition, Vec2{0, 1}), std::pair(LeftToRight, Vec2{-1, 0})}) {
        Screens().TransitionToState(S::Store, false, false, true, type, true, 0.2f);
        game->Wait(0.3);
        GoBack();
        game->Wait(0.1);
        const Vec2 place = Panel(S::Store).Position();
        // Dividing by the length leaves the direction alone, whatever the distance covered by
        // then. A screen that came from the top leaves upwards, (0, 1), and one that came from the
        // left leaves to the left, (-1, 0).
        EXPECT_EQ(place / place.Length(), axis);
        game->Wait(0.2);
        EXPECT_FALSE(Screens().IsStateOn(S::Store));
        EXPECT_TRUE(Screens().IsStateOn(S::MainMenu));
        EXPECT_EQ(Panel(S::Store).Position(), Vec2{});
    }
}

TEST_F(StateMachine, ARefusedChangeLeavesEvenTheFooterAlone) {
    Node& footer = Root().currentGameController->footerLogo();
    // MainMenu is already current, so the call is refused as a whole and its footer setting is not
    // applied either.
    OpenScreen(S::MainMenu, FooterIs::Hidden);
    EXPECT_TRUE(footer.IsActive());

    OpenScreen(S::Store, FooterIs::Hidden);
    game->Wait(0.1);
    // Refused because Store is still opening. Had the call got as far as the footer, its default
    // would have shown it again, as the accepted change below does.
    OpenScreen(S::RulesScreen);
    EXPECT_EQ(Screens().currState, S::Store);
    EXPECT_FALSE(footer.IsActive());
    // The server's screens do not wait for a transition to end.
    OpenScreen(S::WaitingForPlayerScreen);
    EXPECT_EQ(Screens().currState, S::WaitingForPlayerScreen);
    EXPECT_EQ(Screens().GetPreState(), S::Store);
    EXPECT_TRUE(footer.IsActive());
    // The interrupted screen is switched off at once and does not finish its opening.
    EXPECT_FALSE(Screens().IsStateOn(S::Store));
}

TEST_F(StateMachine, AnInterruptedTransitionDoesNotHideTheNewScreen) {
    OpenScreenAtOnce(S::ResumingPopup);
    GoBack();
    game->Wait(0.1);
    // Reopens the popup halfway through its closing. The end of that closing must not run any
    // more, or it would switch off the panel that has just been opened; the wait goes well past
    // that moment.
    OpenScreenAtOnce(S::ResumingPopup);
    game->Wait(0.5);
    EXPECT_TRUE(Screens().IsStateOn(S::ResumingPopup));
    EXPECT_EQ(Panel(S::ResumingPopup).Scale().x, 1);
}

TEST_F(StateMachine, AnOverlayLeavesTheScreenVisibleButDeaf) {
    for (const int overlay : {S::BuddyRequestPopUp, S::NewChallengePopUp}) {
        OpenScreen(overlay);
        // The two overlays open differently: the content of NewChallengePopUp grows from nothing,
        // while that of BuddyRequestPopUp stands at full size from the start.
        EXPECT_EQ(Panel(overlay).Child(0).Scale().x, overlay == S::NewChallengePopUp ? 0 : 1);
        game->Wait(0.3);
        EXPECT_TRUE(Screens().IsStateOn(S::MainMenu));
        EXPECT_EQ(BackPressesOf(S::MainMenu), 0);
        GoBack();
        game->Wait(0.3);
        EXPECT_EQ(BackPressesOf(S::MainMenu), 1);
    }
}

TEST_F(StateMachine, NothingStartsWhileAGameSceneLoads) {
    int loads = 0;
    Service<Stage>().sceneLoaded.Add(this, [&](int) { ++loads; });
    Root().TransitToGame(Games::SNL);
    // The first call wins. The repeat must not load the scene twice, and the request for the other
    // game is dropped rather than run afterwards, so one load is counted and the SNL controller is
    // current.
    Root().TransitToGame(Games::SNL);
    Root().TransitToGame(Games::LUDO);
    OpenScreen(S::Store);
    EXPECT_TRUE(Root().isSceneLoading);
    EXPECT_FALSE(Screens().IsStateOn(S::Store));

    game->Wait(0.2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(BV::GameController::GetInstance());
    EXPECT_EQ(Root().currentGameController.Get(), GameControllerSNL::GetInstance());
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(StateMachine, TheLoadingOverlayCountsUpAndHoldsTheBackKey) {
    int retries = 0;
    GameUIHandler::instance->ShowLoading(3, {this, [&] { ++retries; }});
    // Back is held by the overlay, which answers with a toast instead of passing the press to the
    // panel.
    EXPECT_EQ(BackPressesOf(S::MainMenu), 0);
    EXPECT_EQ(game->TextAt("txtMsg2"), Term(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_));
    // The figure is the share of the three seconds gone by, cut to a whole number: after two
    // seconds 66.7 shows as 66. The last wait completes the time, and the retry button is then
    // offered.
    for (const char* percentage : {"0", "33", "66"}) {
        EXPECT_EQ(game->TextAt("TextPercentage"), percentage);
        game->Wait(1);
    }
    ExpectFitForTheSofa();
    game->Press("BtnRetry");
    EXPECT_EQ(retries, 1);

    // After the retry the overlay still takes one Back press and is off afterwards; the next press
    // reaches the panel.
    EXPECT_EQ(BackPressesOf(S::MainMenu), 0);
    EXPECT_FALSE(BackKey().IsLoadingScreenOn());
    EXPECT_EQ(BackPressesOf(S::MainMenu), 1);
}

TEST_F(StateMachine, ALoaderWithoutTimeOffersRetryAtOnceAndALateAnswerStillHidesIt) {
    // With zero or a negative time there is nothing to count, so the loader starts in its failed
    // state. Pressing retry without a callback does not close it; HideLoading does.
    for (const float timeOut : {0.0f, -1.0f}) {
        GameUIHandler::instance->ShowLoading(timeOut, {});
        EXPECT_TRUE(GameUIHandler::instance->IsRetryOn());
        EXPECT_EQ(game->TextAt("TextStatus"), Term(Locale::Loading_Failed_));
        game->Press("BtnRetry");
        EXPECT_TRUE(GameUIHandler::instance->IsRetryOn());
        GameUIHandler::instance->HideLoading();
        EXPECT_FALSE(BackKey().IsLoadingScreenOn());
    }
}

TEST_F(StateMachine, AToastShowsAtOnceForItsSecondsToTheFrame) {
    for (const float seconds : {2.0f, 0.5f, 5.0f}) {
        Screens().ShowToast(Locale::Retry, seconds);
        EXPECT_EQ(game->TextAt("txtMsg2"), "Retry");
        // Stops one frame before the end, so the single Step that follows must be the one that
        // hides the toast.
        game->Wait(seconds - 1.0 / Scheduler::kFramesPerSecond);
        EXPECT_TRUE(game->TextAt("txtMsg2")) << seconds;
        game->Step();
        EXPECT_FALSE(game->TextAt("txtMsg2")) << seconds;
    }
}

TEST_F(StateMachine, ASecondToastEndsWithTheFirstOnesTime) {
    // A text that is just a number is taken as the key of a term and translated. The second
    // toast's number is wrapped in tags, so it is shown as it stands.
    Screens().ShowToast("Asha", std::to_string(Locale::Retry), true);
    EXPECT_EQ(game->TextAt("txtMsg1"), "Asha");
    EXPECT_EQ(game->TextAt("txtMsg2"), "Retry");
    game->Wait(2);
    Screens().ShowToast("", "<b>431</b>", true);
    // The first toast has three seconds. The second comes at 2.0, is still up at 2.9 and gone at
    // 3.1, so it takes over the rest of that time and gets no new start. Its empty heading hides
    // the heading line.
    game->Wait(0.9);
    EXPECT_FALSE(game->TextAt("txtMsg1"));
    EXPECT_EQ(game->TextAt("txtMsg2"), "<b>431</b>");
    game->Wait(0.2);
    EXPECT_FALSE(game->TextAt("txtMsg2"));
}

TEST_F(StateMachine, AToastMakesWayForTheControlsAtTheFoot) {
    auto& toast = Screens().GetNode().Find<Toast>("../CanvasToast/Toast");
    // boxTop is measured downwards from the top of a canvas 1080 high, unlike world positions,
    // where y grows upwards.
    const auto isAtFoot = [&toast] {
        Node& box = toast.GetNode();
        return box.Config<float>("boxTop") ==
               1080 - box.Config<float>("boxHeight") - box.Config<float>("boxGap");
    };
    auto& foot = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    auto& corner = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    foot.GetNode().SetWorldPosition({0, -440});
    corner.GetNode().SetWorldPosition({-700, 400});
    // The toast must clear the foot button in both rounds, also while the focus is on the distant
    // corner button: controls count even when they are not selected.
    for (Button* focus : {&foot, &corner}) {
        focus->Select();
        Screens().ShowToast(Locale::Retry, 1);
        game->Step();
        EXPECT_FALSE(isAtFoot());
        EXPECT_FALSE(ToastPlaces::Overlaps(toast.Shown(), foot.GetNode().WorldBounds()));
        EXPECT_TRUE(toast.GetNode().Config<bool>("placed"));
        game->Wait(1.5);
    }
    // A button that is switched off no longer claims its place, and the toast returns to the foot.
    foot.SetActive(false);
    Screens().ShowToast(Locale::Retry, 1);
    game->Step();
    EXPECT_TRUE(isAtFoot());
}

// Foot, head, then the heights between from the foot up: the first that covers nothing kept clear, else the
// first that leaves the focus and the headlines free, else the first that leaves the focus free.
TEST(ToastPlace, IsTheFirstThatCoversNothingElseTheFirstClearOfTheFocusAndHeadlines) {
    const Rect screen{{-960, -540}, {960, 540}};
    const std::vector<Rect> places = ToastPlaces::Of(screen, {600, 100}, 60, 50);
    // The foot box starts at -540 + 60 = -480 and the head box ends at 480, so it starts at 380.
    // Between them the lower edge goes up in steps of 50 from -430 to 370, which makes 17; the
    // next, 420, would lie above the head place.
    ASSERT_EQ(places.size(), 2u + 17u);
    EXPECT_EQ(places[0].min.y, -480);
    EXPECT_EQ(places[1].max.y, 480);
    EXPECT_EQ(places[2].min.y, -430);

    const Rect atFoot{{-100, -470}, {100, -400}};
    const Rect tallAtFoot{{-100, -470}, {100, -300}};
    const Rect headline{{-650, 420}, {650, 500}};
    const Rect aside{{700, -470}, {900, 470}};
    const Rect pole{{-50, -540}, {50, 540}};
    // Figures across the middle, as on a result screen.
    const Rect band{{-900, -300}, {900, 330}};
    // The focus is given apart from the kept areas and counts even if it is not among them, as in
    // the cases with the pole.
    struct Case {
        std::vector<Rect> kept;
        std::vector<Rect> headlines;
        std::optional<Rect> focus;
        std::size_t place;
    };
    // The box spans x from -300 to 300, so the area aside never matters. With atFoot and the
    // headline, foot and head are taken, place 2 (-430 to -330) still meets the button's top at
    // -400, and place 3 starts at -380 and is free. With the band added to the tall button no
    // place is clear of everything, so 5, the first free of focus and headline, wins. The pole
    // crosses every place; when it also has the focus, the foot is the last resort.
    for (const auto& [kept, headlines, focus, place] : std::vector<Case>{
             {{}, {}, std::nullopt, 0},
             {{aside}, {}, aside, 0},
             {{atFoot}, {}, atFoot, 1},
             {{atFoot, headline}, {headline}, atFoot, 3},
             {{tallAtFoot, headline}, {headline}, std::nullopt, 5},
             {{tallAtFoot, headline, band}, {headline}, tallAtFoot, 5},
             {{tallAtFoot, headline, band}, {}, tallAtFoot, 1},
             {{pole}, {}, atFoot, 1},
             {{pole}, {}, headline, 0},
             {{pole}, {}, pole, 0},
         }) {
        EXPECT_EQ(ToastPlaces::Choose(places, kept, headlines, focus), place) << kept.size();
    }
}

// The box is measured as it stands for its own texts: a message without a heading is lower than one
// with it, and keeps to the foot under a control that only the taller box would reach.
TEST_F(StateMachine, AToastIsMeasuredWithItsOwnLines) {
    Node& toast = Screens().GetNode().Find("../CanvasToast/Toast");
    auto& near = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    const float buttonHeight = near.GetNode().Size().y;
    // Its lower edge 30 units above a box of one line, which a box of two lines overlaps.
    near.GetNode().SetWorldPosition({0, -340 + buttonHeight / 2});
    near.Select();
    for (const auto& [name, isAtTop] : {std::pair{"Asha", true}, {"", false}}) {
        Screens().ShowToast(name, std::to_string(Locale::Retry), true);
        game->Step();
        EXPECT_EQ(toast.Config<bool>("atTop"), isAtTop) << "heading \"" << name << '"';
        // Outlasts the toast, as one shown earlier would only inherit the remaining time of the
        // first.
        game->Wait(3.5);
    }
}

TEST_F(StateMachine, ADoubleClickOnAWrappedButtonActsOnceAfterThePress) {
    auto& button = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    int actions = 0;
    ButtonAnimation::Wrap(
        &Screens(), button, [&] { ++actions; }, ButtonAnimation::Press::Bounce);
    button.Submit();
    game->Wait(0.05);
    EXPECT_GT(button.GetNode().Scale().x, 1.1f);
    // This click falls into the running bounce and must neither restart it nor queue a second
    // action.
    button.Submit();
    game->Wait(0.08);
    // About 0.13 seconds in, the action is still held back; it runs once the press animation is
    // over.
    EXPECT_EQ(actions, 0);
    game->Wait(0.3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button.GetNode().Scale().x, 1);
}

TEST_F(StateMachine, AWrappedButtonIgnoresClicksWhileAGameSceneLoads) {
    auto& button = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    // A reference to the live field, so each check below reads the volume of that moment.
    const float& volume = Sounds().Find<AudioSource>("BGMusic").volume;
    int actions = 0;
    ButtonAnimation::Wrap(&Screens(), button, [&] { ++actions; });
    Root().TransitToGame(Games::SNL);
    button.Submit();
    game->Wait(0.05);
    // A press lowers the music while it plays; an ignored click must not even begin that.
    EXPECT_EQ(volume, 1);
    game->Wait(1);
    EXPECT_EQ(actions, 0);
}

TEST_F(StateMachine, APressCutShortLeavesButtonAndMusicAsTheyWere) {
    auto& button = Panel(S::MainMenu).Instantiate("kit/Button").Get<Button>();
    const float& volume = Sounds().Find<AudioSource>("BGMusic").volume;
    // The owner is a component on the panel itself, not the screen machine, so the press ends when
    // that panel is switched off.
    ButtonAnimation::Wrap(
        &Panel(S::MainMenu).Get<BackCounter>(), button, [] { ADD_FAILURE(); },
        ButtonAnimation::Press::Bounce);
    button.Submit();
    game->Wait(0.05);
    EXPECT_LT(volume, 0.9f);
    // Opening Store switches MainMenu off in the middle of the press. The action must not run, and
    // volume and size must be put back, though the animation never reaches its end.
    OpenScreen(S::Store);
    game->Wait(0.3);
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(button.GetNode().Scale().x, 1);
}

}  // namespace
}  // namespace Tarvelo
