#include "tests/support/OnlineLudo.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/turn/UserAction.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using StandIn::TableStatus;

// Six full games run on one wallet, so each pass measures against the balance, the comparison
// counters and the socket count that it took at its own start.
TEST_F(OnlineLudo, WholeGamesKeepTheBoardOfTheServerAndPayTheWinner) {
    // Enough for six stakes.
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 5000; });
    // The client keeps its own copy of the wallet. Both copies start from the same sum, or the
    // comparison of the two after each game would fail from the first seed on.
    Profile().nTotalChips = 5000;
    for (const std::uint64_t seed : {7, 8, 9, 10, 11, 12}) {
        const std::int64_t wallet = Account().nTotalChips;
        mismatches.clear();
        compared = 0;
        // Taken before the table opens: a reconnect adds a socket address, so growth by the end of
        // the game means that the connection was made anew.
        const std::size_t connections = Wire().socketUrls.size();
        // Every other game loses its connection in mid-match, once or twice.
        const bool isCut = seed % 2 == 0;
        StartTable(false, {});
        // Seeds 8, 10 and 12 are cut, at turns 17, 19 and 21. The value is back at -1 once the cut
        // has happened, which the check after the game relies on.
        if (isCut) dropAtTurn = 9 + static_cast<int>(seed);
        EXPECT_EQ(Card(0).Find("ChipGemsHolder/imgCoins/txtAmount").Config<std::string>("text"),
                  FormatAmount(Profile().nTotalChips));
        // The opponent has index 1 among the server's seats but card 2 on the screen. Its seat
        // still holds the wallet from before the stake, while the card shows what is left after
        // it.
        EXPECT_EQ(Card(2).Find("ChipGemsHolder/imgCoins/txtAmount").Config<std::string>("text"),
                  FormatAmount(Live()->seats[1].player.nTotalChips - kStake));
        EXPECT_FALSE(Card(0).Find("btnGift").IsActive()) << "nobody sends himself a gift";
        EXPECT_TRUE(Card(2).Find("btnGift").IsActive());

        Ludo::Play(*game, seed);
        EXPECT_EQ(game->MatchState(), "RESULT_OMP");
        // An empty list of mismatches proves nothing if no boards were compared, so a minimum
        // number of comparisons is asked for as well.
        EXPECT_GT(compared, 20);
        EXPECT_THAT(mismatches, testing::IsEmpty()) << "seed " << seed;
        const TableInit& table = GamePlayPrefs::GetTableInit();
        EXPECT_EQ(table.eStatus, "Finished");
        EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "") << "later texts of the table are dropped";
        // The seat looks its player up afresh, so it sees how the game ended for it.
        ASSERT_NE(OwnCard().PlayerData(), nullptr);
        const std::string& status = OwnCard().PlayerData()->eStatus;
        EXPECT_EQ(status, table.GetUser()->eStatus);
        // The winner receives 950 after paying 500, a gain of 450; the loser is down by the stake
        // alone.
        EXPECT_EQ(Account().nTotalChips - wallet, status == "Won" ? 450 : -kStake) << status;
        EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips), Account().nTotalChips) << "seed " << seed;
        EXPECT_EQ(dropAtTurn, -1) << "the cut came";
        // Works in both directions: a cut game must have opened another socket, and an uncut game
        // must not have.
        EXPECT_EQ(Wire().socketUrls.size() > connections, isCut)
            << "the game came back, and only after a cut";
        // The finished match has to be left before the next pass can open a table.
        Match().inGameUIManager->ExitToMenu();
        game->Wait(1);
    }
}

