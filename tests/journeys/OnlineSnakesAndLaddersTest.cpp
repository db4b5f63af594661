/*
 * Plays online matches of snakes and ladders through the screens and keys, with the server's side
 * (referee, dice, accounts, notices) and the wire in the test's own hands. A test may script the
 * dice through onRunning, then SitDown takes the seat and Play or PlayOn carries the match on,
 * while mismatches and turnsCompared gather how the game's board agrees with the server's. Around
 * that run the tests idle, cut the line, kill the game or lay a notice over it, and then check
 * that the match, the stake and the payout come out right on both sides. The last test stands
 * apart and checks the arithmetic of a turn's deadline without a game.
 */
#include "tests/support/OnlineSnakesAndLadders.h"

namespace Tarvelo::SNL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(OnlineSnakesAndLadders, APublicTableIsPlayedByKeysInStepWithTheServerToThePayout) {
    // Set before SitDown, because the table starts running there and the dice must be scripted by
    // then. The script is chosen by the table's board number, as the rolls that win depend on the
    // board.
    onRunning = [this](const TableInit& table) {
        Server().referee.dice.script = WinningScript(table.iBoardNumber);
    };
    SitDown();
    // Both sums are read after SitDown, when the stake has already been paid, so a win shows below
    // as the full 475 and not as the payout less the stake.
    const std::int64_t walletBefore = Account().nTotalChips;
    const std::uint64_t coinsBefore = Profile().nTotalChips;
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/You/TxtName"), "You");
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/Other/TxtName"), "Computer 1");
    EXPECT_EQ(game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins"), "475");
    // With the variable set, the pictures also let 4.8 seconds of the match go by before the
    // checks go on; without it no time passes here.
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) {
        game->Shot(fmt::format("{}/snl-prize-a.png", shots));
        game->Wait(0.8);
        game->Shot(fmt::format("{}/snl-prize-b.png", shots));
        game->Wait(4);
        game->Shot(fmt::format("{}/snl-prize-c.png", shots));
    }
    // The seat's record still holds the opponent's chips from before the stake, so the stake is
    // taken off here to get what the card shows.
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/Other/TxtCoins"),
              FormatAmount(Live().seats[1].player.nTotalChips - kStake));

    const Json turns = game->Play();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_THAT(mismatches, IsEmpty());
    // An empty list of mismatches would also pass if nothing had been compared, so the count has
    // to show that the comparison really ran.
    EXPECT_GT(turnsCompared, 10);
    EXPECT_EQ(turns.back()["board"]["0"], 100);
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/Stats/PlayerInfo1/CoinsText"), "475");
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/Stats/PlayerInfo2/CoinsText"), "Lost");
    // Account is the server's wallet and Profile the coins the device keeps. Each must grow by the
    // payout exactly once, or the two drift apart.
    EXPECT_EQ(Account().nTotalChips, walletBefore + 475);
    EXPECT_EQ(Profile().nTotalChips, coinsBefore + 475);
    EXPECT_EQ(Profile().SMW, 1);

    // Shown again, the result is not booked again.
    Ui().TransitionState(InGameState::Game);
    // Going by way of Game makes this a fresh entry into the result state, which is where a second
    // booking would show.
    Ui().TransitionState(InGameState::ResultScreenOnline);
    game->Wait(0.5);
    EXPECT_EQ(Profile().nTotalChips, coinsBefore + 475);
    EXPECT_EQ(Profile().SMW, 1);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(OnlineSnakesAndLadders, AnIdlePlayerRollsWhenTheRingRunsOutAndTheServerCountsNoMiss) {
    SitDown();
    ASSERT_TRUE(game->WaitUntil([] { return Board().Dice().DieButton()->IsUsable(); }));
    // The counter is copied while the ring below is held by reference: the one is the value to get
    // past, the other has to be read live after each wait.
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    const Image& ring = Ui().Find<Image>("Ui2pMP/ProfileYou/ImgTimer");
    // Half the ring after 7.5 seconds means a turn of about 15. The further 10 seconds make 17.5,
    // which is past the end, so by then the game must have rolled by itself.
    game->Wait(7.5);
    EXPECT_NEAR(ring.FillAmount(), 0.5, 0.05);
    EXPECT_TRUE(Board().Dice().DieButton()->IsUsable());
    game->Wait(10);
    EXPECT_GT(GamePlayPrefs::GetTableInit().iTurnCounter, counter);
    // The turn counter would also move on if the server had passed over an idle player. Zero
    // misses shows that the game's own roll arrived in time.
    EXPECT_EQ(Live().seats[0].misses, 0);
    EXPECT_THAT(mismatches, IsEmpty());
}

