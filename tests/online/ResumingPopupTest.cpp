#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "ludo/match/InGameController.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/results/ResumingPopup.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/screens/ScreenStates.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "tests/support/ServerJourney.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

class ResumingPopupTest : public ServerJourney {
protected:
    // A public Ludo table for two that the server has started, filling the other seat itself.
    std::string SitAtARunningTable() {
        Root().socketHandler->CallEmit(
            "LUDO_public_room", {{"iLobbyId", 3}, {"iLobbyChips", 500}, {"iMaxPlayer", 2}, {"bUndo", 0}});
        // There is no table for the player until the server has seated them, hence the null check
        // before the status.
        const auto running = [this] {
            const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
            return table && table->status == StandIn::TableStatus::Running;
        };
        EXPECT_TRUE(game->WaitUntil(running, 40));
        return Server().tables.TableOf(Profile()._id)->id;
    }
};

TEST_F(ResumingPopupTest, ARestartedGameGoesBackToItsTableWithoutASecondStake) {
    LaunchOnline();
    // Taken before the stake, so that the later checks can tell one charge of 500 from two.
    const std::int64_t wallet = Account().nTotalChips;
    const std::string table = SitAtARunningTable();
    EXPECT_EQ(Account().nTotalChips, wallet - 500);
    // The pref is what carries the table's id over the restart.
    GamePlayPrefs::RunningGameTableId.Set(table);

    game->Restart();
    game->ReachMainMenu();
    // The online button is pressed only once the socket is up and the profile synced, so that the
    // table can be asked for.
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
    game->Press("BtnOnlineMode");
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    EXPECT_EQ(GamePlayPrefs::GetTableInit()._id, table);
    // The first second may or may not have passed by the time the text is read, so both values are
    // right.
    const std::string first = game->TextAt("Timer/Text").value_or("");
    EXPECT_TRUE(first == "00:00:29" || first == "00:00:30") << first;
    // It has nothing to press: it ends by itself.
    EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty());

    // The record has come at once, but the match waits for the countdown to pass 27 seconds.
    game->Wait(1.5);
    // After about 1.5 seconds the countdown is near 28.5, still above 27. The limit is passed some
    // 3 seconds after opening, well within the 4 more seconds allowed next.
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "GameState"; }, 4));
    const InGameController& match = Ludo::Match();
    EXPECT_EQ(match.GetGameMode(), GameMode::publicMP);
    EXPECT_EQ(match.apiPlayerStats.numberOfUsers, 2);
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().isResumed);
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().bNewTurnStart);
    EXPECT_EQ(GamePlayPrefs::GetTableInit()._id, table);
    game->Wait(2);
    // A second stake on resuming would leave the wallet at 1000 below its start.
    EXPECT_EQ(Account().nTotalChips, wallet - 500);
}

TEST_F(ResumingPopupTest, APrivateTablesCodeIsNotLogged) {
    LaunchOnline();
    GamePlayPrefs::RunningGameTableId.Set("private");
    OpenScreen(UiScreenState::ResumingPopup);
    std::vector<std::string> lines;
    // The tap is in place before the record is pushed, so lines written while it is handled are
    // caught. Those below Info are left out of the check.
    const Log::Tap tap([&](Log::Level level, const std::string& line) {
        if (level >= Log::Level::Info) lines.push_back(line);
    });
    Push("tableInit", {{"_id", "private"}, {"vPrivateCode", "73519046"}, {"eStatus", "Waiting"}});
    game->Wait(1);
    // The record must have been taken in, or the absence of its code from the log would mean
    // nothing.
    ASSERT_EQ(GamePlayPrefs::GetTableInit()._id, "private");
    for (const std::string& line : lines) EXPECT_EQ(line.find("73519046"), std::string::npos) << line;
}