// Rigs the server's board so that the first throw wins, then follows the prize from the heading of
// the match to the server's wallet.
TEST_F(OnlineLudo, TheWinnerIsPaidOnTheServerAndSeesItsWin) {
    const std::int64_t wallet = Account().nTotalChips;
    StartTable(false, {1});
    // The pawns are about to be moved on the server alone, so the two boards differ on purpose.
    isComparing = false;
    EXPECT_EQ(game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins"), "950")
        << "the prize heads the match";
    EXPECT_FALSE(game->TextAt("TopPanel4p/MainPanel/Data/first/TxtCoins"));
    // Pictures are taken only when the environment variable names a directory; the checks do not
    // depend on it.
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) {
        game->Wait(0.5);
        game->Shot(fmt::format("{}/prize-two.png", shots));
    }
    // Three pawns are home and the fourth is one step short, so the scripted 1 brings the last one
    // in and ends the game.
    Live()->board[0].tokens = {StandIn::LudoRules::kHome, StandIn::LudoRules::kHome,
                               StandIn::LudoRules::kHome, StandIn::LudoRules::kHome - 1};
    Ludo::Play(*game, 1);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    ASSERT_NE(OwnCard().PlayerData(), nullptr);
    EXPECT_EQ(OwnCard().PlayerData()->eStatus, "Won");
    EXPECT_EQ(OwnCard().PlayerData()->iWonRank, 1u);
    EXPECT_EQ(Account().nTotalChips - wallet, 450) << "a stake of 500 at a table of two";
}

// The remote brings the prize back, and the prize's own back button asks to quit.
TEST_F(OnlineLudo, ThePrizeComesBackOnItsButtonAndItsBackButtonAsksToQuit) {
    StartTable(false, {});
    // Long enough for the prize shown at the start to slide away, so that the button really has to
    // bring it back.
    game->Wait(4);
    game->Press("TopPanel/BtnPanel");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TopPanel/MainPanel/BtnBack"));
    game->Press("TopPanel/MainPanel/BtnBack");
    EXPECT_EQ(game->MatchState(), "EXIT");
}

// Above the screen nothing of the prize takes a key, and a focus that was on it leaves with it: when it
// slides back by itself, and when its back button asked to quit and the match goes on.
TEST_F(OnlineLudo, APrizeThatGoesBackLeavesNoKeyAboveTheScreen) {
    StartTable(false, {});
    game->Wait(4);
    // Looks through the controls that can take the focus, not at what is visible: a panel that has
    // left the screen could still be reached by a key. The first use expects true, which shows
    // that the search does find the panel when it is down.
    const auto reachesThePanel = [] {
        return std::ranges::any_of(Service<Selection>().Controls(), [](const Selectable* control) {
            return control->GetNode().Path().find("TopPanel/MainPanel") != std::string::npos;
        });
    };
    game->Press("TopPanel/BtnPanel");
    EXPECT_TRUE(reachesThePanel());
    game->Wait(4);
    EXPECT_FALSE(reachesThePanel());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::HasSubstr("TopPanel/MainPanel")));

    game->Press("TopPanel/BtnPanel");
    game->Press("TopPanel/MainPanel/BtnBack");
    ASSERT_EQ(game->MatchState(), "EXIT");
    // Back closes the quit question and the match goes on, the second way in which the prize can
    // leave while it has the focus.
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_FALSE(reachesThePanel());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::HasSubstr("TopPanel/MainPanel")));
}

