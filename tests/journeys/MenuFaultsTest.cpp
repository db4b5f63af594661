// The menus and their information screens on a network that answers late, never or twice: a reply acts only
// on a screen that still waits for it, and no wait outlasts its limit.
#include "data/prefs/GamePlayPrefs.h"
#include "menus/main/MenuActions.h"
#include "shell/localization/LocalizeMe.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using testing::EndsWith;

class MenuFaults : public ServerJourney {
protected:
    // The menu's spinner on the online mode's card, of either game.
    static bool Spins() {
        return Root()
            .UIPanels[MainMenuState()]
            ->Find("ObjectsOnMiddle/OnlineMode/BtnOnlineMode/Loading")
            .IsLive();
    }
    std::optional<std::string> Toast() const { return game->TextAt("Toast/txtMsg2"); }
    void GoBackTo(const char* screen) {
        game->Hit(Key::Back);
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), screen);
    }
};

// The server knows no table of that id, so its answer, whenever it comes, would open the lobby.
constexpr const char* kEndedTable = "ended";

TEST_F(MenuFaults, ALateAnswerOnTheRunningTableEndsTheWaitWithAToastAndOpensNothing) {
    LaunchOnline();
    constexpr double kLate = OnlineGate::kAnswerTimeOut + 8;
    for (const Games kind : {Games::LUDO, Games::SNL}) {
        if (kind == Games::SNL) SwitchToSnakesAndLadders();
        for (const bool leavesMeanwhile : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", NameOf(kind), leavesMeanwhile ? "left" : "stayed"));
            GamePlayPrefs::RunningGameTableId.Set(kEndedTable);
            Wire().faults.Script({FaultRule::ToGame, "checkRunningGame", {.delay = FromSeconds(kLate)}});
            game->Press("BtnOnlineMode");
            EXPECT_TRUE(Spins());
            if (leavesMeanwhile) {
                game->Press("BtnSetting");
                GoBackTo("MainMenu");
                EXPECT_FALSE(Spins());
            }
            game->Wait(OnlineGate::kAnswerTimeOut);
            EXPECT_FALSE(Spins());
            if (!leavesMeanwhile) {
                EXPECT_EQ(Toast(), Term(Locale::Something_went_wrong_try_again));
                ShootInLanguages(*game, "running-game-late");
            }

            game->Wait(kLate - OnlineGate::kAnswerTimeOut + 1);
            EXPECT_EQ(game->Screen(), "MainMenu");
        }
    }
}

// The question or its answer lost, which takes the socket with it: the wait ends as soon as nobody is left
// to answer, and a press on the new socket is answered.
TEST_F(MenuFaults, AnAnswerThatNeverComesEndsTheWaitAndTheNextPressIsAnswered) {
    LaunchOnline();
    const std::pair<const char*, FaultRule> kFaults[]{
        {"question lost", {FaultRule::ToServer, "checkRunningGame", {.isRefused = true}}},
        {"answer lost with the question", {FaultRule::ToServer, "checkRunningGame", {.isLost = true}}},
        {"answer lost", {FaultRule::ToGame, "checkRunningGame", {.isLost = true}}},
    };
    for (const auto& [name, fault] : kFaults) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(game->WaitUntil(IsConnected));
        GamePlayPrefs::RunningGameTableId.Set(kEndedTable);
        Wire().faults.Script(fault);
        game->Press("BtnOnlineMode");
        EXPECT_TRUE(game->WaitUntil([] { return !Spins(); }, OnlineGate::kAnswerTimeOut));
        EXPECT_EQ(Toast(), Term(Locale::Something_went_wrong_try_again));
        EXPECT_EQ(game->Screen(), "MainMenu");
    }

    ASSERT_TRUE(game->WaitUntil(IsConnected));
    game->Press("BtnOnlineMode");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "SelectGameMode");
}

// A mode's press acts a moment after the click, by when a push may have brought a popup over the menu: the
// press then opens nothing, neither under the popup nor in its place.
TEST_F(MenuFaults, AModePressedJustBeforeAPopupCameOpensNothing) {
    LaunchOnline();
    for (const char* mode : {"BtnOnlineMode", "BtnComputerMode", "BtnSetting"}) {
        game->Focus(mode);
        game->Hit(Key::Select);
        OpenScreen(UiScreenState::BuddyRequestPopUp);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "BuddyRequestPopUp") << mode;
        GoBackTo("MainMenu");
    }
}

// So does every press that acts after its bounce: here those of the set-up of a game against the computer,
// which lead to its colours and then into the match.
TEST_F(MenuFaults, APressOfTheSetUpJustBeforeAPopupCameOpensNothing) {
    LaunchOnline();
    game->Press("BtnComputerMode");
    for (const auto& [setUp, next] : {std::pair{"CompPlayerSelectionScreen", "BtnNext"},
                                      std::pair{"CompColorSelectionScreen", "BtnPlay"}}) {
        ASSERT_EQ(game->Screen(), setUp);
        game->Focus(next);
        game->Hit(Key::Select);
        OpenScreen(UiScreenState::BuddyRequestPopUp);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "BuddyRequestPopUp") << next;
        EXPECT_EQ(game->MatchState(), "NONE");
        GoBackTo(setUp);
        game->Press(next);
    }
}

class SupportFaults : public MenuFaults {
protected:
    void OpenForm() {
        game->Press("BtnSetting");
        game->Press("BtnNewMail");
        ASSERT_EQ(game->Screen(), "SupportEmailScreen");
    }
    void Fill(const char* field, const std::string& text) {
        game->Press(field);
        game->Type(text);
    }
    void FillAll() {
        Fill("InputFieldYourEmail", "ann@brimvale.example");
        Fill("InputFieldMessage", std::string(15, 'x'));
        game->Press("Dropdown");
        game->Press("Option1");
        Fill("InputFieldEnterCaptchaHere", game->TextAt("TxtCaptcha/Text").value());
    }
    static bool IsSending() {
        return Root().UIPanels[UiScreenState::SupportEmailScreen]->Find("PanelLoading").IsLive();
    }
};

TEST_F(SupportFaults, AFormLeftDuringASendOpensAgainUsableAndTheOldReplyOnlyTellsOfItself) {
    LaunchOnline();
    OpenForm();
    FillAll();
    Wire().faults.Script({FaultRule::Request, "/contact/new", {.delay = FromSeconds(6)}});
    game->Press("BtnSend");
    EXPECT_TRUE(IsSending());
    GoBackTo("SettingsScreen");

    game->Press("BtnNewMail");
    EXPECT_FALSE(IsSending());
    EXPECT_THAT(game->FocusPath(), EndsWith("InputFieldYourEmail"));
    Fill("InputFieldYourEmail", "bob@brimvale.example");
    ShootInLanguages(*game, "support-opened-again");

    game->Wait(6);
    EXPECT_EQ(Toast(), Term(Locale::Support_mail_sent_successfully));
    EXPECT_EQ(game->Screen(), "SupportEmailScreen");
    EXPECT_EQ(game->TextAt("InputFieldYourEmail/Text"), "bob@brimvale.example");
    EXPECT_EQ(Wire().Server().support.MessagesOf(Profile()._id).size(), 1u);
}

}  // namespace
}  // namespace Tarvelo
