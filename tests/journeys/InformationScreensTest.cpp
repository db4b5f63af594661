/*
 * Drives the screens behind the settings menu as a player with a remote would: by pressing named
 * buttons, hitting Select and Back, and reading screen names, focus paths and texts. Each test
 * starts from the settings, where the fixture's set-up leaves the game, and returns there between
 * visits, so a screen is seen both fresh and reopened. Static data is changed in place before the
 * screen that reads it is opened. The support form tests add helpers for filling in the form, and
 * check it at both ends: the toast the player sees and the messages the embedded server has
 * received.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/support/SupportForm.h"
#include "online/AnimCurves.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using testing::EndsWith;

class InformationScreens : public Journey {
protected:
    void SetUp() override {
        LaunchToMenu();
        game->Press("BtnSetting");
    }

    // Hits Back once and gives the change half a second before it checks the screen. Tests that
    // count time, such as the one with the late answer, have to include that half second.
    void GoBackTo(const char* screen) {
        game->Hit(Key::Back);
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), screen);
    }
    // Selects whatever has the focus at each press, without looking for a button, so the caller
    // must have put the focus where the presses belong.
    void HitSelect(int times) {
        for (int press = 0; press < times; ++press) game->Hit(Key::Select);
    }
    // Looks up the panel of the current screen at each call, so call it after a screen change and
    // don't keep the reference across one.
    static Node& Panel() { return *Root().UIPanels[Screens().currState]; }
    static std::string OpenedUrl() { return Service<Device>().LastOpenedUrl(); }
};

TEST_F(InformationScreens, TenPressesCrossTheRulesAndOnlyTheLastPageLeadsOn) {
    game->Press("BtnRules");
    ExpectFitForTheSofa();
    game->Focus("BtnRight");
    // Nine presses stop one page short of the end, where BtnMoreDetails can't be focused yet. The
    // tenth, made by name below, reaches the last page, which hides BtnRight and moves the focus
    // to BtnMoreDetails.
    HitSelect(9);
    EXPECT_THROW(game->Focus("BtnMoreDetails"), std::runtime_error);
    game->Press("BtnRight");
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnMoreDetails"));
    EXPECT_FALSE(Panel().Find("Buttons/BtnRight").IsActive());
    ExpectFitForTheSofa();

    game->Press("BtnLeft");
    EXPECT_THROW(game->Focus("BtnMoreDetails"), std::runtime_error);
    game->Press("BtnRight");
    game->Press("BtnMoreDetails");
    EXPECT_EQ(game->Screen(), "LMPTeamUpRuleScreen");
    GoBackTo("RulesScreen");
    // An inactive BtnLeft means the rules begin again at their first page when the player comes
    // back from the details, not at the last page they left.
    EXPECT_FALSE(Panel().Find("Buttons/BtnLeft").IsActive());
    GoBackTo("SettingsScreen");
}

TEST_F(InformationScreens, HowToPlayIsListedAnewAtEachVisit) {
    game->Press("BtnHowToPlay");
    EXPECT_THAT(game->FocusPath(), EndsWith("CreateRoom/BtnYoutube"));
    ExpectFitForTheSofa();
    game->Press("JoinRoom/BtnYoutube");
    EXPECT_THAT(OpenedUrl(), EndsWith("join-room"));
    GoBackTo("SettingsScreen");

    // Of these two entries one row is built: the one with id 99999 and no link is dropped, and
    // "Local" is listed. Its file address must not be opened, so the last opened address still
    // ends in "join-room" after the press.
    GameData().staticGameData.pmp_help = {{99999, "Unknown", ""},
                                          {Locale::Rules, "Local", "file:///etc/passwd"}};
    game->Press("BtnHowToPlay");
    EXPECT_EQ(Panel().Find("ParentBg/Parent/Viewport/Content").ChildCount(), 1);
    game->Press("Local/BtnYoutube");
    EXPECT_THAT(OpenedUrl(), EndsWith("join-room"));
    GoBackTo("SettingsScreen");

    GameData().staticGameData.pmp_help.clear();
    game->Press("BtnHowToPlay");
    EXPECT_TRUE(game->TextAt("Empty/LblNothing_here_yet"));
    GoBackTo("SettingsScreen");
}

TEST_F(InformationScreens, TheInboxShowsSoundItemsAndOpensOnlyWebLinks) {
    // A reference to the live list, so the changes here and the clearing further down reach the
    // data the inbox reads.
    std::vector<NewsData>& news = GameData().staticGameData.news.news;
    // Rows are numbered by what is shown, not by place in the list. The item without lines gets no
    // row, so News1 is "Odd", whose second line is no web address and opens nothing, and News2 is
    // "Linked".
    news = {{{"Plain"}, "A"},
            {{}, "No lines"},
            {{"Odd", "javascript:alert(1)"}, "B"},
            {{"Linked", "https://brimvale.example/b", "Never shown"}, "C"}};
    news.insert(news.end(), 4, {{"Further down"}, "D"});
    game->Press("BtnSupportMail");
    ExpectFitForTheSofa();
    EXPECT_FALSE(game->TextAt("News0/TxtSupportEmailID"));
    game->Press("News1");
    EXPECT_EQ(OpenedUrl(), "");
    game->Press("News2");
    EXPECT_EQ(OpenedUrl(), "https://brimvale.example/b");

    GoBackTo("SettingsScreen");
    // Unlike the how-to-play list, the inbox keeps its earlier rows when the data has become
    // empty: News0 still reads "Plain".
    news.clear();
    game->Press("BtnSupportMail");
    EXPECT_EQ(game->TextAt("News0/TxtMsg"), "Plain");
}

TEST_F(InformationScreens, EveryPrivacyPageFitsInEveryLanguage) {
    // English comes last, so the checks after the loop run in it.
    for (const LanguageType language :
         {LanguageType::AR, LanguageType::HI, LanguageType::ID, LanguageType::EN}) {
        Root().localizationManager->ChooseLanguage(language);
        game->Press("BtnPrivacyAndTerms");
        // Select turns the page through BtnRight up to page 39, where the focus has moved to
        // BtnLeft. The last Select therefore turns back to page 38, which does no harm, as the
        // next visit must start at "1 / 39" again.
        for (int page = 1; page <= 39; ++page) {
            EXPECT_EQ(game->TextAt("TxtPage"), fmt::format("{} / 39", page));
            EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty()) << page;
            EXPECT_THAT(game->FocusPath(), EndsWith(page < 39 ? "BtnRight" : "BtnLeft"));
            game->Hit(Key::Select);
        }
        GoBackTo("SettingsScreen");
    }
    EXPECT_TRUE(game->TextAt("FooterContent/TxtVersion"));

    // Opened from the login screen, the same pages must not lead to the settings: BtnOk has to end
    // where the version text, just seen in the settings footer, is absent.
    OpenScreenAtOnce(UiScreenState::SelectLoginScreen);
    OpenScreenAtOnce(UiScreenState::PrivacyAndTerms);
    game->Press("BtnOk");
    EXPECT_FALSE(game->TextAt("FooterContent/TxtVersion"));
}

TEST_F(InformationScreens, TheMatchHelpMarksMissedTurns) {
    // With five dots, 0 missed turns mark none, 2 mark Dot0 and Dot1, and 7 mark all five without
    // running past the last.
    for (const int missed : {0, 2, 7}) {
        // The table has to be in place before the help is instantiated. Its one player carries the
        // profile's id, which makes the missed turns the player's own.
        GamePlayPrefs::GetTableInit().aPlayers = {{._userId = Profile()._id, .iMissTurn = missed}};
        Node& help = Root().GetNode().Instantiate("menus/help/MultiplayerHelp");
        game->Step();
        ExpectFitForTheSofa();
        for (int dot = 0; dot < 5; ++dot) {
            EXPECT_EQ(help.Find<Image>(fmt::format("Panel/Dot{}", dot)).GetSprite() == AnimCurves::redDot,
                      dot < missed);
        }
        help.Destroy();
    }
}

TEST_F(InformationScreens, TheMatchHelpReturnsToTheMatch) {
    GoBackTo("MainMenu");
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "PLAY"; }));
    InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::MULTIPLAYER_HELP);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), EndsWith("MultiplayerHelp/BtnBack"));
    // Back must close the help alone and leave the match running.
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PLAY");
}

// As on the main menus, back comes to the button that was pressed; opened anew, the settings begin at the
// top.
TEST_F(InformationScreens, BackFromEachScreenLandsOnTheButtonThatOpenedIt) {
    for (const auto& [button, screen] : std::initializer_list<std::pair<const char*, const char*>>{
             {"BtnHowToPlay", "HowToPlayScreen"},
             {"BtnRules", "RulesScreen"},
             {"BtnSupportMail", "EmailScreen"},
             {"BtnNewMail", "SupportEmailScreen"},
             {"BtnPrivacyAndTerms", "PrivacyAndTerms"}}) {
        game->Press(button);
        EXPECT_EQ(game->Screen(), screen);
        GoBackTo("SettingsScreen");
        EXPECT_THAT(game->FocusPath(), EndsWith(button));
    }
    // The loop left the focus on BtnPrivacyAndTerms, so finding BtnMusic after reopening shows
    // that the old position was not kept.
    GoBackTo("MainMenu");
    game->Press("BtnSetting");
    EXPECT_THAT(game->FocusPath(), testing::HasSubstr("BtnMusic"));
}

TEST_F(InformationScreens, TheLanguageChoicesOpenOnTheLanguageInUse) {
    for (const auto& [language, choice] : std::initializer_list<std::pair<LanguageType, const char*>>{
             {LanguageType::HI, "हिन्दी"}, {LanguageType::ID, "Indonesian"}, {LanguageType::EN, "English"}}) {
        Root().localizationManager->ChooseLanguage(language);
        game->Press("BtnLanguage");
        EXPECT_THAT(game->FocusPath(), EndsWith(choice));
        // Select without moving first picks the language already in use, which must close the
        // choices and change nothing.
        game->Hit(Key::Select);
        game->Wait(0.5);
        EXPECT_EQ(Root().localizationManager->currentLanguage, language) << "closed as it was";
    }
}

class Support : public InformationScreens {
protected:
    // Typing replaces what the field held. The refusal test relies on this: 14, 251 and 250
    // characters added together would be too long to pass.
    void Fill(const char* field, const std::string& text) {
        game->Press(field);
        game->Type(text);
    }
    // The index is the option's place in the list, not the topic's key: with the topics 0, 4 and
    // 9, index 2 chooses key 9.
    void ChooseTopic(int index) {
        game->Press("Dropdown");
        game->Press(fmt::format("Option{}", index));
    }
    std::string Captcha() { return game->TextAt("TxtCaptcha/Text").value(); }
    // Fills in a form that can be sent: the address needs no at sign, and 15 characters is the
    // shortest message accepted. The captcha is read from the screen, so the form must already be
    // open.
    void FillAll() {
        Fill("InputFieldYourEmail", "no at sign");
        Fill("InputFieldMessage", std::string(15, 'x'));
        ChooseTopic(2);
        Fill("InputFieldEnterCaptchaHere", Captcha());
    }
    void ExpectToast(int term) { EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(term)); }
    std::vector<StandIn::SupportMessage> Received() {
        return game->Embedded().Server().support.MessagesOf(Profile()._id);
    }
};

// The form reports one fault at a time, in the order address, message, topic, captcha. Each step
// mends the field just refused so that the next refusal can be reached.
TEST_F(Support, RefusesEachBadFieldWithItsOwnToastAndSendsAValidFormOnce) {
    game->Press("BtnNewMail");
    ExpectFitForTheSofa();
    // Checks the toast and the field's frame at once, then waits three seconds, by which time the
    // frame must have gone out, so the next refusal starts with it dark.
    const auto expectRefusal = [this](int term, const char* frame) {
        game->Press("BtnSend");
        ExpectToast(term);
        EXPECT_TRUE(Panel().Find(frame).IsActive());
        game->Wait(3);
        EXPECT_FALSE(Panel().Find(frame).IsActive());
    };
    expectRefusal(Locale::Invalid_E_mail_id_, "InputFieldYourEmail/EmailBlink");
    Fill("InputFieldYourEmail", "ann@brimvale.example");
    // These lengths lie just outside the accepted 15 to 250.
    for (const int length : {14, 251}) {
        Fill("InputFieldMessage", std::string(length, 'x'));
        expectRefusal(Locale::Message_should_contain_15_to_2, "InputFieldMessage/MsgBlink");
    }
    // Each é takes two bytes in UTF-8, so this message has 250 characters in 500 bytes. It passes
    // because characters are counted, and the refusal moves on to the topic.
    Fill("InputFieldMessage", EncodeUtf8(std::u32string(250, U'é')));
    expectRefusal(Locale::Please_Select_Your_Issue_, "Dropdown/DropdownBlink");

    game->Press("Dropdown");
    ExpectFitForTheSofa();
    GoBackTo("SupportEmailScreen");
    EXPECT_THAT(game->FocusPath(), EndsWith("Dropdown"));
    ChooseTopic(7);
    // Types the captcha in the other case, which must be refused. The text differs from the one
    // shown as long as the captcha contains a letter.
    Fill("InputFieldEnterCaptchaHere",
         ToLower(Captcha()) == Captcha() ? ToUpper(Captcha()) : ToLower(Captcha()));
    expectRefusal(Locale::Invalid_Captcha_, "InputFieldEnterCaptchaHere/CaptchaBlink");

    Fill("InputFieldEnterCaptchaHere", Captcha());
    // The delay keeps the first request open while Select is hit three more times on BtnSend. One
    // message received shows that those presses sent nothing.
    game->Embedded().SetDelay(std::chrono::seconds(1));
    game->Press("BtnSend");
    HitSelect(3);
    game->Wait(1);
    ExpectToast(Locale::Support_mail_sent_successfully);
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].nTopic, "7");
    EXPECT_EQ(Received()[0].sName, Profile().sName);
}

TEST_F(Support, OfflineKeepsTheInputsAndAFailureClearsThem) {
    // With no topics in the static data the form falls back on its own, so the third option still
    // reads as the purchase topic.
    GameData().staticGameData.contact_support.topic.clear();
    game->Press("BtnNewMail");
    FillAll();
    EXPECT_EQ(game->TextAt("Dropdown/Text"), Term(Locale::Topic_purchase));
    const std::string captcha = Captcha();
    game->Embedded().SetReachable(false);
    game->Press("BtnSend");
    ExpectToast(Locale::No_Internet_Connection_);
    EXPECT_EQ(game->TextAt("InputFieldYourEmail/Text"), "no at sign");

    game->Embedded().SetReachable(true);
    // A bare 201 counts as a failure here. Unlike the offline case, where nothing is lost, it
    // empties the fields and draws a new captcha, but stays on the form.
    game->Embedded().intercept = [](const HttpRequest&) { return HttpResponse{201}; };
    game->Press("BtnSend");
    ExpectToast(Locale::Support_mail_sending_failed_);
    EXPECT_EQ(game->Screen(), "SupportEmailScreen");
    EXPECT_EQ(Panel().Find<InputField>("InputFieldYourEmail").GetText(), "");
    EXPECT_NE(Captcha(), captcha);
}

// The game's own topics, which the static game data lists in English, read in the player's language; the
// form still sends the topic's key.
TEST_F(Support, TheGamesOwnTopicsAreInThePlayersLanguage) {
    Root().localizationManager->ChooseLanguage(LanguageType::HI);
    game->Wait(1);
    GameData().staticGameData.contact_support.topic = {
        {"0", "Select a topic"}, {"4", "Something does not work"}, {"9", "Tournaments"}};
    game->Press("BtnNewMail");
    EXPECT_EQ(game->TextAt("Dropdown/Text"), "कोई विषय चुनें");
    ChooseTopic(1);
    EXPECT_EQ(game->TextAt("Dropdown/Text"), "कुछ काम नहीं कर रहा");
    ChooseTopic(2);
    // A topic the game has no translation for is shown as the data lists it.
    EXPECT_EQ(game->TextAt("Dropdown/Text"), "Tournaments");
    Fill("InputFieldYourEmail", "ann@brimvale.example");
    Fill("InputFieldMessage", std::string(15, 'x'));
    Fill("InputFieldEnterCaptchaHere", Captcha());
    game->Press("BtnSend");
    game->Wait(1);
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].nTopic, "9");
}

TEST_F(Support, ALateAnswerIsToldButLeavesNoOtherScreen) {
    game->Embedded().SetDelay(std::chrono::seconds(4));
    // The round that switches games must come last, since it ends on the main menu, where the next
    // round would not find the settings' BtnNewMail.
    for (const bool switchesGame : {false, true}) {
        game->Press("BtnNewMail");
        FillAll();
        game->Press("BtnSend");
        GoBackTo("SettingsScreen");
        if (switchesGame) Root().TransitToGame(Games::SNL);
        // With the half second spent going back, this makes up the four seconds of delay, so the
        // toast is read just as the answer arrives.
        game->Wait(3.5);
        ExpectToast(Locale::Support_mail_sent_successfully);
        EXPECT_EQ(game->Screen(), switchesGame ? "MainMenu" : "SettingsScreen");
    }
}

// The panel is placed in the scene by itself, without the settings' form, yet answers to the same
// field names, so FillAll serves both. Its active state must be on once it is created and off
// after sending.
TEST_F(Support, ThePanelSendsPlainFieldsAndSwitchesItselfOff) {
    Root().Find("GameScene").Instantiate("menus/support/ContactUsPanel");
    EXPECT_TRUE(ContactUsPanel::GetPopUpActiveState());
    FillAll();
    game->Press("BtnSend");
    const HttpForm sent = DecodeForm(game->Embedded().RequestsTo("/contact/new").at(0).body);
    EXPECT_EQ(sent.size(), 9u);
    EXPECT_EQ(FormField(sent, "nDevice"), Service<Device>().UniqueId());
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_FALSE(ContactUsPanel::GetPopUpActiveState());
}

}  // namespace
}  // namespace Tarvelo