// On a table with undo the server sends both numbers of a throw together: the script's 4 and 2
// arrive as 42, the 4 is shown first and the 2 replaces it if the player undoes.
TEST_F(OnlineLudo, AnUndoShowsTheReplacementAndIsChargedOnce) {
    const std::int64_t gems = Account().nTotalGems;
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    DiceHandler& dice = *Match().users[0]->diceHandler;
    EXPECT_EQ(dice.turnData->dice, 4) << "the tens of 42";
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    EXPECT_EQ(Match().turnHandler->lastDiceValue, 4);
    game->Wait(0.5);
    EXPECT_EQ(Live()->turn.phase, StandIn::Turn::Phase::Rolling) << "the countdown holds the throw back";
    EXPECT_TRUE(Card(0).Find<Button>("Undo").IsSelected()) << "focus: " << game->FocusPath();

    // The undo belongs to the running turn. Its counter identifies the server's dice message for
    // this turn and must be the same afterwards.
    const auto counter = static_cast<std::uint32_t>(Live()->turn.counter);
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([&] { return GamePlayPrefs::GetDiceRoleData().iTurnCounter == counter; }, 2));
    EXPECT_EQ(static_cast<std::uint32_t>(Live()->turn.counter), counter);
    EXPECT_TRUE(Live()->turn.isUndone) << "the throw went out with the undo";
    EXPECT_EQ(GamePlayPrefs::GetDiceRoleData().iDiceValue, 2) << "what the opponent sees";
    ASSERT_TRUE(game->WaitUntil([&] { return dice.currDiceState == DiceHandler::DiceState::idle; }, 5));
    EXPECT_EQ(Match().turnHandler->lastDiceValue, 2);
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 1);
    // A second press in the same turn changes nothing.
    OwnCard().OnBtnClickUndo();
    // Leaves time for a second charge to arrive, so that the wallet checks below would notice it.
    game->Wait(3);

    // The prices are a list indexed by the number of undos used: the first undo costs entry 0, and
    // the badge then shows entry 1 as the price of the next.
    const std::uint32_t price = GamePlayPrefs::GetUndoGemArray()->at(0);
    EXPECT_EQ(Account().nTotalGems, gems - price) << "on the server";
    EXPECT_EQ(Profile().nTotalGems, static_cast<std::uint64_t>(gems - price)) << "on the screen";
    EXPECT_EQ(Card(0).Find("Undo/UndoValueBg/Text").Config<std::string>("text"),
              std::to_string(GamePlayPrefs::GetUndoGemArray()->at(1)));

    // With every price used, the badge goes, and so does the switch.
    const int prices = static_cast<int>(GamePlayPrefs::GetUndoGemArray()->size());
    // A count equal to the length of the list points past its last entry, which means that no undo
    // is left to buy.
    GamePlayPrefs::SetUndoCounter(prices);
    OwnCard().UpdateGemsValue(prices);
    EXPECT_FALSE(Card(0).Find("Undo/UndoValueBg").IsActive());
    EXPECT_FALSE(Match().IsUndoEnable());
    EXPECT_FALSE(Match()
                     .inGameUIManager->ScreenOf(INGAME_STATE::UNDO_MESSAGE_SCREEN)
                     .Find<Toggle>("Parent/Content/UndoOnParent/Toggle")
                     .IsOn());
}

