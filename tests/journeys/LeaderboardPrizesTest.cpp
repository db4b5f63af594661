#include "tests/support/Leaderboards.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Leaderboards, AWinnerClaimsAPrizeOnceAndTheServerSetsTheWallet) {
    LaunchBeforeMidnight();
    Rate(40);
    Rival("Asha", 10);
    CloseDay();
    game->Wait(2);
    // The winner's menu shows the box.
    WaitForThePrizeBox();
    ExpectFitForTheSofa();
    game->Press("BtnOpen");
    game->Wait(3.5);
    ExpectFitForTheSofa();
    ClaimOption(1);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "1");
    EXPECT_EQ(Account().nLUDODaily, 0);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(game->Errors(), 0);
}

// The driver's way out of what comes over the menu takes a prize as the winner must: the back key only says
// that it waits, so the box is opened and an option claimed.
TEST_F(Leaderboards, APrizeOverTheMenuIsClaimedByTheDriversWayOut) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    int closed = 0;
    while (closed < 4 && game->CloseMenuPopup()) ++closed;
    EXPECT_EQ(closed, 2) << "the box, then its options";
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_FALSE(game->CloseMenuPopup());
}

// A day that closes while the game starts brings the box before the menu is reached; the driver's way to the
// menu takes the prize as it does over the menu.
TEST_F(Leaderboards, APrizeThatGreetsTheStartIsClaimedOnTheDriversWayToTheMenu) {
    LaunchBeforeMidnight();
    Rate(40);
    game->Restart(std::chrono::minutes(9));
    CloseDay();
    WaitForThePrizeBox();
    ASSERT_NO_THROW(game->ReachMainMenu());
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(game->Errors(), 0);
}

// The same claim sent again, as a second device would, is refused: toast 661, and neither the wallet nor
// the lists change.
TEST_F(Leaderboards, ASecondClaimOfAPrizeChangesNothing) {
    WinTheDay();
    game->Press("BtnOpen");
    game->Wait(3.5);
    ClaimOption(0);
    const std::uint64_t coins = Profile().nTotalChips;
    ASSERT_EQ(coins, static_cast<std::uint64_t>(Account().nTotalChips));
    const LBSaveData before = *LBConstants::ReadSavedData();
    ASSERT_EQ(before.giftsClaimedData.data.size(), 1);

    HttpRequest again = Api::Request(HttpMethod::Put, NetworkConstant::CLAIM_REWARD_HTTP);
    again.SetForm({{"_rewardId", before.giftsClaimedData.data[0].id}, {"option", "1"}});
    Service<Network>().Send(std::move(again), {&Bus(), &SocketEventReceiver::OnClaimRewardHTTP});
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::Gift_already_claimed));
    EXPECT_EQ(Profile().nTotalChips, coins);
    EXPECT_EQ(Account().nTotalChips, coins);
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(ToJson(*LBConstants::ReadSavedData()), ToJson(before));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeLeftForLaterWaitsInTheGiftBox) {
    WinTheDay();
    LeaveThePrizeForLater();
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 1);

    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ClaimBtn"));
    ExpectFitForTheSofa();
    EXPECT_EQ(game->Errors(), 0);
}

// The panel of the prize lies over every screen, and its back key goes to the menu. A challenge accepted over
// it would open the challenger's room under the panel, whose back key then left the room for the menu with
// the player still seated. The challenge is only mentioned, as over the board.
TEST_F(Leaderboards, AChallengeOverAPrizeIsOnlyMentioned) {
    WinTheDay();
    game->Press("BtnOpen");
    game->Wait(4);
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "01234567"}, {"iLobbyChips", 100}});
    EXPECT_EQ(game->Screen(), "LBWinnerState");
    EXPECT_EQ(game->TextAt(kToast), "has challenged you for a bet of 100 Coins");
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 1);
}

// A row that stays from the last opening is written again in the language of now, and the message of an
// empty box does not come back with a change of language.
TEST_F(Leaderboards, AKeptPrizeRowSpeaksTheLanguageOfNow) {
    WinTheDay();
    LeaveThePrizeForLater();
    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    const LBGiftInfoDetails prize = LBConstants::ReadSavedData()->giftsWonData.data.at(0);
    const std::string row = fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", prize.id);
    const auto expected = [&] {
        return Term(Locale::_d1_d2_d3, {Term(Locale::Daily), Term(Locale::Winner), prize.dDate});
    };
    EXPECT_EQ(game->TextAt(row), expected());
    game->Hit(Key::Back);
    game->Wait(0.5);

    LocalizationManager& texts = *Root().localizationManager;
    texts.currentLanguage = LanguageType::HI;
    texts.SetLanguage();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_EQ(game->TextAt(row), expected());
    EXPECT_NE(expected(), Term(Locale::_d1_d2_d3, {"Daily", "Winner", prize.dDate}));
    texts.SetLanguage();
    EXPECT_EQ(game->TextAt("GiftBoxMsgText").value_or(""), "");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeWonAwayFromTheMenuWaitsForIt) {
    LaunchBeforeMidnight();
    Rate(40);
    game->Press("BtnSetting");
    CloseDay();
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 1);
    game->Hit(Key::Back);
    WaitForThePrizeBox();
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 0);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeWonDuringAMatchWaitsForTheMenu) {
    LaunchBeforeMidnight();
    Rate(40);
    for (const char* button : {"BtnComputerMode", "TglTwoPlayers", "BtnNext", "TglRed", "BtnPlay"})
        game->Press(button);
    ASSERT_EQ(game->Screen(), "GameState");
    CloseDay();
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_THAT(game->FocusPath(), Not(HasSubstr("BtnOpen")));
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 1);
    for (int press = 0; press < 240 && game->MatchState() != "EXIT"; ++press) {
        game->Hit(Key::Back);
        game->Wait(0.25);
    }
    ASSERT_EQ(game->MatchState(), "EXIT");
    game->Press("BtnYes");
    for (int press = 0; press < 20 && game->Screen() != "MainMenu"; ++press) {
        if (game->TextAt("BtnMenu")) game->Press("BtnMenu");
        game->Wait(1);
    }
    // The menu's advertisement after a match comes first.
    game->Wait(1);
    if (game->FocusPath().find("Interstitial") != std::string::npos)
        game->Press("Interstitial/Frame/BtnClose");
    WaitForThePrizeBox();
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 0);
    EXPECT_EQ(game->Errors(), 0);
}

// In Snakes and Ladders the box opens over that game's menu and comes back to it; a prize left for later
// waits in that game's gift box, is claimed from its row, and the server's wallet is the one shown.
TEST_F(Leaderboards, ASnakesAndLaddersWinnerClaimsFromItsOwnGiftBox) {
    LaunchBeforeMidnight();
    game->Press("BtnSnl");
    ASSERT_EQ(Root().currGameType, Games::SNL);
    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 40);
    CloseDay();
    WaitForThePrizeBox();
    ExpectFitForTheSofa();
    LeaveThePrizeForLater();
    EXPECT_EQ(Root().currGameType, Games::SNL);
    EXPECT_EQ(game->Screen(), "MainMenu");

    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 5);
    game->Press("BtnLeaderBoard");
    game->Wait(2);
    game->Press("BtnGift");
    game->Wait(2);
    ASSERT_THAT(game->FocusPath(), HasSubstr("SnlCanvas"));
    game->Press("ClaimBtn");
    game->Press("BtnOpen");
    game->Wait(3.5);
    ClaimOption(0);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));
    game->Press("GiftClaimedPanelBtn");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("GiftBoxMsgText").value_or(""), "");
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