TEST_F(OnlineSnakesAndLadders, SeededGamesStayInStepWithTheServerThroughADroppedConnection) {
    // Of the six, the computer wins four.
    SitDown();
    // SitDown has already paid for the first table, so the stake is added back to get the wallet
    // as it was before the seat was taken. Later rounds read that sum directly.
    std::int64_t seatWallet = Account().nTotalChips + kStake;
    for (int table = 0; table < 6; ++table) {
        const std::int64_t walletBefore = Account().nTotalChips;
        EXPECT_EQ(walletBefore, seatWallet - kStake) << "one stake a table";
        const std::uint64_t coinsBefore = Profile().nTotalChips;
        // Reset for every table, so that each one has to pass the floor of ten compared turns by
        // itself.
        turnsCompared = 0;
        const std::size_t connections = Wire().socketUrls.size();
        if (table == 1) {
            // The connection is dropped in the middle of the second match. The flag is raised by
            // hand here and has to be down again by the end of the match, which happens when a
            // record comes through after the return.
            PlayOn(8, [this] {
                Wire().DropConnections();
                isCutOff = true;
            });
            EXPECT_GT(Wire().socketUrls.size(), connections) << "the game came back";
        } else {
            PlayOn();
        }
        EXPECT_THAT(mismatches, IsEmpty()) << "table " << table;
        EXPECT_GT(turnsCompared, 10);
        // The winner differs from table to table, so the expected sums follow the status: 475 for
        // a win and 0 for a loss, since the stake was gone before walletBefore was read.
        const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
        EXPECT_FALSE(isCutOff);
        EXPECT_EQ(Account().nTotalChips - walletBefore, hasWon ? 475 : 0) << "table " << table;
        EXPECT_EQ(Profile().nTotalChips - coinsBefore, hasWon ? 475u : 0u);
        game->Press("BtnMenu");
        game->Wait(1);
        // Leaving a match may bring an advertisement.
        if (game->FocusPath().find("Interstitial") != std::string::npos)
            game->Press("Interstitial/Frame/BtnClose");
        // The experience of these games brings a level up in the menu's chain.
        if (game->Screen() == "LevelUpPopUp") {
            game->Wait(2);
            game->Press("OkayBtn");
            ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 10));
        }
        ASSERT_EQ(game->Screen(), "MainMenu");
        // Must be read before TakeSeat pays the next stake: the following round expects exactly
        // this sum less one kStake.
        seatWallet = Account().nTotalChips;
        TakeSeat();
    }
}

TEST_F(OnlineSnakesAndLadders, AGameKilledMidMatchResumesOnTheSameBoardWithoutASecondStake) {
    // Both enter at once, so that the board to come back to has both tokens on it.
    onRunning = [this](const TableInit&) { Server().referee.dice.script = {1, 1, 3, 4, 5, 6}; };
    SitDown();
    // Throwing Killed from the callback breaks the play off in mid-match. Nothing in the test
    // catches it, so PlayOn has to take it in and return with the match unfinished.
    PlayOn(6, [this] { throw Killed(); });
    game->Restart(FromSeconds(2));
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
    // The stake of the unfinished match is already out of this sum. A resume that paid again would
    // leave the final wallet one stake short of wallet + 475 or wallet + 0.
    const std::int64_t wallet = Account().nTotalChips;
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    // Added before the online button is pressed, so that the first record of the resumed table
    // already goes through OnRecord.
    Bus().onTableInit.Add(this, [this](const std::string& text) { OnRecord(text); });
    turnsCompared = 0;
    game->Press("BtnOnlineMode");
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    ShootInLanguages(*game, "snl-resuming");
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "Game"; }, 10));
    ShootInLanguages(*game, "snl-resumed");
    // The tokens stand where the server has them, each of its player.
    for (const TokenController* token : Board().tokens) {
        EXPECT_FALSE(token->IsMoving());
        // The server writes -1 for a token that is not on the board, while boxId may lie lower, so
        // it is raised to -1 before comparing: -2 counts as -1 and 17 stays 17. The tokenId serves
        // as the index of the board's entry and of the seat.
        EXPECT_EQ(std::max(token->boxId, -1), Live().board.at(token->tokenId).tokens[0]) << token->tokenId;
        EXPECT_EQ(token->userId, Live().seats.at(token->tokenId).player._id);
    }

    PlayOn();
    EXPECT_THAT(mismatches, IsEmpty());
    EXPECT_GT(turnsCompared, 3);
    const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
    EXPECT_EQ(Account().nTotalChips, wallet + (hasWon ? 475 : 0));
}

