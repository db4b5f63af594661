/*
 * Plays the game from its launch as a player would: a test lets game time pass, presses controls
 * by node name, then reads back the screen, the texts, the focus and the stored prefs. The three
 * suite names are aliases of one fixture, so they differ only in the tests they group. A first
 * launch stops at the language screen, where the first suite works; the menu and settings tests go
 * past it with LaunchToMenu(). Screens open over time, so readings often follow a wait.
 */
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/Toast.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using FirstStart = Journey;
constexpr const char* kHeading = "LblPlease_select_your_Language";

// The waits add up: Boot still shows at 1.9 seconds, DefaultState at 4.4 and the language screen
// at 5.0. Other tests here lean on that sum when they launch, wait 5 and press a control of the
// language screen.
TEST_F(FirstStart, ShowsBootThenLogoThenTheLanguageScreen) {
    Launch().Wait(1.9);
    EXPECT_EQ(game->Screen(), "Boot");
    game->Wait(2.5);
    EXPECT_EQ(game->Screen(), "DefaultState");
    game->Wait(0.6);
    EXPECT_EQ(game->Screen(), "SelectLanguageScreen");
    ExpectFitForTheSofa();

    // There is no screen to go back to yet, so Back must leave the player here and answer with a
    // toast.
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "SelectLanguageScreen");
    EXPECT_TRUE(game->TextAt("Toast/txtMsg2"));
}

TEST_F(FirstStart, TheLanguageScreenGrowsInWithoutTheFooter) {
    Launch();
    // The condition is polled from the launch on, so it asks for the controller before it reads
    // the screen state. It ends the wait as the state changes, early enough to catch the screen at
    // under half its size; 0.3 seconds later the scale is exactly 1.
    ASSERT_TRUE(game->WaitUntil([] {
        return AppController::GetInstance() && Screens().currState == UiScreenState::SelectLanguageScreen;
    }));
    const Node& screen = *Root().UIPanels[UiScreenState::SelectLanguageScreen];
    EXPECT_LT(screen.Scale().x, 0.5f);
    EXPECT_FALSE(Root().currentGameController->footerLogo().IsActive());
    game->Wait(0.3);
    EXPECT_EQ(screen.Scale().x, 1);
}

// The notice stood at the foot over "Privacy & Terms"; in both languages it now covers no button.
TEST_F(FirstStart, TheFacebookNoticeCoversNoButtonOfTheLoginScreen) {
    Launch().Wait(5);
    for (const char* language : {"TglEnglish", "TglHindi"}) {
        // The first pass finds the language screen open from the launch; the second starts on the
        // login screen and has to reopen it.
        if (game->Screen() != "SelectLanguageScreen") OpenScreenAtOnce(UiScreenState::SelectLanguageScreen);
        game->Press(language);
        game->Press("BtnContinue");
        game->Wait(1);
        ASSERT_EQ(game->Screen(), "SelectLoginScreen");
        game->Press("BtnFbLogin");
        auto& toast = Screens().GetNode().Find<Toast>("../CanvasToast/Toast");
        ASSERT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Facebook_login_unavailable));
        ShootInLanguages(*game, fmt::format("toast-facebook-{}", language));
        // The controls come from the selection service, not from a list of names, so a button
        // added to the login screen is checked too.
        for (const Selectable* control : Service<Selection>().Controls()) {
            EXPECT_FALSE(ToastPlaces::Overlaps(toast.Shown(), control->GetNode().WorldBounds()))
                << language << ": " << control->GetNode().Path();
        }
        game->Wait(4);
    }
}

// Hindi has no Latin letters, so a shown text that still has one was not redrawn.
void ExpectNoLatinText(const Driver& game) {
    // With no texts at all the loop below would pass without checking anything.
    EXPECT_FALSE(game.Texts().empty());
    for (const auto& [path, text] : game.Texts()) {
        // Hindi in UTF-8 is made of bytes above 127, which are negative where char is signed, and
        // std::isalpha is undefined for such values; hence the unsigned char.
        EXPECT_FALSE(std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); }))
            << path << " reads " << text;
    }
}

TEST_F(FirstStart, ChoosingHindiRedrawsTheTextsAndSurvivesARestart) {
    Launch().Wait(5);
    EXPECT_EQ(game->TextAt("BtnContinue/Text"), "Continue");
    const auto english = game->TextAt(kHeading);
    game->Press("TglHindi");
    EXPECT_NE(game->TextAt(kHeading), english);
    EXPECT_NE(game->TextAt("BtnContinue/Text"), "Continue");
    ExpectNoLatinText(*game);

    // The second half looks at another screen after a restart, so its Hindi can only come from the
    // stored choice, not from texts redrawn before.
    game->Restart();
    game->ReachMainMenu();
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("SettingsScreen/TxtTitle"), "सेटिंग्स");
    ExpectNoLatinText(*game);
}

