#include "engine/ui/Selection.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "tests/support/BuddiesAndChallenges.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST_F(BuddiesAndChallenges, AChallengeDuringALudoMatchAsksToLeaveItAndTakesTheOneShown) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenger asha = Join("asha-tv", "Asha");
    OpenTable(ravi);
    const std::string raviCode = code;
    OpenTable(asha, "SNL_private_room");
    EnterPublicMatch();

    // A buddy request pops up over the play, and Later returns to it with the focus on the board.
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->MatchState(), "BUDDY_REQUEST");
    EXPECT_EQ(game->TextAt("BuddyRequestPopUp/PopupElements/TxtBuddyUsername"), "Ravi");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-buddy-request");
    game->Press("BuddyRequestPopUp/PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_THAT(game->FocusPath(), HasSubstr("InGame/"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    EXPECT_EQ(game->TextAt("NewChallengePopUp/PopupElements/TxtChallengerName"), "Ravi");
    EXPECT_EQ(game->TextAt("NewChallengePopUp/PopupElements/TxtBetAmount"), "CLASSIC - 1,000 ");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-challenge");
    ExpectTheChallengeClosesByButtonAndBack(ravi, "NewChallengePopUp", "NEW_CHALLENGE", "PLAY");

    // Asha's challenge of the other game only shows a toast, and does not change what Accept takes.
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    Invite(asha);
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "LEAVE_GAME");
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    ASSERT_EQ(ProfileServerPlayer::OnClickGift.Count(), 1) << "the gift screen hears the seats' gift buttons";
    game->Press("LeaveGameScreen/Parent/BtnYes");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 5));
    EXPECT_EQ(ProfileServerPlayer::OnClickGift.Count(), 0) << "the left match's gift screen stops listening";
    game->Wait(1);
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    PlayTheChallengersTable(ravi, raviCode);
}

TEST_F(BuddiesAndChallenges, PopupsOverAResultReturnToItAsItWasAndAcceptingThereLeavesForTheRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    const std::string raviCode = code;
    EnterPublicMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "RESULT_OMP");
    game->Wait(2);
    const std::int64_t coins = Root().inventoryManager->GetCoins();
    const int played = Profile().LMW + Profile().LML;
    const std::string winnings = "CanvasResultScreens/ResultScreenOnline/Image/PlayerInfo1/CoinsText";
    const std::optional<std::string> shownWinnings = game->TextAt(winnings);
    ASSERT_TRUE(shownWinnings);

    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->MatchState(), "BUDDY_REQUEST");
    game->Wait(7);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(game->TextAt(winnings), shownWinnings);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ResultScreenOnline"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    game->Press("NewChallengePopUp/PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(game->TextAt(winnings), shownWinnings);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
    EXPECT_EQ(Profile().LMW + Profile().LML, played);

    // Accepting over the result leaves the finished table at once. The request waits for a user-data
    // exchange, and still goes out once the popup is gone.
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    Wire().sentFrames.clear();
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(Sent("leave"), 1);
    EXPECT_EQ(ProfileServerPlayer::OnClickGift.Count(), 0) << "the left match's gift screen stops listening";
    ASSERT_TRUE(game->WaitUntil([&] { return Sent("LUDO_private_room") == 1; }, 10));
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, raviCode);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
}

TEST_F(BuddiesAndChallenges, AChallengeAcceptedOverAResultWhoseTableHasGoneReturnsToTheMenu) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    EnterPublicMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "RESULT_OMP");
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    ravi.probe->client.Emit(
        "leave", {{"data", Sealed(JsonText({{"_tableId", Server().tables.TableOf(ravi.id)->id}}))}});
    game->Wait(0.3);
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

