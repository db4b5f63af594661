/*
 * Feeds answers as raw text to a request handler placed on the node of a match against the
 * computer, and records what the handler sends to the embedded server. SetUp waits for the socket
 * to connect before it registers the server's listeners and starts the match. Requests go out
 * through the socket and end as strings in a shared list, while the answers under test skip the
 * socket and are passed straight to the handler's methods. The last test instead cuts the
 * connection and checks that repeated requests let a slow reconnection finish.
 */
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/ResultHandler.h"
#include "net/socket/SocketHandler.h"
#include "online/ludo/GameRequestHandler.h"
#include "shell/Shell.h"
#include "tests/support/LudoTable.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using Ludo::Match;

// A match against the computer, driven in place of its own protocol, with the embedded server listening.
class GameRequestHandlerTest : public LudoTable {
protected:
    void SetUp() override {
        LaunchToMenu();
        ASSERT_TRUE(game->WaitUntil([] { return Root().socketHandler->isConnected; }));
        for (const char* event : {"prevGame", "play", "exit"}) {
            // The lambda copies the pointer to a string literal, so it stays valid after the loop
            // has ended. An event with an empty argument is still recorded with the space, as
            // "exit ".
            game->Embedded().Server().sockets.On(event, [this, event](const StandIn::SocketEvent& sent) {
                heard.push_back(std::string(event) + " " + sent.argument.get<std::string>());
            });
        }
        Start(GameMode::computer, {{}, {}});
        handler = &Match().GetNode().GetOrAdd<GameRequestHandler>();
        handler->LoadReferences(Match());
        handler->AddListeners();
    }
    // Lets half a second pass after the call, so that popups have opened or closed by the time the
    // test looks.
    void Answer(void (GameRequestHandler::*onAnswer)(const std::string&), const std::string& text) {
        (handler->*onAnswer)(text);
        game->Wait(0.5);
    }
    bool IsRetryShown() const { return Match().Find("InGameUIManager/Loading/RetryRoot").IsLive(); }

    GameRequestHandler* handler = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GameRequestHandlerTest, AskingToResumeNeedsARecordAndAnActiveMatch) {
    handler->GameInit(std::nullopt);
    // The call above passes no record, and the next one passes a record while the match is
    // inactive. Neither may reach the server.
    Match().isGameActive = false;
    handler->GameInit(GameInit{GameType::CLASSIC, GameMode::publicMP, 2, 4});
    game->Wait(0.5);
    EXPECT_THAT(heard, testing::IsEmpty());

    Match().isGameActive = true;
    // No record is passed here, yet the expected message carries 2 players and 4 pawns: the
    // handler kept the record handed over while the match was inactive.
    handler->GameInit(std::nullopt);
    handler->TurnCall({.user = 2, .pawn = 3});
    handler->GameExitCall();
    game->Wait(0.5);
    EXPECT_THAT(heard, testing::ElementsAre(
                           R"(prevGame {"resume":1,"gameType":0,"gameMode":2,"players":2,"pawns":4})",
                           R"(play {"user":2,"pawn":3})", "exit "));
    Answer(&GameRequestHandler::OnExit, "{}");
    EXPECT_FALSE(Match().isGameActive);
}

TEST_F(GameRequestHandlerTest, AFailedAnswerOffersARetryAndLeavesTheBoard) {
    const Cells before = Position();
    // The failed answer carries a pawn on 5 on purpose, so an unchanged board shows that the data
    // of a failure is not applied.
    Answer(&GameRequestHandler::OnPrevGame,
           R"({"statusCode": 500, "data": {"pawnStack": [{"pawns": [5]}]}})");
    EXPECT_TRUE(IsRetryShown());
    EXPECT_EQ(Position(), before);
    Answer(&GameRequestHandler::OnPlay, "not json");
    EXPECT_TRUE(IsRetryShown());

    Answer(
        &GameRequestHandler::OnPrevGame,
        R"({"statusCode": 200, "data": {"pawnStack": [{"pawns": [5, -1, -1, -1]}, {"pawns": [-1, 9, -1, -1]}]}})");
    EXPECT_EQ(Position(), (Cells{{5}, {-1, 9}}));
}

TEST_F(GameRequestHandlerTest, TheOlderAnswersOpenTheirPopupOrGoOnAndAResultEndsTheMatch) {
    // Each status leads its own way: 200 opens the popup, 500 offers the retry, and 201 takes the
    // retry away again.
    Answer(&GameRequestHandler::GameInitResponse, R"({"statusCode": 200, "data": []})");
    EXPECT_TRUE(Match().Find("InGameUIManager/PrevGame").IsLive());
    Answer(&GameRequestHandler::GameInitResponse, R"({"statusCode": 500})");
    EXPECT_TRUE(IsRetryShown());
    Answer(&GameRequestHandler::GameInitResponse, R"({"statusCode": 201, "data": []})");
    EXPECT_FALSE(IsRetryShown());

    Answer(&GameRequestHandler::ResultResponse,
           R"({"statusCode": 200, "data": {"winStack": [2, 0], "coins": 900}})");
    EXPECT_FALSE(Match().isGameActive);
    // This refers to the handler's own record and is no copy, so it has to be read before Reset
    // empties it.
    const std::optional<ResultResponse>& result = Match().resultHandler->responseData;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->data.winStack, (std::vector{2, 0}));
    EXPECT_EQ(result->data.coins, 900);
    Match().Reset();
    EXPECT_FALSE(Match().resultHandler->responseData);
}

TEST_F(GameRequestHandlerTest, RetriesWhileTheServerIsSlowToLetTheSocketInLeaveItsAttemptToFinish) {
    // The delay is set before the connections drop, so the reconnection meets it. At 8 seconds it
    // outlasts the 3 seconds between presses: an attempt begun anew at each press would never
    // finish, while one left alone has time to finish during the third wait.
    game->Embedded().faults.Script({FaultRule::Connect, "", {.delay = FromSeconds(8)}, FaultRule::kAlways});
    game->Embedded().DropConnections();
    const auto isConnected = [] { return Root().socketHandler->isConnected; };
    ASSERT_TRUE(game->WaitUntil([&] { return !isConnected(); }, 1));

    bool isBack = false;
    for (int press = 0; press < 8 && !isBack; ++press) {
        handler->GameInit(std::nullopt);
        isBack = game->WaitUntil(isConnected, 3);
    }
    EXPECT_TRUE(isBack);
}

}  // namespace
}  // namespace Tarvelo
