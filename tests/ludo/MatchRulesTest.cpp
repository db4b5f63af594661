/*
 * Checks the rules of a Ludo match from whole positions: a test starts a match from a list of
 * route indices, rolls, picks where there is a choice, lets the pawns settle and compares the
 * position, the seat on turn or the match state. Local matches are driven by rolls and picks
 * alone, while the online tests hand the turn handler the steps that a server would send. Others
 * cover saved games, seats that leave, refused match data and the debug panel.
 */
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "ludo/match/InGameLoader.h"
#include "ludo/match/InGameRecorder.h"
#include "ludo/match/InGameResourceManager.h"
#include "ludo/match/MatchChecks.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/DiceHandler.h"
#include "tests/support/LudoTable.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using enum GameMode;
using MatchRules = LudoTable;

// Seat s enters the ring at 13 s, so seat 0's index 17 is seat 1's index 4 and seat 2's index 43.
TEST_F(MatchRules, AMoveHasItsConsequences) {
    Service<Scheduler>().timeScale = 8;
    // Each inner list holds one seat's pawns, and a pawn not listed is in the base. Two lists mean
    // seats 0 and 2, which is why the turn passes to 2. Index 56 is home and must be hit exactly:
    // 53 takes a 3, while a 6 moves nothing. In localTeamUp seats 0 and 2 play against 1 and 3.
    // Index 4 of seat 1 and index 30 of seat 3 are both seat 0's 17, so those two pawns shield
    // each other as a pair.
    const struct {
        const char* what;
        GameMode mode;
        Cells before;
        int dice;
        Cells after;
        int nextSeat;
    } kCases[]{
        {"only a six leaves the base", local, {{}, {}}, 5, {{}, {}}, 2},
        {"a six enters and rolls again", local, {{}, {}}, 6, {{0}, {}}, 0},
        {"a six that moves nothing", local, {{53, 56, 56, 56}, {}}, 6, {{53, 56, 56, 56}, {}}, 2},
        {"home rolls again", local, {{53}, {}}, 3, {{56}, {}}, 0},
        {"a capture rolls again", local, {{14}, {43}}, 3, {{17}, {}}, 0},
        {"no capture on a star", local, {{18}, {47}}, 3, {{21}, {47}}, 2},
        {"a stack stands against one", local, {{14}, {43, 43}}, 3, {{17}, {43, 43}}, 2},
        {"a stack blocks nobody", local, {{14}, {43, 43}}, 4, {{18}, {43, 43}}, 2},
        {"a stack falls to a stack", local, {{14, 17}, {43, 43}}, 3, {{17, 17}, {}}, 0},
        {"one pawn of a stack moves", local, {{14, 14}, {}}, 2, {{16, 14}, {}}, 2},
        {"a finished seat is skipped", local, {{1}, {56, 56, 56, 56}, {}}, 1, {{2}, {56, 56, 56, 56}, {}}, 2},
        {"partners share a cell", localTeamUp, {{14}, {}, {43}, {}}, 3, {{17}, {}, {43}, {}}, 1},
        {"a team's pair stands", localTeamUp, {{14}, {4}, {}, {30}}, 3, {{17}, {4}, {}, {30}}, 1},
        {"a pair falls to a pair", localTeamUp, {{14}, {4}, {43}, {30}}, 3, {{17}, {}, {43}, {}}, 0},
        {"a partner left behind falls", localTeamUp, {{17}, {4}, {43}, {}}, 1, {{18}, {4}, {}, {}}, 1},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Start(test.mode, test.before);
        Roll(test.dice);
        // A lone movable pawn goes by itself and a blocked one cannot go, so a pick is made only
        // where the roll left a choice.
        if (PawnAt(0, 0).pawnAction->IsPickable()) Pick(0, 0);
        Settle();
        EXPECT_EQ(Position(), test.after);
        EXPECT_EQ(SeatOnTurn(), test.nextSeat);
    }
}