// A notice of the server lies over the match, which plays on under it; its OK gives the board back as it
// was, with no new start: the tokens, the turn and its ring, the die and its focus, and the back key at once.
TEST_F(OnlineSnakesAndLadders, ANoticeOverTheMatchLeavesItAsItWas) {
    onRunning = [this](const TableInit&) { Server().referee.dice.script = {3, kComputersRoll, 4, 5}; };
    SitDown();
    const auto ownTurn = [] { return Board().Dice().DieButton()->IsUsable(); };
    ASSERT_TRUE(game->WaitUntil(ownTurn, 10));
    game->Hit(Key::Select);
    // Waiting first for the die to lock keeps the next wait from being met by the turn that was
    // just rolled; together they bring the match to the player's second turn.
    ASSERT_TRUE(game->WaitUntil([&] { return !ownTurn(); }, 5));
    ASSERT_TRUE(game->WaitUntil(ownTurn, 10));
    // Lets the ring run down a little, so that a turn started anew by the notice would show as a
    // fuller ring than before.
    game->Wait(3);
    std::vector<int> boxes;
    for (const TokenController* token : Board().tokens) boxes.push_back(token->boxId);
    const TokenController* turn = Board().turn.Get();
    const Image& ring = Ui().Find<Image>("Ui2pMP/ProfileYou/ImgTimer");
    const float ringBefore = ring.FillAmount();
    const std::optional<std::string> coins = game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins");
    // Cleared just before the notice, so the later check covers the time of the notice and its OK:
    // nothing may be sent to the server because of them.
    Wire().sentFrames.clear();

    Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Hi"});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GeneralNotificationPopup"; }, 5));
    game->Wait(1);
    game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
    game->Wait(0.5);

    EXPECT_EQ(game->Screen(), "InGameUi");
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_FALSE(Ui().Find("GameHelp").IsLive());
    std::vector<int> boxesAfter;
    for (const TokenController* token : Board().tokens) boxesAfter.push_back(token->boxId);
    EXPECT_EQ(boxesAfter, boxes);
    EXPECT_EQ(Board().turn.Get(), turn);
    EXPECT_TRUE(ownTurn());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Ui2pMP/BtnDice"));
    EXPECT_LT(ring.FillAmount(), ringBefore) << "the turn's ring runs on";
    EXPECT_EQ(game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins"), coins);
    EXPECT_THAT(Wire().sentFrames, IsEmpty());
    // The first Back opens the quit screen and the second closes it, which shows that the keys
    // reach the match again as soon as the notice is gone.
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "QuitGame");
    game->Hit(Key::Back);
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "Game");

    PlayOn();
    EXPECT_THAT(mismatches, IsEmpty());
}

// A notice that leads on to the menu takes the match that played on beneath it along.
TEST_F(OnlineSnakesAndLadders, ANoticeOfMaintenanceOverTheMatchLeavesNoMatchUnderTheMenu) {
    SitDown();
    // The two further fields set this notice apart from the one in the test before, whose OK gives
    // the match back; the OK of this one leads to the menu.
    Server().notices.Notify(Profile()._id, {"Closing", "Soon", "maintenance", "danger"});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GeneralNotificationPopup"; }, 5));
    EXPECT_TRUE(Root().UIPanels[UIState::InGameUi]->IsLive());
    game->Wait(1);
    game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(Root().UIPanels[UIState::InGameUi]->IsLive());
}

