/*
 * Puts a finished or running online Ludo table before the result screen and checks what the screen
 * shows, pays and books on the local profile. Finish starts a match and fills the global table
 * record, a test then adjusts that record or the profile, and Show opens the screen for the
 * match's active users. Rows and Stat read the texts back. The record and the profile are shared
 * state that the screen works from, so they have to be set before it opens.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/spin/WatchAndSpin.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"
#include "online/ludo/ResultScreenOnline.h"
#include "tests/support/LudoTable.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using enum GameMode;

class ResultScreenOnlineTest : public LudoTable {
protected:
    // Rank 0, the default, stands for a player without a place, such as one who left or is still
    // playing.
    struct Seat {
        std::string id, status;
        int rank = 0;
    };

    // A finished table of `seats`, where the local player is "me".
    void Finish(const std::string& tableId, std::uint32_t entry, const std::vector<Seat>& seats,
                bool isPrivate = false) {
        // A table of three is set out as four; Cells gets 2 just for a table of two.
        Start(isPrivate ? privateMP : publicMP, Cells(seats.size() == 2 ? 2 : 4));
        Profile()._id = "me";
        TableInit& table = GamePlayPrefs::GetTableInit();
        // The record outlives a match, so clearing it keeps fields that Finish does not set, such
        // as iMissTurn, from carrying over.
        table = {};
        table._id = tableId;
        table.eGameType = "LUDO";
        table.eRoomMode = isPrivate ? "Private" : "Public";
        table.iLobbyId = 3;
        table.iLobbyChips = entry;
        table.eStatus = "Finished";
        table.vPrivateCode = isPrivate ? "01234567" : "";
        for (const Seat& seat : seats) {
            TableInitPlayerData& player = table.aPlayers.emplace_back();
            player._userId = seat.id;
            player.sName = seat.id + " Surname";
            player.eStatus = seat.status;
            player.iWonRank = seat.rank;
            player.nGameTokenCaptured = 2;
        }
    }
    void Show() {
        Match().inGameUIManager->ShowResultScreen(Match().activeUsers);
        game->Wait(0.5);
    }
    // Row by row from the top: the name and what the player takes, or nothing for a hidden row.
    std::vector<std::string> Rows() const {
        // A hidden row still adds an empty entry, so the list has four entries whatever the number
        // of players.
        std::vector<std::string> rows;
        for (int row = 1; row <= 4; ++row) {
            const std::string path = "ResultScreenOnline/Image/PlayerInfo" + std::to_string(row);
            const auto name = game->TextAt(path + "/NameText");
            rows.push_back(name ? *name + " " + game->TextAt(path + "/CoinsText").value_or("") : "");
        }
        return rows;
    }
    // "none" tells a stat that is not on screen from one that shows 0.
    std::string Stat(const char* name) const {
        return game->TextAt(std::string("Stats/") + name + "/Stat/DataText").value_or("none");
    }
};

using testing::ElementsAre;

TEST_F(ResultScreenOnlineTest, TheWinnerOfTwoTakesTheirPrizeOnceHoweverOftenItShows) {
    // The pot is 2 x 500 = 1000 and a twentieth of it, 50, is held back, so the winner takes 950
    // and the wallet goes from 4500 to 5450.
    Finish("t2", 500, {{"other", "Lost", 2}, {"me", "Won", 1}});
    Profile().nTotalChips = 4500;
    Profile().nLUDOWinStreak = 2;
    const std::uint32_t wins = Profile().LMW;
    Show();
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_THAT(Rows(), ElementsAre("me 950", "other Lost", "", ""));
    EXPECT_EQ(Profile().nTotalChips, 5450u);
    EXPECT_EQ(Profile().LMW, wins + 1);
    EXPECT_EQ(Profile().nLUDOWinStreak, 3u);
    EXPECT_EQ(game->TextAt("congo_Text"), "Congratulations!");
    EXPECT_EQ(Stat("WinStat"), std::to_string(wins + 1));
    EXPECT_TRUE(game->TextAt("Stats/XPStat/Stat/DataText"));
    EXPECT_FALSE(game->TextAt("RoomCode"));

    const int rating = Profile().nLUDORatings;
    // Going back to PLAY makes the next Show a new entry into the result state with the same table
    // record. Paying again would bring the wallet to 6400.
    Match().inGameUIManager->TransitionToState(INGAME_STATE::PLAY);
    Show();
    EXPECT_EQ(Profile().nTotalChips, 5450u);
    EXPECT_EQ(Profile().LMW, wins + 1);
    EXPECT_EQ(Profile().nLUDORatings, rating);
    EXPECT_EQ(Stat("WinStat"), std::to_string(wins + 1));
    ExpectFitForTheSofa();
}

TEST_F(ResultScreenOnlineTest, FourSeatsPayTheFirstTwoAndALoserAfterMissedTurnsIsToldSo) {
    // The seats are given out of order and shown by rank. The first takes 3 x 1000 less a
    // twentieth of the 4000 pot, 2800, and the second gets the entry back. The third is marked Won
    // but earns nothing, so that row shows a status word instead of coins.
    Finish("t4", 1000, {{"a", "Won", 1}, {"me", "Lost", 4}, {"b", "Won", 3}, {"c", "Won", 2}});
    // Seat 1 is "me". The missed turns change the heading, which for another loser is "LOSE".
    GamePlayPrefs::GetTableInit().aPlayers[1].iMissTurn = 6;
    Profile().nTotalChips = 2000;
    Profile().nLUDOWinStreak = 2;
    Show();
    EXPECT_THAT(Rows(), ElementsAre("a 2,800", "c 1,000", "b Won", "me Lost"));
    EXPECT_EQ(Profile().nTotalChips, 2000u);
    EXPECT_EQ(Profile().nLUDOWinStreak, 0u);
    EXPECT_EQ(game->TextAt("congo_Text"), "Auto Moves Exhausted");
    EXPECT_FALSE(game->TextAt("Stats/BtnShare"));
}

// Two left, and the second of the two who stayed is repaid; those without a place fill from the bottom.
TEST_F(ResultScreenOnlineTest, TheSecondOfTwoWhoStayedIsPaidByTheRankAsReceived) {
    // Two of the four left, so the second is repaid the entry of 1000 despite having lost. Of the
    // two without a rank, "a" comes first in the record and takes the bottom row, with "b" above
    // it.
    Finish("t4x", 1000, {{"a", "Exit", 0}, {"w", "Won", 1}, {"me", "Lost", 2}, {"b", "Exit", 0}});
    Profile().nTotalChips = 3000;
    Show();
    EXPECT_THAT(Rows(), ElementsAre("w 2,800", "me 1,000", "b Left", "a Left"));
    EXPECT_EQ(Profile().nTotalChips, 4000u);
    EXPECT_EQ(game->TextAt("congo_Text"), "LOSE");
}

TEST_F(ResultScreenOnlineTest, APrivateRoomShowsItsCodeAndGivesNoExperience) {
    // The winner gets 2 x 100 less a tenth of the 300 pot, 170, so 900 becomes 1070.
    Finish("p3", 100, {{"me", "Won", 1}, {"b", "Won", 2}, {"c", "Lost", 3}}, true);
    GamePlayPrefs::GetRoomCode.Set("01234567");
    Profile().nTotalChips = 900;
    const std::uint32_t experience = Profile().nExp;
    Show();
    EXPECT_THAT(Rows(), ElementsAre("me 170", "b 100", "c Lost", ""));
    EXPECT_EQ(Profile().nTotalChips, 1070u);
    EXPECT_EQ(Stat("XPStat"), "0");
    EXPECT_EQ(Profile().nExp, experience);
    EXPECT_EQ(game->TextAt("RoomCode"), "Room Code: 01234567");
}

TEST_F(ResultScreenOnlineTest, TheMenuWaitsWhileTheSpinForAVideoIsOn) {
    Finish("ws", 500, {{"other", "Lost", 2}, {"me", "Won", 1}});
    Show();
    Match().inGameUIManager->TransitionToState(INGAME_STATE::WATCH_N_SPIN);
    game->Wait(0.5);
    // If the spin were not on, the menu button's refusal below would prove nothing.
    ASSERT_TRUE(WatchAndSpin::spinOn);
    Node& result = Match().inGameUIManager->ScreenOf(INGAME_STATE::RESULT_OMP);
    // The handler is called on the result's own node because the spin, not the result, is the
    // current state.
    result.Find<Button>("Image/Stats/BtnMenu").onClick();
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "WATCH_N_SPIN");
    EXPECT_EQ(game->Screen(), "GameState");

    game->Press("Panel/BtnClose");
    result.Find<Button>("Image/Stats/BtnMenu").onClick();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(ResultScreenOnlineTest, QuittingARunningTableBooksTheRatingOnce) {
    Finish("run", 500, {{"me", "Playing", 0}, {"other", "Playing", 0}});
    GamePlayPrefs::GetTableInit().aPlayers[0].nGameTokenDied = 2;
    Profile().nLUDORatings = 50;
    Profile().nLUDOWinStreak = 4;
    ResultScreenOnline& screen =
        Match().inGameUIManager->ScreenOf(INGAME_STATE::RESULT_OMP).Get<ResultScreenOnline>();
    // The result screen is never shown here: UpdatePR alone books the rating. Two lost tokens at
    // an unfinished table rate -10, so 50 becomes 40, and a second booking would make it 30.
    screen.UpdatePR(Match().activeUsers);
    screen.UpdatePR(Match().activeUsers);
    EXPECT_EQ(Profile().nLUDORatings, 40);
    EXPECT_EQ(Profile().nLUDOWinStreak, 0u);
}

}  // namespace
}  // namespace Tarvelo