TEST_F(ResumingPopupTest, WithoutARunningRecordTheCountdownReturnsToTheMenuAndKeepsTheTable) {
    LaunchOnline();
    GamePlayPrefs::RunningGameTableId.Set("gone");
    OpenScreen(UiScreenState::ResumingPopup);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    // With the second before it this makes 26 of the 30 seconds, which leaves 4. The 5 seconds
    // after that run past the end.
    game->Wait(25);
    EXPECT_EQ(game->TextAt("Timer/Text"), "00:00:04");
    game->Wait(5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    // The id is kept, so the table can still be tried again later.
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "gone");

    // Opened again, it counts from the start.
    OpenScreen(UiScreenState::ResumingPopup);
    // 28.8 seconds are left and shown as 29, since the clock rounds up. A countdown carried on
    // from the first opening would have been at its end.
    game->Wait(1.2);
    EXPECT_EQ(game->TextAt("Timer/Text"), "00:00:29");
}

TEST_F(ResumingPopupTest, ThreeSeatsGoOnAsFourAndACodeMakesTheMatchPrivate) {
    // No server is needed, as the match is worked out from the table record alone.
    Driver::Options options;
    options.server = "none";
    LaunchToMenu(options);
    TableInit table;
    table.aPlayers.resize(3);
    table.vPrivateCode = "01234567";
    // Three players get a match of four, with a colour for the empty seat too.
    const APIInGameData match = ResumedLudoMatch(table);
    EXPECT_EQ(match.numberOfUsers, 4);
    EXPECT_EQ(match.gameMode, GameMode::privateMP);
    std::vector<TokenColor> colours;
    for (const APIPlayerData& player : match.listOfUserData) colours.push_back(player.tokenColor);
    EXPECT_THAT(colours, testing::ElementsAre(TokenColor::Blue, TokenColor::Red, TokenColor::Green,
                                              TokenColor::Yellow));

    // The same record cut to two players and without a code shows that both results follow the
    // record: two users, and a public match.
    table.aPlayers.resize(2);
    table.vPrivateCode = "";
    EXPECT_EQ(ResumedLudoMatch(table).numberOfUsers, 2);
    EXPECT_EQ(ResumedLudoMatch(table).gameMode, GameMode::publicMP);
}

TEST_F(ResumingPopupTest, SnakesAndLaddersEndsOnAFinishedTableAndOtherwiseSeatsTheTablesPlayers) {
    Driver::Options options;
    options.server = "none";
    LaunchToMenu(options);
    Profile()._id = "me";
    Root().TransitToGame(Games::SNL);
    game->Wait(0.5);
    // Without a server, the test hands records straight to the receiver that the popup listens to.
    SocketEventReceiver& bus = *Root().socketHandler->socketEventReceiver;

    OpenScreen(UIState::ResumingPopup);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    bus.onTableInit(R"({"_id": "s1", "eGameType": "SNL", "eStatus": "Finished"})");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_THAT(game->TextAt("Toast/txtMsg2").value_or(""),
                testing::HasSubstr(Term(Locale::Opponent_left_the_game_)));

    // The run's seats are static and outlive the popup, so a seat can be taken before the record
    // arrives.
    SNL::SNLConstants::Run().users[1].playerData._userId = "stranger";
    OpenScreen(UIState::ResumingPopup);
    game->Wait(1);
    bus.onTableInit(R"({"_id": "s2", "eGameType": "SNL", "eStatus": "Running",
                        "aPlayers": [{"_userId": "me", "sName": "Me"}, {"_userId": "you", "sName": "You"}]})");
    // The state leaves None once the match has begun; the seats are checked after that.
    ASSERT_TRUE(game->WaitUntil(
        [] { return GameControllerSNL::GetInstance()->inGameUi().currentState != SNL::InGameState::None; },
        5));
    EXPECT_EQ(SNL::SNLConstants::Run().users[0].playerData.sName, "Me");
    // A token that another player holds keeps them.
    EXPECT_EQ(SNL::SNLConstants::Run().users[1].playerData._userId, "stranger");
}

}  // namespace
}  // namespace Tarvelo