// Nobody touches the dice, so each of the player's turns runs out and the server counts it as
// missed.
TEST_F(OnlineLudo, MissedTurnsLightTheDotsAndTheSixthIsOut) {
    StartTable(false, {});
    std::vector<int> missed;
    int lastMissed = 0;
    const bool isOut = game->WaitUntil(
        [&] {
            const TableInitPlayerData* own = GamePlayPrefs::GetTableInit().GetUser();
            // The condition runs again and again on the same record, so a count is noted only when
            // it changes. It is noted before the status is tested, and the sixth miss is therefore
            // kept even if it comes in the same record as AutoExit.
            if (own && own->iMissTurn != lastMissed) missed.push_back(lastMissed = own->iMissTurn);
            return own && own->eStatus == "AutoExit";
        },
        600);
    ASSERT_TRUE(isOut) << "missed " << missed.size();
    EXPECT_THAT(missed, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    for (int dot = 0; dot < ProfileServerPlayer::maxAutoMove; ++dot)
        EXPECT_TRUE(Card(0).Find<Toggle>(fmt::format("autoMove{}", dot)).IsOn()) << dot;
    EXPECT_EQ(OwnCard().autoMoveCounter, ProfileServerPlayer::maxAutoMove) << "the sixth miss is clamped";
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

// The flag on the server's seat and the button on the card must change together. The button is not
// hidden by the press itself but by the answer, hence the short wait.
TEST_F(OnlineLudo, TheAutoButtonTakesTheTurnsBackFromTheServer) {
    StartTable(false, {});
    Node& button = Card(0).Find("tglAutoMove");
    ASSERT_TRUE(game->WaitUntil([&] { return button.IsActive(); }, 120))
        << "shown once the server plays for us";
    EXPECT_TRUE(Live()->seats[0].isAuto);
    button.Get<Button>().onClick();
    game->Wait(0.5);
    EXPECT_FALSE(Live()->seats[0].isAuto);
    EXPECT_FALSE(button.IsActive()) << "the server's answer hides it";
}

TEST_F(OnlineLudo, TheRingRunsToTheDeadlineAndTurnsRedForTheLastSeconds) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto color = [] { return Card(0).Config<Color>("timerColor"); };
    const auto fill = [] { return Card(0).Config<float>("timerFill"); };
    EXPECT_EQ(color(), (Color{0, 1, 0}));
    EXPECT_GT(fill(), 0.9f);
    const float length = Match().turnHandler->maxTurnTimer;
    EXPECT_NEAR(Match().turnHandler->currTimer, length, 1) << "from the table's deadline";
    // The colour changes with five seconds left, so a wait of one full turn is enough to see it.
    ASSERT_TRUE(game->WaitUntil([&] { return color() == Color{1, 0, 0}; }, length));
    EXPECT_NEAR(Match().turnHandler->currTimer, 5, 0.1);
    ASSERT_TRUE(game->WaitUntil([&] { return fill() == 0; }, 6));
    // The dice is checked one frame after the ring has emptied.
    game->Step();
    EXPECT_FALSE(Match().users[0]->panel->Dice().IsInteractable()) << "the time is up";
}

// The client and the server each count the loss for themselves, so each is compared with its own
// earlier number.
TEST_F(OnlineLudo, LeavingGivesTheTableUpAndCountsALoss) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const int losses = Profile().LML;
    const int booked = Account().LML;
    Match().requestHandler->LeaveGame();
    game->Wait(0.5);
    EXPECT_EQ(Profile().LML, losses + 1);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    EXPECT_EQ(Account().LML, booked + 1) << "the server has booked the loss";
    EXPECT_EQ(Live(), nullptr) << "the computer alone is left, and has won";
}

// Two ways for a throw to reach the server without an undo: a pick during the countdown sends it
// early, and with the switch off there is no countdown to wait for.
TEST_F(OnlineLudo, APickEndsTheCountdownAndWithTheSwitchOffTheThrowGoesAtOnce) {
    StartTable(true, {6, 3, 5, 2});
    ASSERT_TRUE(AwaitOwnRoll());
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    ASSERT_TRUE(Match().users[0]->userPawn[0]->pawnAction->IsPickable());
    game->Focus(Match().users[0]->userPawn[0]->pawnAction->GetButton());
    game->Hit(Key::Select);
    EXPECT_FALSE(OwnCard().isUndoTimerInProgress);
    game->Wait(0.3);
    // Only the six can bring the pawn from its base at -1 to cell 0; had the replacement 3 been
    // used, it would still be there.
    EXPECT_EQ(Live()->board[0].tokens[0], 0) << "the pick carried the throw";
    EXPECT_FALSE(Live()->turn.isUndone);

    ASSERT_TRUE(AwaitOwnRoll()) << "a six rolls again";
    auto& undoSwitch = Match()
                           .inGameUIManager->ScreenOf(INGAME_STATE::UNDO_MESSAGE_SCREEN)
                           .Find<Toggle>("Parent/Content/UndoOnParent/Toggle");
    undoSwitch.SetIsOn(false);
    game->Hit(Key::Select);
    game->Wait(0.2);
    EXPECT_NE(Live()->turn.phase, StandIn::Turn::Phase::Rolling) << "thrown while the dice still rolls";
    EXPECT_FALSE(OwnCard().isUndoTimerPlayed);
}

