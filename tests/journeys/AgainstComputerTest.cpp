/*
 * Plays local matches against the computer through the game's own buttons and keys, then checks
 * what their end does to the screens, the coins, the win and loss counts and the daily limit.
 * Begin walks from the main menu into a match, AwaitState waits for a named match state, and
 * FinishFrom puts tokens close to home and presses Select until a result appears. Coins won go
 * both to the profile and to a pending amount, so several tests watch the two together. The last
 * test checks the prize calculation without a running game.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/core/Resting.h"
#include "engine/devices/Device.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameLoader.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/User.h"
#include "menus/tutorial/CoachMarks.h"
#include "offline/results/ComputerResults.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"
#include "tests/support/Journey.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;

const PawnsData kInBase{{-1, -1, -1, -1}};
// Three tokens have arrived at 56 and the last stands at 55, so a single step finishes: 55 + 1 =
// 56.
const PawnsData kOneStepFromWinning{{56, 56, 56, 55}};

class AgainstComputer : public Journey {
protected:
    // Without a server, which would take the pending coins over.
    void SetUp() override { LaunchToMenu({.server = "none"}); }

    static InGameUIManager& Ui() { return *InGameUIManager::GetInstance(); }
    static InGameController& Match() { return Ui().Controller(); }

    void Begin(const char* players) {
        for (const char* button : {"BtnComputerMode", players, "BtnNext", "TglRed", "BtnPlay"})
            game->Press(button);
    }
    void AwaitState(const std::string& state) {
        // ASSERT_TRUE leaves only this helper, so after a timeout the calling test goes on, with
        // the failure recorded.
        ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == state; })) << game->MatchState();
    }
    void PlayUntil(const std::function<bool()>& condition) {
        // Select serves both to roll and to pick a token. At most 2000 presses, each followed by
        // up to half a second of waiting, limit this to about 1000 seconds of waiting, so a stuck
        // match fails instead of hanging.
        for (int press = 0; press < 2000 && !condition(); ++press) {
            game->Hit(Key::Select);
            game->WaitUntil(condition, 0.5);
        }
        ASSERT_TRUE(condition());
    }
    // Waits for PLAY so that the position is not set while the match is still starting. The first
    // entry is the player's, the following ones the opponents'. IsResult accepts the losing screen
    // as well as the winning one.
    void FinishFrom(std::vector<PawnsData> position) {
        AwaitState("PLAY");
        Match().loader->UpdateGameBoard({.pawnStack = std::move(position)});
        PlayUntil([] { return IsResult(Ui().currState); });
    }
};

TEST_F(AgainstComputer, AFirstGameOfTwoIsCoachedAndPlayedToItsEnd) {
    const std::uint64_t coins = Profile().nTotalChips;
    Begin("TglTwoPlayers");
    EXPECT_EQ(game->MatchState(), "INGAME_START");
    ASSERT_EQ(Match().activeUsers.size(), 2u);
    EXPECT_EQ(Match().SeatedUser(0)->GetTokenColor(), TokenColor::Red);
    EXPECT_EQ(Match().SeatedUser(2)->GetTokenColor(), TokenColor::Yellow);
    // The developers' switches ship off, and nobody has a partner outside a team-up.
    EXPECT_FALSE(Match().enableTeleport || Match().enableAI || Match().enablePawnDebug || Match().pawnDebug);
    for (const User* user : Match().activeUsers) EXPECT_EQ(user->partnerId, -1);

    AwaitState("PLAY");
    game->Wait(1);
    EXPECT_TRUE(game->TextAt("DiceRoll/Dialogue/Text"));
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnDice"));
    PlayUntil([&] { return game->TextAt("TokenPick/Dialogue/Text").has_value(); });
    EXPECT_FALSE(game->TextAt("DiceRoll/Dialogue/Text"));
    game->Hit(Key::Select);
    EXPECT_FALSE(game->TextAt("TokenPick/Dialogue/Text"));

    game->Play();
    // The dice decide who wins, so either outcome passes if the books agree with it: a win adds
    // 500 coins and one to LCW, a loss adds no coins and one to LCL.
    const bool hasWon = game->MatchState() == "RESULT";
    EXPECT_EQ(Profile().nTotalChips, coins + (hasWon ? 500 : 0));
    EXPECT_EQ(std::pair(Profile().LCW, Profile().LCL), hasWon ? std::pair(1, 0) : std::pair(0, 1));
}

TEST_F(AgainstComputer, EachMatchIsBookedOnceThroughReplays) {
    const std::uint64_t coins = Profile().nTotalChips;
    Begin("TglTwoPlayers");
    FinishFrom({kOneStepFromWinning, kInBase});
    EXPECT_EQ(game->MatchState(), "RESULT");
    // Showing the result a second time must book nothing: counted twice, the win would leave 1000
    // coins more than at the start and LCWToAdd at 2.
    Ui().ShowResultScreen(Match().activeUsers);
    EXPECT_EQ(Profile().nTotalChips, coins + 500);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Get(), "500");
    EXPECT_EQ(PlayerConstants::LCWToAdd.Get(), 1);
    EXPECT_EQ(game->TextAt("MessageText"), "You've won 500 coins");
    EXPECT_EQ(game->TextAt("WinCount"), "1");
    EXPECT_EQ(Root().fireworkCam->ChildCount(), 6);
    ExpectFitForTheSofa();

    game->Press("BtnReplay");
    EXPECT_EQ(game->MatchState(), "INGAME_START");
    EXPECT_EQ(Root().fireworkCam->ChildCount(), 0);
    FinishFrom({kInBase, kOneStepFromWinning});
    EXPECT_EQ(game->MatchState(), "VS_COM_LOSESCREEN");
    Ui().ShowResultScreen(Match().activeUsers);
    EXPECT_EQ(PlayerConstants::LCLToAdd.Get(), 1);
    EXPECT_EQ(game->TextAt("LoseCount"), "1");
    ExpectFitForTheSofa();

    game->Press("BtnMenu");
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Restart();
    game->ReachMainMenu();
    EXPECT_EQ(Profile().nTotalChips, coins + 500);
    EXPECT_EQ(std::pair(Profile().LCW, Profile().LCL), std::pair(1, 1));
}

TEST_F(AgainstComputer, NearTheLimitQuittingAfterFinishingPaysTheRestOnceAndStopsTheBots) {
    // With 3900 coins pending under a limit of 4000, the 500 for first place shrink to 100, and
    // the match opens with the limit notice.
    PlayerConstants::ChipsToAdd.Add(3900);
    const std::uint64_t coins = Profile().nTotalChips;
    Begin("TglFourPlayers");
    AwaitState("DAILY_LIMIT_POPUP");
    ExpectFitForTheSofa();
    game->Press("BtnOk");

    // One position is given for four players, so the player can finish while the opponents still
    // have a match to play.
    Match().loader->UpdateGameBoard({.pawnStack = {kOneStepFromWinning}});
    PlayUntil([] { return Match().SeatedUser(0)->state == UserState::WON; });
    // Back is ignored while a dice rolls.
    for (int press = 0; press < 120 && game->MatchState() == "PLAY"; ++press) game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "EXIT");
    ExpectFitForTheSofa();
    game->Press("BtnYes");
    // Once the player has finished, quitting leads to the result; an undecided match is left
    // straight for the menu.
    EXPECT_EQ(game->MatchState(), "RESULT");
    EXPECT_FALSE(game->TextAt("MessageText"));
    Node& podium = Ui().ScreenOf(INGAME_STATE::RESULT).Find("Image/Podium");
    EXPECT_EQ(podium.Find<Image>("Place1/Token").GetSprite(), Match().SeatedUser(0)->GetTokenSprite());
    EXPECT_EQ(podium.Find<Image>("Place2/Token").GetSprite(), "") << "nobody else has a place yet";

    // The turn must stand still for ten seconds; a bot playing on behind the result screen would
    // pass it along.
    const int turn = Match().turnHandler->turn;
    EXPECT_FALSE(game->WaitUntil([&] { return Match().turnHandler->turn != turn; }, 10));
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().nTotalChips, coins + 100);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Get(), "4000");
    EXPECT_EQ(Profile().LCW, 1);
}

TEST_F(AgainstComputer, TheLimitNoticeComesWhenLittleCanBeWonAndOnceADay) {
    // Goes from menu to menu and tells whether the notice came. The match is left before anything
    // is won, so the pending coins stay as the test set them.
    const auto opensNotice = [this] {
        Begin("TglTwoPlayers");
        game->WaitUntil([this] { return game->MatchState() != "INGAME_START"; });
        const bool isOpen = game->MatchState() == "DAILY_LIMIT_POPUP";
        if (isOpen) game->Press("BtnOk");
        EXPECT_EQ(game->MatchState(), "PLAY");
        game->Hit(Key::Back);
        game->Press("BtnYes");
        EXPECT_EQ(game->Screen(), "MainMenu");
        return isOpen;
    };
    // 250 coins of room are enough.
    PlayerConstants::ChipsToAdd.Add(3750);
    EXPECT_FALSE(opensNotice());
    // At 3750 the room was 4000 - 3750 = 250 and no notice came; one more coin leaves 249, which
    // brings it.
    PlayerConstants::ChipsToAdd.Add(1);
    EXPECT_TRUE(opensNotice());
    EXPECT_FALSE(opensNotice());
    // The absences add up: 23 hours after the last notice it is too early, and one hour more
    // completes the day.
    for (const auto& [away, isDue] : {std::pair{23h, false}, {1h, true}}) {
        game->Restart(away);
        game->ReachMainMenu();
        EXPECT_EQ(opensNotice(), isDue);
    }
}

TEST_F(AgainstComputer, LastOfFourGetsTheLosingFormAndAWeakDeviceAStillFirework) {
    Service<Device>().facts.graphicsMemoryMb = 64;
    Begin("TglFourPlayers");
    // Each opponent needs a single step while the player's four tokens are in base, so the player
    // comes last. Fourth place pays nothing and counts as a loss.
    FinishFrom({kInBase, kOneStepFromWinning, kOneStepFromWinning, kOneStepFromWinning});
    EXPECT_EQ(game->TextAt("congo_Text"), "LOSE");
    EXPECT_FALSE(game->TextAt("MessageText"));
    EXPECT_EQ(std::pair(Profile().LCW, Profile().LCL), std::pair(0, 1));
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
    EXPECT_FALSE(Root().fireworkCam->IsActive());

    game->Hit(Key::Select);
    EXPECT_FALSE(GamePlayPrefs::isSFXOn.Get());
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnSoundOff"));
}

TEST_F(AgainstComputer, AHintsButtonGivesTheFocusBackAndBackAnswersTheQuitPopupWithNo) {
    Begin("TglTwoPlayers");
    AwaitState("PLAY");
    game->Wait(1);
    game->Press("DiceRoll/BtnClose");
    EXPECT_TRUE(IsTutorialShown(TUT_INGAME_SCREENS::DiceRoll));
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnDice"));

    for (const char* state : {"EXIT", "PLAY"}) {
        game->Hit(Key::Back);
        game->Wait(0.1);
        EXPECT_EQ(game->MatchState(), state);
    }

    Ui().ShowTutorial(TUT_INGAME_SCREENS::AddBuddyMP);
    game->Step();
    EXPECT_TRUE(game->TextAt("AddBuddyMP/Dialogue/Text"));
    game->Wait(10.1);
    EXPECT_FALSE(game->TextAt("AddBuddyMP/Dialogue/Text"));
}

TEST_F(AgainstComputer, TheLoadingOverlayRetriesWithItsLastAction) {
    Begin("TglFourPlayers");
    AwaitState("PLAY");
    InGamePopupsManager& popups = *Match().popupsManager;
    int retries = 0;
    popups.ShowLoading({this, [] { FAIL() << "replaced"; }}, true);
    popups.ShowLoading({this, [&] { ++retries; }}, true);
    // An empty action does not erase the stored one: the second call replaced the first, this
    // third keeps the second, and the retry runs the counter once.
    popups.ShowLoading({}, true);
    popups.ShowLoadingRetry();
    game->Step();
    ExpectFitForTheSofa();
    game->Press("RetryBtn");
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(game->TextAt("Loading/TxtLoading"));
    EXPECT_FALSE(game->TextAt("RetryBtn/Text"));

    popups.ShowLoading({}, false);
    popups.ShowDataConflict();
    game->Step();
    ExpectFitForTheSofa();
    game->Press("BtnEnd");
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(AgainstComputer, AMenuHintShowsOnce) {
    auto& menus = BV::GameController::GetInstance()->uiManager().Get<UiManager>();
    const auto shows = [&] {
        menus.ShowTutorial(TUT_MAINMENU_SCREENS::PlayerSearch);
        game->Wait(0.6);
        return game->TextAt("TutorialBubble/Text").has_value();
    };
    ASSERT_TRUE(shows());
    ExpectFitForTheSofa();
    game->Press("TutorialBubble/BtnBack");
    EXPECT_FALSE(shows());
    TutorialMainMenuController::ResetTutorialStatus();
    EXPECT_TRUE(shows());
}

// The window may rest while only decoration moves, as at a menu that waits for a key, and never while
// the computer plays, for which nobody presses a key.
TEST_F(AgainstComputer, TheComputersTurnsAreWatchedAndTheMenusPulseIsNot) {
    const WatchedChanges& changes = PerRun<WatchedChanges>();
    game->Wait(1);
    const std::uint64_t atMenu = changes.count;
    // The wait outlasts kAfterInputSeconds by a second without a key press; if the menu's pulse
    // counted as a watched change, the count would rise.
    game->Wait(Rest::kAfterInputSeconds + 1);
    EXPECT_EQ(changes.count, atMenu);

    // The computer plays the player's seat too.
    Ludo::Match().enableAI = true;
    Begin("TglFourPlayers");
    AwaitState("PLAY");
    int longestStill = 0;
    for (int frame = 0, still = 0; frame < 60 * Scheduler::kFramesPerSecond; ++frame) {
        const std::uint64_t before = changes.count;
        game->Step();
        // Counts frames in a row without a watched change: a change, three still frames and a
        // change give 3. The longest run in a minute of play must stay below kAfterWatchedSeconds,
        // or the window could rest in the middle of the computer's turns.
        still = changes.count == before ? still + 1 : 0;
        longestStill = std::max(longestStill, still);
    }
    EXPECT_LT(longestStill, Rest::kAfterWatchedSeconds * Scheduler::kFramesPerSecond);
}

TEST(PrizeAgainstComputer, IsCutToWhatFitsUnderTheLimit) {
    const struct {
        int place;
        std::int64_t pending;
        int coins;
        bool isCut;
    } cases[] = {{1, 0, 500, false}, {2, -700, 300, false},   {3, 3900, 100, false}, {1, 3900, 100, true},
                 {1, 4000, 0, true}, {2, INT64_MAX, 0, true}, {4, 0, 0, false}};
    for (const auto& [place, pending, coins, isCut] : cases) {
        // Full prizes by place are 500, 300, 100 and 0. With 3900 pending, 100 still fits: third
        // place gets its 100 uncut, while first place gets 100 of 500 and is marked as cut. A
        // negative pending amount must not raise the prize, and INT64_MAX must give 0 rather than
        // overflow or turn negative. Fourth place gets 0 without being cut, as nothing was taken
        // from it.
        const ComputerPrize prize = PrizeAgainstComputer(place, pending, 4000);
        EXPECT_EQ(std::pair(prize.coins, prize.isCut), std::pair(coins, isCut)) << place << ' ' << pending;
    }
}

}  // namespace
}  // namespace Tarvelo
