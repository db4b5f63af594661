/*
 * Drives matches on the board itself: captures, focus, popups that come at bad moments, quitting,
 * and whole games for several seatings. The smaller tests place pawns with Start, force a roll and
 * then look at pawns, dice and focus while the game moves on. The parameterized ones speed up the
 * scheduler and run a match to its end, with computers alone or with keys pressed at random. A
 * rule many of them share is that dice can be used only when a seat may really roll, which
 * UsableDice measures.
 */
#include "data/prefs/PlayerConstants.h"
#include "engine/base/Random.h"
#include "engine/ui/Selection.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "shell/Shell.h"
#include "tests/support/LudoTable.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using testing::EndsWith;
using enum GameMode;
using LudoMatch = LudoTable;

int UsableDice() {
    return std::ranges::count_if(Match().activeUsers,
                                 [](const User* user) { return user->panel->Dice().IsUsable(); });
}

TEST_F(LudoMatch, ACapturedPawnWalksBackBeforeTheCaptorRollsAgain) {
    // With two players the seats are 0 and 2, whose paths start 26 cells apart. Seat 0 goes from
    // 28 to 30, which is cell 4 of seat 2, since 30 - 26 = 4, and captures the pawn there.
    Start(computer, {{28}, {4}});
    ExpectFitForTheSofa();
    game->Focus("BtnDice");
    Roll(2);
    const Pawn& victim = PawnAt(2, 0);
    ASSERT_TRUE(game->WaitUntil([&] { return victim.state == PawnState::KILLED; }));

    std::vector<int> visited;
    while (victim.state == PawnState::KILLED) {
        ASSERT_EQ(UsableDice(), 0);
        // Between two cells the pawn's position matches no entry of the path, and such frames are
        // not recorded. From cell 4 that leaves 3, 2, 1, 0.
        const auto cell = std::ranges::find(victim.user->path, victim.GetNode().Position());
        if (cell != victim.user->path.end()) visited.push_back(cell - victim.user->path.begin());
        // Select is pressed all the way back to show that it cannot start a roll before the
        // captured pawn has arrived.
        game->Hit(Key::Select);
    }
    EXPECT_EQ(visited, (std::vector{3, 2, 1, 0}));
    EXPECT_EQ(victim.GetNode().Position(), victim.BaseSpot());
    EXPECT_THAT(game->FocusPath(), EndsWith("Players/0/Profile/BtnDice"));
}

TEST_F(LudoMatch, TheRemoteReachesEveryPawnAndTheStackCounts) {
    // The boards cover pawns in the base, a stack of three, two stacks side by side and a board
    // for six. On the last one seat 5's cell 13 is the square where seat 0 has three pawns on 0.
    for (const Cells& cells : {Cells{{}, {}}, Cells{{8, 8, 8, 20}, {34}}, Cells{{3, 3, 4, 4}, {}},
                               Cells{{0, 0, 0}, {}, {}, {}, {}, {13}}}) {
        Start(local, cells);
        Roll(6);
        for (const Pawn* from : Match().users[0]->userPawn) {
            for (const Pawn* to : Match().users[0]->userPawn) {
                // The first call sets a known starting point, so the second tests the way from
                // that pawn to the other. Four pawns make 16 ways.
                game->Focus(from->pawnAction->GetButton());
                game->Focus(to->pawnAction->GetButton());
            }
        }
        ExpectFitForTheSofa();
    }
    game->Press("BtnCount");
    // The display has one circle per seat: three pawns for seat 0 and one for seat 5 on the shared
    // square.
    EXPECT_EQ(game->TextAt("PawnCountDisplay/0/Circle/0/Count"), "3");
    EXPECT_EQ(game->TextAt("PawnCountDisplay/0/Circle/5/Count"), "1");
    game->Hit(Key::Down);
    EXPECT_EQ(game->TextAt("Circle/0/Count"), std::nullopt);
    EXPECT_TRUE(PawnAt(0, 3).pawnAction->GetButton().IsSelected());
}

TEST_F(LudoMatch, APopupNeitherGivesASecondRollNorLosesThePick) {
    Start(local, {{1, 10}, {}});
    // A failed ASSERT in here leaves the lambda and not the test, so the lines after a call still
    // run.
    const auto openAndClose = [this] {
        game->Hit(Key::Back);
        ASSERT_EQ(game->MatchState(), "EXIT");
        game->Hit(Key::Back);
        ASSERT_EQ(game->MatchState(), "PLAY");
    };
    // Both pawns can use the 5, so the game waits for a pick. That pick must still be open after
    // the popup, with no dice to roll instead.
    Roll(5);
    openAndClose();
    EXPECT_TRUE(Match().users[0]->panel->Find("TxtPick").IsLive());
    EXPECT_EQ(UsableDice(), 0);
    game->Hit(Key::Select);
    game->Hit(Key::Select);
    ASSERT_EQ(PawnAt(0, 0).state, PawnState::MOVING);
    openAndClose();
    EXPECT_EQ(UsableDice(), 0);

    // The pawn finishes its walk behind the open popup. The focus must stay in the popup meanwhile
    // and go to seat 2's dice once it is closed.
    game->Hit(Key::Back);
    Settle();
    EXPECT_THAT(game->FocusPath(), testing::HasSubstr("QuitGame"));
    game->Hit(Key::Back);
    EXPECT_THAT(game->FocusPath(), EndsWith("Players/2/Profile/BtnDice"));
}