TEST_F(FirstStart, ContinuingWithEnglishStoresIt) {
    Launch().Wait(5);
    // No language is pressed first: Continue alone must store the one already chosen.
    game->Press("BtnContinue");
    EXPECT_NE(game->Screen(), "SelectLanguageScreen");
    // English is stored as 0, so the fallback is -1; a fallback of 0 would pass even if nothing
    // had been stored.
    EXPECT_EQ(Prefs().GetInt(Constant::savelang, -1), 0);
}

using GameSwitch = Journey;

TEST_F(GameSwitch, SnakesAndLaddersHearsPausesAndGivesWayToTheLudoMenuAtOnce) {
    LaunchToMenu();
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    std::vector<std::string> heard;
    GameControllerSNL::GetInstance()->OnPause.Add(this, [&] { heard.push_back("pause"); });
    GameControllerSNL::GetInstance()->OnResume.Add(this, [&] { heard.push_back("resume"); });
    Service<Stage>().NotifyPause(true);
    Service<Stage>().NotifyPause(false);
    EXPECT_THAT(heard, testing::ElementsAre("pause", "resume"));

    Root().TransitToGame(Games::LUDO);
    ASSERT_TRUE(game->WaitUntil([] { return Screens().currState == UiScreenState::MainMenu; }));
    // Read as soon as the state changes: the menu stands at full size at once, unlike the language
    // screen, which grows in.
    EXPECT_EQ(Root().UIPanels[UiScreenState::MainMenu]->Scale().x, 1);
    EXPECT_TRUE(Root().currentGameController->footerLogo().IsActive());
    EXPECT_FALSE(Root().currentGameController->uiManager().Find("BrimvaleLogo").IsActive());
    EXPECT_FALSE(GameControllerSNL::GetInstance());
}

using SettingsScreen = Journey;

TEST_F(SettingsScreen, SwitchesSoundMusicAndLanguageInBothGames) {
    LaunchToMenu();
    for (const Games which : {Games::LUDO, Games::SNL}) {
        // The settings carry over from one game to the other. The Ludo pass presses BtnMusicOn,
        // which moves the focus to BtnMusicOff and leaves the pref false; the SNL pass finds music
        // off and presses the other way, ending with true.
        const bool turnsOn = which == Games::SNL;
        Root().TransitToGame(which);
        game->Wait(1);
        OpenScreen(StateOfCurrentGame(UiScreenState::SettingsScreen, UIState::SettingsScreen));
        game->Wait(0.5);
        ExpectFitForTheSofa();

        game->Press(turnsOn ? "BtnMusicOff" : "BtnMusicOn");
        EXPECT_THAT(game->FocusPath(), testing::EndsWith(turnsOn ? "BtnMusicOn" : "BtnMusicOff"));
        game->Press(turnsOn ? "BtnSoundOff" : "BtnSoundOn");
        EXPECT_EQ(GamePlayPrefs::isMusicOn.Get(), turnsOn);
        EXPECT_EQ(GamePlayPrefs::isSFXOn.Get(), turnsOn);

        game->Press("BtnLanguage");
        ExpectFitForTheSofa();
        game->Press("Indonesian");
        // Choosing a language closes the choices by itself and returns the focus to their button,
        // so the single Back below already leaves the settings.
        EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnLanguage"));
        EXPECT_EQ(game->TextAt("SettingsScreen/TxtTitle"), "Pengaturan");

        game->Hit(Key::Back);
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
}

// The language choices lie over the screen as a popup: back closes them alone, on their button.
TEST_F(SettingsScreen, BackClosesTheLanguageChoicesAndStaysOnTheSettings) {
    LaunchToMenu();
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    game->Press("BtnLanguage");
    ASSERT_THAT(game->FocusPath(), testing::EndsWith("English"));

    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    EXPECT_FALSE(game->TextAt("Panel/Content/English/Label"));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnLanguage"));
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// Few players open the language choices, so the screen opens without them; they come with the one in use
// chosen.
TEST_F(SettingsScreen, MakesTheLanguageChoicesWhenTheyFirstOpen) {
    LaunchToMenu();
    // Set before the screen first opens, and to a language other than English, so that a list that
    // merely starts on its default choice would fail.
    Root().localizationManager->ChooseLanguage(LanguageType::ID);
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    // The node can be found before its content is loaded, so the same reference serves for the
    // check before the press and after it.
    Node& choices = Root().UIPanels[UiScreenState::SettingsScreen]->Find("Panel");
    EXPECT_FALSE(choices.IsLoaded());

    game->Press("BtnLanguage");
    EXPECT_TRUE(choices.IsLoaded());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Indonesian"));
    EXPECT_TRUE(choices.Find<Toggle>("Content/Indonesian").IsOn());
    EXPECT_FALSE(choices.Find<Toggle>("Content/English").IsOn());
}

}  // namespace
}  // namespace Tarvelo