TEST_F(BuddiesAndChallenges, AChallengeDuringASnakesAndLaddersMatchOpensItsPopupAndThenTheLeavePopup) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi, "SNL_private_room");
    const std::string raviCode = code;
    EnterPublicSnlMatch();
    ASSERT_EQ(game->MatchState(), "Game");

    // A buddy request lies over the match as a screen of the game, and gives the focus back to the board.
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUpSNL");
    EXPECT_THAT(game->FocusPath(), HasSubstr("BuddyRequestPopUpSNL/PopupElements/BtnAccept"));
    ShootInLanguages(*game, "match-buddy-request-snl");
    // A turn that starts meanwhile hands the die the focus only once the popup has gone.
    GameControllerSNL::GetInstance()->inGameUi().ui2pMp().ChangeDicePos();
    EXPECT_THAT(game->FocusPath(), HasSubstr("BuddyRequestPopUpSNL/PopupElements/BtnAccept"));
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "InGameUi");
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_THAT(game->FocusPath(), HasSubstr("InGameUi/Ui2pMP/"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    EXPECT_EQ(game->TextAt("NewChallengePopUpSNL/PopupElements/TxtChallengerName"), "Ravi");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-challenge-snl");
    ExpectTheChallengeClosesByButtonAndBack(ravi, "NewChallengePopUpSNL", "NewChallengePopUpSNL", "Game");

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUpSNL/PopupElements/BtnAccept");
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "LeaveGameScreenSNL");
    EXPECT_EQ(Sent("SNL_private_room"), 0);
    game->Press("LeaveGameScreenSNL/Parent/BtnYes");
    // Two seats: the challenger's table starts at once.
    ASSERT_TRUE(
        game->WaitUntil([&] { return game->Screen() == "InGameUi" && game->MatchState() == "Game"; }, 10));
    EXPECT_EQ(Sent("SNL_private_room"), 1);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, raviCode);
}

// The match's quit popup was on top when a buddy request came over it: the focus goes back to the popup,
// on No, and not nowhere.
TEST_F(BuddiesAndChallenges, ABuddyRequestOverTheQuitPopupOfSnakesAndLaddersGivesItBackTheFocus) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    EnterPublicSnlMatch();
    game->Hit(Key::Back);
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "QuitGame");

    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUpSNL");
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "QuitGame");
    EXPECT_NE(VisibleFocus(), nullptr);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("QuitGame/ImgBgExit/Buttons/BtnNo"));
}

// In Ludo a notice over the quit popup, closed with its Ok, leaves the match to its quit popup: the focus
// goes back to the popup's No, and not nowhere.
TEST_F(BuddiesAndChallenges, ANoticeOverTheQuitPopupOfLudoGivesItBackTheFocus) {
    LaunchOnline();
    EnterPublicMatch();
    game->Hit(Key::Back);
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "EXIT");

    Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Thank you for playing."});
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "GeneralNotificationPopup");
    game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "EXIT");
    EXPECT_NE(VisibleFocus(), nullptr);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("QuitGame/ImgBgExit/Buttons/BtnNo"));
}

// Against the computer too: the player's turn that comes under the popup leaves the focus on the popup,
// and the popup gives it back to the die as it closes.
TEST_F(BuddiesAndChallenges, ABuddyRequestOverASnakesAndLaddersMatchAgainstTheComputerGivesTheDieTheFocus) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    SwitchToSnakesAndLadders();
    game->Press("BtnComputerMode");
    game->Wait(2);
    const SNL::DiceController& dice = GameControllerSNL::GetInstance()->inGameUi().board().Dice();
    ASSERT_THAT(game->FocusPath(), testing::EndsWith("BottomLeft/ImgDice"));
    game->Hit(Key::Select);
    AskToBeBuddies(ravi);
    game->Wait(0.5);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUpSNL");
    ASSERT_TRUE(game->WaitUntil([&] { return dice.DieButton()->IsUsable(); }, 5));
    EXPECT_THAT(game->FocusPath(), HasSubstr("BuddyRequestPopUpSNL/PopupElements/"));

    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BottomLeft/ImgDice"));
}

TEST_F(BuddiesAndChallenges, OverTheResultOfSnakesAndLaddersTheChallengeReturnsToItOrLeavesForTheRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi, "SNL_private_room");
    const std::string raviCode = code;
    EnterPublicSnlMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    game->Wait(2);
    const std::int64_t coins = Root().inventoryManager->GetCoins();

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    game->Wait(7);
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUpSNL/PopupElements/BtnAccept");
    ASSERT_TRUE(
        game->WaitUntil([&] { return game->Screen() == "InGameUi" && game->MatchState() == "Game"; }, 10));
    EXPECT_EQ(Sent("leave"), 1);
    EXPECT_EQ(Sent("SNL_private_room"), 1);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, raviCode);
}