TEST_F(LudoMatch, BackIsIgnoredDuringARollAndAnsweredOnceAfterBotsAndReplays) {
    Start(computer, {{}, {}}, 1);
    const int handlers = BackKey().EscClickDelegateCount();
    game->Hit(Key::Back);
    game->WaitUntil([] { return Match().users[0]->diceHandler->AwaitsRoll(); });
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");

    // Select starts the roll, and the Back right after it must not open the exit question.
    game->Hit(Key::Select);
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");

    Match().inGameUIManager->RestartGame();
    // A restart that left the old match's subscriptions in place would raise these counts, and one
    // press of Back would be answered more than once.
    EXPECT_EQ(BackKey().EscClickDelegateCount(), handlers);
    EXPECT_EQ(Pawn::onSpawnPawn.Count(), 1);
}

TEST_F(LudoMatch, QuittingAfterFinishingStopsTheBots) {
    // A roll of 1 takes the last pawn from 55 to 56, so seat 0 is done while the other seats play
    // on. The test then waits until a bot's pawn is moving, so that quitting has something to
    // stop.
    Start(computer, {{55, 56, 56, 56}, {1}, {1}, {1}});
    Roll(1);
    ASSERT_TRUE(game->WaitUntil([] { return PawnAt(1, 0).state == PawnState::MOVING; }));
    game->Hit(Key::Back);
    game->Focus("BtnYes");
    game->Hit(Key::Select);
    const Cells frozen = Position();
    game->Wait(5);
    EXPECT_EQ(game->MatchState(), "RESULT");
    EXPECT_EQ(Position(), frozen);
    EXPECT_EQ(PlayerConstants::LCWToAdd.Get(), 1);

    game->Press("BtnReplay");
    game->WaitUntil([] { return UsableDice() == 1; });
    // On the fresh board a 1 brings no pawn out, so the turn passes straight to seat 1.
    Roll(1);
    EXPECT_EQ(SeatOnTurn(), 1);
}

TEST_F(LudoMatch, TheDriverReportsEveryRollWithTheBoardAtRest) {
    Service<Scheduler>().timeScale = 50;
    Start(computer, {{40, 45, 56, 56}, {40, 45, 56, 56}});
    const Json turns = game->Play();
    Json before = {{"0", {40, 45, 56, 56}}, {"2", {40, 45, 56, 56}}};
    for (const Json& turn : turns) {
        const std::string seat = turn["seat"].dump();
        // Adds up how far the four pawns of the seat that rolled have come. A board reported in
        // the middle of a walk would give a part of the dice, such as 3 for a roll of 5, while a
        // roll without a move gives 0. Captures lower the sum of the other seat, which is not
        // compared in this turn.
        int walked = 0;
        for (int pawn = 0; pawn < 4; ++pawn)
            walked += int(turn["board"][seat][pawn]) - int(before[seat][pawn]);
        EXPECT_THAT(walked, testing::AnyOf(0, int(turn["dice"]))) << turn;
        before = turn["board"];
    }
    EXPECT_EQ(before[turns.back()["seat"].dump()], Json({56, 56, 56, 56}));
}

struct Seating {
    GameMode mode;
    int players;
};

class WholeLudoMatch : public LudoTable, public testing::WithParamInterface<Seating> {
protected:
    void SetUp() override {
        LudoTable::SetUp();
        Service<Scheduler>().timeScale = 100;
    }
    // Static, so that it can be handed to WaitUntil as it stands.
    static bool IsOver() { return IsResult(Match().inGameUIManager->currState); }
};

TEST_P(WholeLudoMatch, EndsAmongComputers) {
    Match().enableAI = true;
    // Not a local match, which would rank its bots at the first finish.
    const GameMode mode = GetParam().mode == local ? computer : GetParam().mode;
    Ludo::StartMatch(Ludo::DescribeMatch(mode, GetParam().players));
    ASSERT_TRUE(game->WaitUntil(IsOver, 3600));
    const auto finished = std::ranges::count(Match().activeUsers, UserState::WON, &User::state);
    // Team-up ends when one pair is home, so two finishers are enough. Otherwise play goes on
    // until one seat is left: five players need four.
    EXPECT_GE(finished, mode == localTeamUp ? 2 : GetParam().players - 1);
}

TEST_P(WholeLudoMatch, EndsThoughPopupsComeAtAnyMoment) {
    APIInGameData match = Ludo::DescribeMatch(GetParam().mode, GetParam().players);
    match.numberOfPawns = 2;
    // A bot in a local match lets popups fall into its turns as well as into those of people.
    if (match.gameMode == local) match.modeDataArray->modeData[1].userType = UserType::AI;
    Ludo::StartMatch(match);
    // Seeded with the number of players, so a failing run can be repeated with the same keys.
    Random random(GetParam().players);
    // The limit on frames turns a match that hangs into a failure at the end.
    for (int frame = 0; frame < 200000 && !IsOver(); ++frame) {
        const bool isPlaying = game->MatchState() == "PLAY";
        // One dice may be usable while the match is in PLAY and both counters are 0. In a popup,
        // or with either counter above 0, there must be none.
        ASSERT_LE(UsableDice(), isPlaying && Match().pawnTurnCount + Match().turnKillCount == 0 ? 1 : 0);
        if (isPlaying) {
            ASSERT_THAT(game->FocusPath(), testing::HasSubstr("GamePlay/"));
        }
        // Back comes about once in 40 frames of play and once in 6 outside it, so popups open now
        // and then and close soon. Outside PLAY the other frames just step, since Select could
        // answer the popup.
        const bool goesBack = random.Range(0, isPlaying ? 40 : 6) == 0;
        goesBack || isPlaying ? game->Hit(goesBack ? Key::Back : Key::Select) : game->Step();
    }
    EXPECT_TRUE(IsOver());
}

INSTANTIATE_TEST_SUITE_P(Boards, WholeLudoMatch,
                         testing::Values(Seating{computer, 2}, Seating{local, 3}, Seating{localTeamUp, 4},
                                         Seating{local, 5}, Seating{local, 6}));

}  // namespace
}  // namespace Tarvelo