TEST_F(MatchRules, TheDiceAvoidsFellowsAndStacksOffTheSafeCells) {
    // From 9 the fellow is 3 away and the stack 5, from 12 the stack is 2; the lone pawn does not count.
    Start(local, {{9, 12}, {36, 40, 40}});
    // Seat 2's index 40 is seat 0's 14 and its 36 is 10, so 2, 3 and 5 are ruled out and 1 stays
    // allowed. Two hundred rolls make it all but certain that each allowed number turns up.
    std::set<int> seen;
    for (int roll = 0; roll < 200; ++roll) seen.insert(Match().users[0]->diceHandler->RollDice());
    EXPECT_EQ(seen, (std::set{1, 4, 6}));
}

TEST_F(MatchRules, AStackOfASeatThatLeftNeitherBlocksTheDiceNorShieldsItsCell) {
    // Tells whether a 3 ever comes up, the roll that would take seat 0 from 14 to seat 1's pair on
    // 17.
    const auto rolls = [] {
        std::set<int> seen;
        for (int roll = 0; roll < 200; ++roll) seen.insert(Match().users[0]->diceHandler->RollDice());
        return seen.contains(3);
    };
    Start(local, {{14}, {4, 4}, {}});
    ASSERT_FALSE(rolls());
    // RemoveSeat returns true while enough seats are left for play to go on.
    EXPECT_TRUE(Match().RemoveSeat(*Match().users[1]));
    EXPECT_TRUE(rolls());

    // With seat 1's pair, seat 3's pawn would have its team's protection there.
    Start(localTeamUp, {{14}, {4, 4}, {}, {30}});
    EXPECT_TRUE(Match().RemoveSeat(*Match().users[1]));
    // Seat 3's pawn on index 30 shares that cell 17. With seat 1 gone it stands alone and is
    // captured.
    Roll(3);
    Settle();
    EXPECT_EQ(Position(), (Cells{{17}, {}, {}, {}}));
}

TEST_F(MatchRules, AFinishedPartnerRollsForTheOtherAndTheTeamWins) {
    Start(localTeamUp, {{56, 56, 56, 56}, {}, {54, 56, 56, 56}, {}});
    // Seat 0 has its four pawns home, so its roll of 2 moves seat 2's last pawn from 54 to 56,
    // which ends the match for the team.
    Roll(2);
    Settle();
    EXPECT_EQ(game->MatchState(), "RESULT_TEAMUP");
    EXPECT_EQ(Match().users[2]->state, UserState::WON);
}

TEST_F(MatchRules, BotsAreRankedOnceThePeopleHaveFinished) {
    APIInGameData match = Describe(local, {{55, 56, 56, 56}, {56, 56, 56, 56}, {}, {}});
    for (const int seat : {2, 3}) match.modeDataArray->modeData[seat].userType = UserType::AI;
    Start(match);
    // Seat 1 finished before the start and holds place 1, so seat 0 gets 2 with this step from 55
    // to 56. No person is left to play, and the two bots share places 3 and 4 in either order.
    Roll(1);
    Settle();
    EXPECT_EQ(game->MatchState(), "RESULT_LMP");
    EXPECT_EQ(Match().users[0]->winnerNumber, 2);
    EXPECT_THAT((std::vector{Match().users[2]->winnerNumber, Match().users[3]->winnerNumber}),
                testing::UnorderedElementsAre(3, 4));
}

TEST_F(MatchRules, ATeleportLandsAgainAtItsExit) {
    GameModeData& table = Match().resourceManager->gameModeDataArray.front();
    table.tpEntry = {5};
    table.tpExit = {17};
    // The lookups are derived from the entry and exit lists and must be rebuilt after these
    // change.
    table.BuildLookups();
    for (const bool isOn : {false, true}) {
        Match().enableTeleport = isOn;
        Start(local, {{2}, {43}});
        Roll(3);
        Settle();
        // With teleports on, 2 + 3 lands on the entry at 5 and is carried to 17, where seat 2's
        // pawn on its index 43 is captured as by an ordinary landing. With them off the pawn stays
        // on 5.
        EXPECT_EQ(Position(), (isOn ? Cells{{17}, {}} : Cells{{5}, {43}}));
    }
}