// A key pressed while the chat slides away after a phrase is sent goes to the board, not to the chat's own
// controls, which go with it.
TEST_F(BuddiesAndChallenges, AKeyWhileTheChatOfALudoMatchClosesLeavesTheBoardAFocus) {
    LaunchOnline();
    EnterPublicMatch();
    // Up from the dice leads where the chat's phrases lie.
    for (const Key key : {Key::Left, Key::Up}) {
        SCOPED_TRACE(key == Key::Left ? "left" : "up");
        game->Press("Players/0/ProfileServerPlayer/btnChat");
        ASSERT_EQ(game->MatchState(), "CHAT_SCREEN");
        ASSERT_THAT(game->FocusPath(), HasSubstr("DialogueStrip"));
        game->Hit(Key::Select);
        ASSERT_EQ(game->MatchState(), "PLAY");
        game->Hit(key);
        game->Wait(1);
        EXPECT_NE(VisibleFocus(), nullptr);
        EXPECT_THAT(game->FocusPath(), AllOf(StartsWith("InGame/"), Not(HasSubstr("Chat"))));
    }
}

// Each of the match's own screens closed with Back, and a key pressed as it slides away: a direction, Back
// again, or the press that opens it once more. The focus stays visible, off the screen that goes, and Back
// still asks to quit.
TEST_F(BuddiesAndChallenges, AKeyAsEachScreenOfALudoMatchSlidesAwayLeavesAFocusAndAWayOut) {
    LaunchOnline();
    EnterPublicMatch();
    struct Case {
        const char* opener;
        const char* state;
    };
    const Case screens[] = {{"Players/0/ProfileServerPlayer/btnChat", "CHAT_SCREEN"},
                            {"Players/2/ProfileServerPlayer/btnGift", "GIFT_SCREEN"},
                            {"Players/2/ProfileServerPlayer/imgPic", "USER_PROFILE"},
                            {"Players/0/ProfileServerPlayer/btnHelp", "MULTIPLAYER_HELP"},
                            {"", "EXIT"}};
    for (const Case& screen : screens) {
        for (const Key key : {Key::Left, Key::Back, Key::Select}) {
            SCOPED_TRACE(fmt::format("{}, key {}", screen.state, static_cast<int>(key)));
            ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 5));
            if (*screen.opener) {
                game->Press(screen.opener);
            } else {
                game->Hit(Key::Back);
                game->Wait(0.5);
            }
            ASSERT_EQ(game->MatchState(), screen.state);
            game->Hit(Key::Back);
            game->Wait(0.05);
            game->Hit(key);
            game->Wait(1);
            EXPECT_NE(VisibleFocus(), nullptr);
            if (game->MatchState() == "PLAY") {
                EXPECT_THAT(game->FocusPath(), StartsWith("InGame/"));
            }
            // Back closes whatever is open, and then asks to quit.
            for (int presses = 0; presses < 3 && game->MatchState() != "EXIT"; ++presses) {
                game->Hit(Key::Back);
                game->Wait(1);
            }
            EXPECT_EQ(game->MatchState(), "EXIT");
            EXPECT_NE(VisibleFocus(), nullptr);
            game->Hit(Key::Back);
            game->Wait(1);
        }
    }
}

// The same screens, with another player's push landing over the screen or as it slides away, and its popup
// closed: the focus stays visible at every step, and Back leads to the question of quitting. Each screen in a
// match of its own, which the turns that go by would otherwise end.
class PushOverAScreenOfAMatch : public BuddiesAndChallenges, public testing::WithParamInterface<const char*> {
protected:
    // The names that a match of one game gives its screen and the states of its play and its quit popup.
    struct Match {
        const char* screen;
        const char* play;
        const char* quit;
        int mostPresses;
    };
    static constexpr Match kLudo{"GameState", "PLAY", "EXIT", 4};
    static constexpr Match kSnl{"InGameUi", "Game", "QuitGame", 5};

    // Opens the case's screen from the play, by the back key or its control.
    void OpenTheScreen(const Match& match) {
        if (std::string(GetParam()) == "Back") {
            game->Hit(Key::Back);
            game->Wait(0.5);
        } else {
            game->Press(GetParam());
        }
        ASSERT_NE(game->MatchState(), match.play);
    }

    // The push lands, and the remote closes what it opened and the screen beneath, the focus visible at each
    // step, until the question of quitting, whose Back leads to the play.
    void PushAndGoBackToThePlay(const std::string& push, Challenger& other, const Match& match) {
        if (push == "buddy request") AskToBeBuddies(other);
        if (push == "notice") Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Hi"});
        if (push == "challenge") Invite(other);
        game->Wait(1);
        for (int presses = 0; presses < match.mostPresses &&
                              (game->Screen() != match.screen || game->MatchState() != match.quit);
             ++presses) {
            EXPECT_NE(VisibleFocus(), nullptr) << game->Screen() << " " << game->MatchState();
            // A notice closes by its Ok alone.
            if (game->Screen() == "GeneralNotificationPopup") {
                game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
            } else {
                game->Hit(Key::Back);
            }
            game->Wait(1);
        }
        EXPECT_EQ(game->MatchState(), match.quit);
        EXPECT_NE(VisibleFocus(), nullptr);
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->MatchState(), match.play);
        // On the other player's turn the board has no control to focus.
        EXPECT_TRUE(!game->AwaitsPlayer() || VisibleFocus());
    }
};

