/*
 * Checks how the flag of the previous game becomes a status, and what the notice shows when either
 * game's event raises that status. The status selects the header and message, while rank and coins
 * come from the last-game record in the profile. The popup test raises several statuses in a row
 * and then leaves the match, so its checks build on the state left by the ones before.
 */
#include "data/profile/PlayerDataHandler.h"
#include "ludo/match/InGameUIManager.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/results/LastGameNoticePopup.h"
#include "online/snl/SNLSocketWrapper.h"
#include "tests/support/LudoTable.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using enum GeneralNotificationStatus;
using LastGameNotice = LudoTable;

TEST(LastGameStatus, ReadsANameOrANumber) {
    // Names must match exactly, including case, and a number is read as a value of the
    // enumeration: "2" gives game_called_off. Numbers that belong to no status, such as 99 and -1,
    // give Err, as does an empty flag.
    const std::pair<const char*, GeneralNotificationStatus> cases[] = {{"won_game", won_game},
                                                                       {"lost_game", lost_game},
                                                                       {"2", game_called_off},
                                                                       {"0", won_game},
                                                                       {"", Err},
                                                                       {"Won_game", Err},
                                                                       {"99", Err},
                                                                       {"-1", Err}};
    for (const auto& [flag, status] : cases) EXPECT_EQ(LastGameStatus({.sSysFlag = flag}), status) << flag;
}

TEST_F(LastGameNotice, AnswersBothGamesAndLeavesTheMatchOnOk) {
    Start(GameMode::publicMP, {{}, {}});
    // The record has to be in place before the event is raised, since the rank of 1 and the 12345
    // coins in the message come from it.
    Profile().aLastGame = R"({"_tableId": "t1", "iWonRank": 1, "iWonAmount": 12345, "sSysFlag": "won_game"})";
    Match().inGameUIManager->TransitionToState(INGAME_STATE::LAST_GAME_NOTICE);
    game->Wait(0.5);
    InGameSocketWrapper::lastGameNoticePopupEvent(LastGameStatus(Profile().lastGameData()));
    EXPECT_EQ(game->TextAt("LastGameNoticePopup/ImgBg/TxtHeader"), "Congratulations!");
    EXPECT_EQ(game->TextAt("LastGameNoticePopup/ImgBg/TxtMesage"),
              "You won the previous game!\nYour Rank: 1\nCoins: 12345");
    ExpectFitForTheSofa();

    SNL::SNLSocketWrapper::lastGameNoticePopupSNLEvent(game_called_off);
    EXPECT_EQ(game->TextAt("ImgBg/TxtHeader"), "Coins Returned!");
    EXPECT_EQ(game->TextAt("ImgBg/TxtMesage"),
              "You were disconnected from the game, so your coins were returned.\nKeep playing Brimvale!");
    SNL::SNLSocketWrapper::lastGameNoticePopupSNLEvent(lost_game);
    // Err has no text of its own here: raised after lost_game, it leaves the wording of the lost
    // game in place.
    InGameSocketWrapper::lastGameNoticePopupEvent(Err);
    EXPECT_EQ(game->TextAt("ImgBg/TxtHeader"), "Notice!");
    EXPECT_EQ(game->TextAt("ImgBg/TxtMesage"), "You lost the previous game.");

    game->Press("BtnOk");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "NONE");
    EXPECT_EQ(game->Screen(), "MainMenu");
    // Leaving the match must also take the popup's listener off the event, or a later notice would
    // call into a popup that has gone.
    EXPECT_EQ(InGameSocketWrapper::lastGameNoticePopupEvent.Count(), 0);
}

}  // namespace
}  // namespace Tarvelo