TEST_F(OnlineSnakesAndLadders, ACutConnectionCountsDownAndThePlayGoesOnWhenItComesBack) {
    SitDown();
    const std::int64_t walletBefore = Account().nTotalChips;
    const std::uint64_t coinsBefore = Profile().nTotalChips;
    PlayOn(4, [] { throw Killed(); });
    // The wire stays out of reach until it is switched back, so the countdown can run. A
    // connection that is merely dropped comes back by itself, as in the seeded games.
    Wire().SetReachable(false);
    isCutOff = true;
    game->Step();
    Node& panel = Ui().Find("Game/DisconnectPanel");
    const Node& count = Ui().Find("Game/DisconnectPanel/TxtDcTimer");
    ASSERT_TRUE(panel.IsLive());
    EXPECT_FALSE(count.IsLive()) << "the count shows only from a minute before the end";
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    // After 35 seconds the count reads 55, so the whole wait is about 90 seconds: 90 - 35 = 55,
    // which is inside the last minute, where the count is shown.
    game->Wait(35);
    ASSERT_TRUE(count.IsLive());
    EXPECT_EQ(game->TextAt("DisconnectPanel/TxtDcTimer"), "55");
    ShootInLanguages(*game, "snl-disconnected");
    ExpectFitForTheSofa();

    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil([&] { return !panel.IsLive(); }, 10));
    EXPECT_EQ(game->MatchState(), "Game");
    PlayOn();
    EXPECT_FALSE(isCutOff) << "a record came after the return";
    EXPECT_THAT(mismatches, IsEmpty());
    EXPECT_GT(turnsCompared, 4);
    const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
    EXPECT_EQ(Account().nTotalChips - walletBefore, hasWon ? 475 : 0);
    EXPECT_EQ(Profile().nTotalChips - coinsBefore, hasWon ? 475u : 0u);
}

// The game rolls for an idle player, so only a player cut off misses turns: the dots show the server's
// count when the connection comes back, and the sixth miss puts the player out.
TEST_F(OnlineSnakesAndLadders, MissedTurnsFillTheDotsAndTheSixthPutsThePlayerOut) {
    // Nobody leaves home, so the match lasts.
    onRunning = [this](const TableInit&) { Server().referee.dice.script = std::deque<int>(400, 2); };
    SitDown();
    const std::int64_t walletBefore = Account().nTotalChips;
    // The numbers are totals, not additions: the first cut lasts until three misses stand and the
    // second adds two more to make five.
    for (const int misses : {3, 5}) {
        CutOffUntilMissed(misses);
        ASSERT_TRUE(game->WaitUntil([&] { return RedDots("You") == misses; }, 40)) << misses;
        EXPECT_EQ(RedDots("Other"), 0);
    }
    ShootInLanguages(*game, "snl-five-dots");
    ExpectFitForTheSofa();
    // Back in play, the game rolls on time again and the server counts no further miss.
    game->Wait(40);
    // Five is one short of the limit, so a single turn missed during the wait would already have
    // ended the match.
    EXPECT_EQ(Live().seats[0].misses, 5);
    EXPECT_EQ(game->MatchState(), "Game");

    CutOffUntilMissed(6);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "ResultScreenOnline"; }, 40));
    EXPECT_EQ(GamePlayPrefs::GetTableInit().GetUser()->eStatus, "AutoExit");
    EXPECT_EQ(game->TextAt("congo_Text"), "Auto Moves Exhausted");
    // The stake was paid before walletBefore was read, so an unchanged wallet means that a player
    // put out gets neither a payout nor the stake back.
    EXPECT_EQ(Account().nTotalChips, walletBefore);
    EXPECT_THAT(mismatches, IsEmpty());
}

TEST(TurnTime, CountsEverySecondToTheDeadline) {
    const DateTime now = FromUnixMilliseconds(1'800'000'000'000);
    // 75 must not wrap at the minute to 15, a deadline that has passed stays negative instead of
    // being cut to zero, and half a second keeps its fraction.
    const std::pair<double, float> cases[] = {{75, 75}, {20, 20}, {60, 60}, {-3, -3}, {0.5, 0.5f}};
    for (const auto& [ahead, seconds] : cases) {
        std::string deadline = IsoDateText(now + FromSeconds(ahead));
        // The last character of the date text is cut off, and the deadline must still be read as
        // the same moment.
        deadline.pop_back();
        EXPECT_FLOAT_EQ(SecondsUntil(deadline, now), seconds) << deadline;
    }
    // A text that is no date gives zero seconds, not an error.
    EXPECT_EQ(SecondsUntil("soon", now), 0);
}

}  // namespace
}  // namespace Tarvelo::SNL