// The server may play the turn while the remote is on its way to the pawn that the random player chose:
// the pawns are taken back, and the player goes on with what comes next.
TEST_F(OnlineLudo, ARandomPlayerGoesOnWhenThePawnsAreTakenBackOnItsWay) {
    StartTable(false, {6, 3, 4, 2, 5, 1});
    User& own = *Match().users[0];
    const auto isOffered = [&] {
        return std::ranges::any_of(own.userPawn,
                                   [](const Pawn* pawn) { return pawn->pawnAction->IsPickable(); });
    };
    Button& far = Card(2).Find<Button>("btnChat");
    enum class Stage { BeforeTheOffer, OnTheWay, TakenBack } stage = Stage::BeforeTheOffer;
    // The hook steps in between two frames of Play, first to move the focus away from the pawns
    // and then to withdraw the offer as soon as the focus has taken a step.
    game->afterFrame = [&](std::chrono::nanoseconds) {
        if (stage == Stage::BeforeTheOffer && isOffered()) {
            // As after a look at the other player's card.
            far.Select();
            stage = Stage::OnTheWay;
        } else if (stage == Stage::OnTheWay && !far.IsSelected()) {
            // The first step; the server's record of the turn that it played comes.
            own.userAction->DeactivatePawns();
            stage = Stage::TakenBack;
        }
    };
    EXPECT_NO_THROW(Ludo::Play(*game, 2, 4)) << "the seed chooses a pawn that is not next to the card";
    // The hook holds references to locals of this test, while the game outlives them, so it is
    // removed before they go.
    game->afterFrame = {};
    // Shows that the offer really was withdrawn on the way; otherwise the run without an exception
    // would prove nothing.
    EXPECT_EQ(stage, Stage::TakenBack);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

TEST_F(OnlineLudo, TheUndoPopupClosesWhenThePlayersNextTurnBegins) {
    StartTable(true, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    OwnCard().OnBtnClickUndo();
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN") << "out of the countdown it explains";
    ASSERT_TRUE(game->WaitUntil(
        [counter] {
            const TableInit& table = GamePlayPrefs::GetTableInit();
            // The counter must have moved on by at least two, and the turn must be the player's
            // again. With a counter of 4, neither turn 4 itself nor turn 5 would count.
            return table.iTurnCounter > counter + 1 && table.GetCurrTurnId() == table.GetUser()->GetTurnId();
        },
        120));
    EXPECT_EQ(game->MatchState(), "PLAY");
}

TEST_F(OnlineLudo, AnUndoNeedsTheWalletToCoverItsPriceAndACutKeepsTheCount) {
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    // Only the client's wallet is emptied. It is unsigned, so taking a price from 0 would give a
    // huge number instead of a negative one.
    Profile().nTotalGems = 0;
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    game->Hit(Key::Select);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    EXPECT_FALSE(OwnCard().isUndoUsed);
    EXPECT_EQ(Profile().nTotalGems, 0u) << "no wrap below zero";
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 0);

    GamePlayPrefs::SetUndoCounter(2);
    GamePlayPrefs::Run().isConnectionLost = true;
    // Reset runs here as for a cut connection, and the count of 2 has to survive it so that the
    // next undo keeps its place in the price list.
    Match().Reset();
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 2) << "for the resumed table";
    GamePlayPrefs::Run().isConnectionLost = false;
}

// A notice from the server lies over an online match, which plays on beneath it: the player's turn that
// comes meanwhile leaves the focus on the notice, and its Ok gives it back to the dice.
TEST_F(OnlineLudo, ANoticeOverTheMatchKeepsTheFocusUntilItsOkGivesItToTheDice) {
    StartTable(false, {1, 1, 1, 1});
    ASSERT_TRUE(AwaitOwnRoll());
    game->Hit(Key::Select);
    Push("generalNotification", {{"title", "News"}, {"message", "Hello"}});
    ASSERT_EQ(game->Screen(), "GeneralNotificationPopup");
    ASSERT_TRUE(game->WaitUntil([] { return Match().users[0]->diceHandler->AwaitsRoll(); }, 30));
    // Gives a late move of the focus to the dice time to show itself before the focus is read.
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("GeneralNotificationPopup/ImgBg/BtnOk"));

    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("ProfileServerPlayer/BtnDice"));
}

}  // namespace
}  // namespace Tarvelo