TEST_F(MatchRules, AStackFansOutAcrossTheRouteButABaseDoesNot) {
    const auto offsetOf = [](int pawn) {
        return PawnAt(0, pawn).GetNode().Position() - PawnAt(0, pawn).Spot();
    };
    Start(local, {{7, 7}, {}});
    const std::vector<Vec2>& path = Match().users[0]->path;
    // The measured axis depends on the route, so make sure that it runs sideways into cell 7.
    ASSERT_EQ(path[6].y, path[7].y);
    EXPECT_NEAR(std::abs(offsetOf(0).x - offsetOf(1).x), 15.12, 0.01);
    EXPECT_FLOAT_EQ(PawnAt(0, 0).GetNode().Scale().x, 0.75);

    // After the six the pair is spread along y instead of x. Pawns 2 and 3 may enter with it too,
    // yet they stay exactly on their base spots.
    Roll(6);
    EXPECT_NEAR(std::abs(offsetOf(0).y - offsetOf(1).y), 15.12, 0.01);
    for (const int inBase : {2, 3}) EXPECT_NEAR(offsetOf(inBase).Length(), 0, 0.01);
}

TEST_F(MatchRules, UndoGivesTheSeatAFreshRoll) {
    Start(local, {{2, 9}, {}});
    Roll(3);
    // Both pawns can move by 3, so the roll is still waiting for a pick when it is undone. The
    // next roll counts alone: pawn 1 goes from 9 to 10, not to 13.
    Match().users[0]->btnUndo->onClick();
    Roll(1);
    Pick(0, 1);
    Settle();
    EXPECT_EQ(Position(), (Cells{{2, 10}, {}}));
}

TEST_F(MatchRules, PlayGoesOnWhateverARemovedSeatWasDoing) {
    // Stops in the middle of a capture: seat 0 has reached 17 and seat 1's pawn is marked as
    // killed, but the move has not settled yet.
    const auto captureAndWait = [this] {
        Start(local, {{14}, {4}, {}, {}});
        Roll(3);
        game->WaitUntil([] { return PawnAt(1, 0).state == PawnState::KILLED; });
    };
    captureAndWait();
    EXPECT_TRUE(Match().RemoveSeat(*Match().users[1]));
    EXPECT_TRUE(Match().users[0]->diceHandler->AwaitsRoll()) << "the captor keeps the bonus";

    captureAndWait();
    // This time the captor leaves, and its bonus roll goes with it: the turn must reach seat 1
    // instead of hanging on the unfinished capture.
    EXPECT_TRUE(Match().RemoveSeat(*Match().users[0]));
    Settle();
    EXPECT_TRUE(Match().users[1]->diceHandler->AwaitsRoll());

    Start(local, {{1, 2}, {56, 56, 56, 56}, {}, {}});
    Roll(6);
    // Seat 0 leaves while its six waits for a pick. Seat 1 is finished and is skipped, so seat 2
    // comes next.
    EXPECT_TRUE(Match().RemoveSeat(*Match().users[0]));
    EXPECT_EQ(SeatOnTurn(), 2);
    // Only seat 3 would be left to play, so the removal returns false and the match goes to its
    // result.
    EXPECT_FALSE(Match().RemoveSeat(*Match().users[2]));
    EXPECT_EQ(game->MatchState(), "RESULT_LMP");
}

TEST_F(MatchRules, AResumedGameKeepsItsPlacesAndItsTurn) {
    // The last argument is the seat on turn. Seats 0 and 2 are already finished, and seat 2 is
    // given the first place to show that places are read from the saved game and not dealt out by
    // seat.
    APIInGameData match = Describe(local, {{56, 56, 56, 56}, {3, 3}, {56, 56, 56, 56}, {7}}, 3);
    for (PawnData& pawn : match.gameBoardState->pawnData) {
        if (pawn.userState == UserState::WON) pawn.winnerNumber = pawn.userId == 2 ? 1 : 2;
    }
    Start(match);
    EXPECT_TRUE(Match().Find("GamePlay/Board/CLASSIC/Crown/2/0").IsLive());
    EXPECT_TRUE(Match().Find("GamePlay/Board/CLASSIC/Crown/0/1").IsLive());
    EXPECT_EQ(PawnAt(1, 0).multiple, 2);
    EXPECT_EQ(SeatOnTurn(), 3);

    Roll(1);
    Settle();
    // What the recorder holds after the move starts the next match, so saving and resuming are
    // tested together. Seat 3 went from 7 to 8, and the turn passes over finished seat 0 to seat
    // 1.
    match.gameBoardState = Match().recorder->gameBoardState;
    Start(match);
    EXPECT_EQ(Position()[3], std::vector{8});
    EXPECT_EQ(SeatOnTurn(), 1);
}