class PushOverAScreenOfALudoMatch : public PushOverAScreenOfAMatch {};

TEST_P(PushOverAScreenOfALudoMatch, LeavesAFocusAndAWayOut) {
    LaunchOnline();
    EnterPublicMatch();
    int strangers = 0;
    for (const bool isSliding : {false, true}) {
        for (const std::string push : {"buddy request", "notice", "challenge"}) {
            SCOPED_TRACE(fmt::format("{}{}", push, isSliding ? " as the screen slides away" : ""));
            ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 5));
            Challenger other = Join(fmt::format("other-{}-tv", ++strangers), "Ravi");
            if (push == "challenge") OpenTable(other);
            ASSERT_NO_FATAL_FAILURE(OpenTheScreen(kLudo));
            if (isSliding) {
                game->Hit(Key::Back);
                game->Wait(0.05);
            }
            PushAndGoBackToThePlay(push, other, kLudo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PushOverAScreenOfALudoMatch,
                         testing::Values("Players/0/ProfileServerPlayer/btnChat",
                                         "Players/2/ProfileServerPlayer/btnGift",
                                         "Players/2/ProfileServerPlayer/imgPic",
                                         "Players/0/ProfileServerPlayer/btnHelp", "Back"));

// The back key over a notice that lies over a match of either game, on its play or on its quit popup, is the
// notice's: the match beneath neither asks to quit nor stops asking, and the focus stays on the notice's Ok.
TEST_F(BuddiesAndChallenges, BackOverANoticeInAMatchLeavesTheMatchBeneathAsItWas) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        isSnl ? EnterPublicSnlMatch() : EnterPublicMatch();
        for (const bool isAsked : {false, true}) {
            const std::string beneath = isSnl ? (isAsked ? "QuitGame" : "Game") : (isAsked ? "EXIT" : "PLAY");
            SCOPED_TRACE(beneath);
            if (isAsked) {
                game->Hit(Key::Back);
                game->Wait(0.5);
            }
            ASSERT_EQ(game->MatchState(), beneath);
            Server().notices.Notify(Profile()._id,
                                    {.title = "Brimvale", .message = "Thank you for playing."});
            game->Wait(1);
            ASSERT_EQ(game->Screen(), "GeneralNotificationPopup");
            game->Hit(Key::Back);
            game->Wait(1);
            EXPECT_EQ(game->MatchState(), beneath);
            EXPECT_THAT(game->FocusPath(), testing::EndsWith("GeneralNotificationPopup/ImgBg/BtnOk"));
            game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
            game->Wait(1);
            EXPECT_EQ(game->MatchState(), beneath);
            EXPECT_NE(VisibleFocus(), nullptr);
        }
        // Out of the match from its quit popup, for the other game's.
        game->Press("ImgBgExit/Buttons/BtnYes");
        game->Wait(3);
    }
}

// The screens of a Snakes and Ladders match, with another player's push landing over each and its popup
// closed: the focus stays visible at every step, and Back leads to the question of quitting.
class PushOverAScreenOfASnakesAndLaddersMatch : public PushOverAScreenOfAMatch {};

TEST_P(PushOverAScreenOfASnakesAndLaddersMatch, LeavesAFocusAndAWayOut) {
    LaunchOnline();
    EnterPublicSnlMatch();
    int strangers = 0;
    for (const std::string push : {"buddy request", "notice", "challenge"}) {
        SCOPED_TRACE(push);
        ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "Game"; }, 5));
        // Past the strip of help, which holds the back key.
        game->Wait(2.5);
        Challenger other = Join(fmt::format("other-{}-tv", ++strangers), "Ravi");
        if (push == "challenge") OpenTable(other);
        ASSERT_NO_FATAL_FAILURE(OpenTheScreen(kSnl));
        PushAndGoBackToThePlay(push, other, kSnl);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PushOverAScreenOfASnakesAndLaddersMatch,
                         testing::Values("ProfileYou/BtnChat", "ProfileCom/BtnGift", "ProfileCom/ImgPic",
                                         "Back"));

}  // namespace
}  // namespace Tarvelo