TEST_F(MatchRules, WhatIsOutOfRangeIsRefused) {
    using Damage = void (*)(APIInGameData&);
    const APIInGameData sound = Describe(local, {{3}, {4}});
    // Each entry spoils one value of a fresh copy of a good match. This first group keeps the
    // match from starting, and the main menu stays.
    for (const Damage damage : std::initializer_list<Damage>{
             [](auto& m) { m.gameType = GameType::FAST; },
             [](auto& m) { m.gameType = GameType::QUICK; },
             [](auto& m) { m.gameMode = localTeamUp; },
             [](auto& m) { m.numberOfUsers = 7; },
             [](auto& m) { m.numberOfPawns = 5; },
             [](auto& m) { m.listOfUserData.resize(2); },
             [](auto& m) { m.listOfUserData[1].tokenColor = TokenColor{6}; },
             [](auto& m) { m.modeDataArray->modeData.resize(2); },
             [](auto& m) { m.modeDataArray->modeData[2].userType = UserType::SERVER; },
         }) {
        APIInGameData match = sound;
        damage(match);
        Ludo::StartMatch(match);
        EXPECT_EQ(game->Screen(), "MainMenu") << ToJson(match);
    }
    // A spoiled saved position does not stop the match: it starts with the pawns in their bases
    // instead of on 3 and 4.
    for (const Damage damage : std::initializer_list<Damage>{
             [](auto& m) { m.gameBoardState->turn = 2; },
             [](auto& m) { m.gameBoardState->pawnData.pop_back(); },
             [](auto& m) { m.gameBoardState->pawnData[5].userId = 1; },
             [](auto& m) { m.gameBoardState->pawnData[5].pawnId = 4; },
             [](auto& m) { m.gameBoardState->pawnData[5].currCell = 57; },
         }) {
        APIInGameData match = sound;
        damage(match);
        Ludo::StartMatch(match);
        EXPECT_EQ(Position(), (Cells{{}, {}})) << ToJson(match);
    }

    // Values from a server are checked pawn by pawn: 57 and -2 lie outside the route and become
    // -1, the base, while 9 and 1 are kept. The fifth number has no pawn and is ignored.
    Match().loader->UpdateGameBoardServerVersion({{{{57, -2, 9, 1, 1}}, {{5}}}, {-1, 1, 6}, {}});
    EXPECT_EQ(Position(), (Cells{{-1, -1, 9, 1}, {}}));
}

TEST_F(MatchRules, OnlineTurnsFollowTheServersSteps) {
    Start(privateMP, {{}, {4, 9}});
    Match().popupsManager->ShowLoading({}, false);
    TurnHandler& turns = *Match().turnHandler;
    const auto queue = [&](int seat, int dice) {
        turns.UpdateTurnQueue({std::make_shared<TurnData>(TurnData{.user = seat, .dice = dice})});
    };
    // Seat 1 is not in this match, and 7 and 0 are no dice numbers. Only the last step remains,
    // whose -1 leaves the number to come later through ProcessDice.
    queue(1, -1);
    queue(0, 7);
    queue(0, 0);
    queue(2, -1);
    turns.ActivateUser();
    ASSERT_EQ(SeatOnTurn(), 2) << "steps that are out of range are dropped";

    turns.ProcessDice({.user = 2, .dice = 3});
    game->Wait(1);
    EXPECT_EQ(Position(), (Cells{{}, {4, 9}})) << "nothing picks for a remote player";
    // Pawn 4 does not exist and pawn 2 cannot leave the base with a 3, so neither uses up the
    // roll. Pawn 1 goes from 9 to 12, and the later step for pawn 0 finds no roll left.
    turns.ProcessPawn({.user = 2, .pawn = 4});
    turns.ProcessPawn({.user = 2, .pawn = 2});
    turns.ProcessPawn({.user = 2, .pawn = 1});
    game->Wait(1);
    turns.ProcessPawn({.user = 2, .pawn = 0});
    game->Wait(1);
    EXPECT_EQ(Position(), (Cells{{}, {4, 12}})) << "one move for a roll";

    queue(0, 6);
    turns.ActivateUser();
    // The number queued by the server wins over the one asked for here: pawn 3 can enter only
    // because the roll is a 6.
    Roll(1);
    Pick(0, 3);
    Settle();
    EXPECT_EQ(Position(), (Cells{{-1, -1, -1, 0}, {4, 12}}));
    EXPECT_FALSE(Match().users[0]->diceHandler->AwaitsRoll()) << "the next turn is the server's to start";

    queue(0, 2);
    turns.ActivateUser();
    // Seat 0 has not rolled when the next step arrives, which counts as a missed turn.
    queue(2, -1);
    turns.ActivateUser();
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("0/ProfileServerPlayer/Image")) << "after a missed turn";
}

TEST_F(MatchRules, AnOnlineMatchTakesItsPlacesFromTheFinishedTable) {
    Start(publicMP, {{}, {}, {}, {}});
    Match().popupsManager->ShowLoading({}, false);
    Profile()._id = "me";
    TableInit table;
    // The winner has rank 1 and the others rank 0, so places 2 to 4 follow from the statuses: of
    // the two that left, turn 4 gets 2 and turn 2 gets 3, and the player who lost gets 4.
    for (const auto& [turn, status, rank] :
         {std::tuple{1, "Lost", 0}, {2, "Exit", 0}, {3, "Won", 1}, {4, "Exit", 0}}) {
        table.aPlayers.push_back({.iTurnId = turn, .eStatus = status, .iWonRank = std::uint32_t(rank)});
    }
    table.aPlayers.front()._userId = "me";

    Match().resultHandler->EndGame();
    // EndGame cannot rank anyone before the table is there, so the match stays in play until a
    // later frame finds it.
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PLAY") << "the table has not come yet";
    Match().resultHandler->responsePlayerData = std::make_shared<TableInit>(table);
    game->Step();
    std::vector<int> places;
    for (const User* user : Match().activeUsers) places.push_back(user->winnerNumber);
    EXPECT_EQ(places, (std::vector{4, 3, 1, 2}));
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
}

TEST_F(MatchRules, AnOnlineMatchEndsAfterNinetySecondsWithoutAConnection) {
    Service<Scheduler>().timeScale = 10;
    // Uses StartMatch directly, so that the match is watched from its first moment without a
    // connection.
    Ludo::StartMatch(Describe(publicMP, {{}, {}}));
    // Time runs ten times as fast: 2.9 is 29 seconds of the match, the next 0.15 passes 30, where
    // the countdown from 60 appears, and 6 more passes 90.
    game->Wait(2.9);
    EXPECT_EQ(game->TextAt("TxtDcTimer"), std::nullopt);
    game->Wait(0.15);
    EXPECT_EQ(game->TextAt("TxtDcTimer"), "60");
    game->Wait(6);
    EXPECT_EQ(game->MatchState(), "NONE");
}

TEST_F(MatchRules, TheDebugPanelMovesPawnsWithoutTheRules) {
    Match().enablePawnDebug = true;
    Start(local, {{14}, {43}});
    game->Press("BtnPawnDebug");
    Pick(0, 0);
    game->Press("CellsInput");
    game->Type("3");
    game->Press("BtnMove");
    game->Wait(0.5);
    // Index 17 is the cell of seat 2's pawn on 43, yet nothing is captured, and no dice was
    // rolled.
    EXPECT_EQ(Position(), (Cells{{17}, {43}}));
    game->Press("BtnPawnDebug");
    EXPECT_FALSE(PawnAt(2, 0).pawnAction->IsPickable());
    EXPECT_TRUE(Match().users[2]->diceHandler->AwaitsRoll());
}

}  // namespace
}  // namespace Tarvelo
