#include "data/prefs/GamePlayPrefs.h"
#include "engine/net/Network.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardToggler.h"
#include "net/NetworkConstant.h"
#include "shell/localization/LocalizeMe.h"
#include "social/buddies/BuddiesManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using namespace LBConstants;
using Pushes = ServerJourney;

constexpr const char* kToast = "Toast/txtMsg2";

TEST_F(Pushes, AChallengeOpensItsPopupOrIsOnlyMentioned) {
    LaunchOnline();
    const struct {
        int state;
        const char *game, *code, *screen;
        bool isToast;
    } cases[] = {
        {UiScreenState::MainMenu, "LUDO", "2111", "MainMenu", false},
        {UiScreenState::MainMenu, "CHESS", "1111", "MainMenu", false},
        {UiScreenState::MainMenu, "SNL", "1111", "MainMenu", true},
        {UiScreenState::ExitScreen, "LUDO", "1111", "ExitScreen", true},
        {UiScreenState::MainMenu, "LUDO", "", "MainMenu", false},
        {UiScreenState::MainMenu, "LUDO", "1211", "NewChallengePopUp", false},
    };
    for (const auto& one : cases) {
        Screens().TransitionToSingleState(one.state);
        Push("newInvitation", {{"eGameType", one.game}, {"vPrivateCode", one.code}, {"iLobbyChips", 500}});
        EXPECT_EQ(game->Screen(), one.screen) << one.game << one.code;
        EXPECT_EQ(game->TextAt(kToast).value_or(""),
                  one.isToast ? "has challenged you for a bet of 500 Coins" : "");
        game->Wait(3);
    }
}

TEST_F(Pushes, ANoticeOpensEvenDuringATransition) {
    LaunchOnline();
    OpenScreen(UiScreenState::SettingsScreen);
    Push("generalNotification", {{"title", "News"}, {"message", "Hello"}});
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    EXPECT_THAT(game->Texts(), testing::Contains(testing::Pair(testing::_, "Hello")));
}

TEST_F(Pushes, ANoticeWaitsForTheSceneAndForTheEndOfAnOfflineMatch) {
    LaunchOnline();
    const auto readAndClose = [&](const char* message) {
        game->Wait(1);
        ASSERT_EQ(game->TextAt("TxtMesage").value_or(""), message);
        game->Press("BtnOk");
    };
    const auto quit = [&] {
        game->Hit(Key::Back);
        game->Wait(0.5);
        game->Press("BtnYes");
    };

    for (const char* button : {"BtnLocalMultipplayerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }));
    Push("generalNotification", {{"message", "First"}});
    Push("generalNotification", {{"message", "Second"}});
    ASSERT_EQ(game->Screen(), "GameState");
    quit();
    game->Wait(0.5);
    game->Press("Parent/BtnNo");
    // The advertisement after the match lies over the notices until it is closed.
    game->Press("Interstitial/Frame/BtnClose");
    readAndClose("First");
    readAndClose("Second");
    EXPECT_EQ(game->Screen(), "MainMenu");

    Root().TransitToGame(Games::SNL);
    Push("generalNotification", {{"message", "While loading"}});
    readAndClose("While loading");

    game->Press("BtnComputerMode");
    game->Wait(2);
    Push("generalNotification", {{"message", "Third"}});
    ASSERT_EQ(game->Screen(), "InGameUi");
    quit();
    game->Press("Interstitial/Frame/BtnClose");
    readAndClose("Third");

    Root().TransitToGame(Games::LUDO);
    Push("generalNotification", {{"message", "On the way back"}});
    readAndClose("On the way back");
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(Pushes, OnlyALoginElsewhereLeadsBackToLudo) {
    LaunchOnline();
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    // The menu itself would leave on any logout.
    game->Press("BtnSetting");
    Push("autoLogout", {{"reason", "Multiple_Login"}});
    EXPECT_EQ(Root().currGameType, Games::SNL);
    Push("autoLogout", {{"reason", "multiple_login"}});
    EXPECT_EQ(Root().currGameType, Games::LUDO);
}

TEST_F(Pushes, ALocalMatchPlaysOnThroughAChallengeAndALogout) {
    LaunchOnline();
    for (const char* button : {"BtnLocalMultipplayerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }));
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "1111"}});
    EXPECT_TRUE(game->TextAt(kToast));
    Push("autoLogout", {{"reason", "multiple_login"}});
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_EQ(GamePlayPrefs::isAutoLogoutFire.Get(), 1);
}

TEST_F(Pushes, SevenUpIsNotTakenForTheMatchPlayedBeforeIt) {
    LaunchOnline();
    for (const char* button : {"BtnLocalMultipplayerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }));
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnYes");
    game->Wait(0.5);
    game->Press("Parent/BtnNo");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }));
    game->Press("Interstitial/Frame/BtnClose");
    game->Press("BtnSevenUp");
    const std::string focus = game->FocusPath();

    Push("newBuddyRequest", {{"sName", "Budi"}, {"_buddyId", "c"}});
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "1111"}});
    EXPECT_TRUE(game->TextAt(kToast));
    EXPECT_NE(game->MatchState(), "BUDDY_REQUEST");
    EXPECT_EQ(game->FocusPath(), focus);
    Push("autoLogout", {{"reason", "multiple_login"}});
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
}

TEST_F(Pushes, BuddiesAskAndAccept) {
    LaunchOnline();
    Profile().buddyReqsSent = {{"a"}, {"b"}};
    Push("buddyRequestAccepted", {{"buddyName", "Asha"}, {"_userId", "a"}});
    EXPECT_EQ(ToJson(Profile().buddyReqsSent), R"([{"buddyUserId":"b","requestStatus":0}])");
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::has_accepted_buddy_request_));

    Push("newBuddyRequest", {{"sName", "Budi"}, {"_buddyId", "c"}, {"eOnlineStatus", 2}});
    EXPECT_EQ(game->Screen(), "BuddyRequestPopUp");
    EXPECT_TRUE(Root().buddiesManager->buddyUserData.isOnline);
}

TEST_F(Pushes, AWarningIsClearedAfterFiveSummariesAndShownNoticesAreForgotten) {
    LaunchOnline();
    Server().accounts.Update(Profile()._id,
                             [](auto& account) { account.eStatus = StandIn::AccountStatus::Warned; });
    for (const int count : {4, 5}) {
        GamePlayPrefs::conductSummaryCount.Set(count);
        PlayerDataHandler::Send4in1Request();
        game->Wait(0.5);
        EXPECT_EQ(GamePlayPrefs::isConductSummaryNeedToDisplay.Get(), count == 4);
    }
    EXPECT_EQ(Account().eStatus, StandIn::AccountStatus::WarningCleared);

    Server().notices.Enqueue(Profile()._id, {.txnId = "order"});
    Server().profiles.PushUserData(Profile()._id);
    game->Step();
    EXPECT_EQ(PlayerDataHandler::GetNotificationQueue().queueData.at(0).txnId, "order");
    Root().socketHandler->SendHttpRequest(NetworkConstant::CLEAR_NOTIFICATION_QUEUE);
    game->Step();
    EXPECT_TRUE(PlayerDataHandler::GetNotificationQueue().queueData.empty());
    EXPECT_TRUE(Account().aNotifyQueue.empty());
}

TEST_F(Pushes, PrizesAreFetchedForTheLoadedGameOnItsMenu) {
    LaunchOnline();
    const std::string prizes = "/api/v1/reward/" + Profile()._id;
    Push("lbWinnerDeclare", {{"nSNLWeekly", 2}});
    EXPECT_EQ(LBWeeklyWinCountSNL.Get(), 2);
    EXPECT_EQ(CountOf(prizes) + IsLBWinnerDeclaredDuringGame.Get(), 0);
    Push("lbWinnerDeclare", {{"nLUDODaily", 1}});
    EXPECT_EQ(CountOf(prizes), 1);

    OpenScreen(UiScreenState::SettingsScreen);
    Push("lbWinnerDeclare", {{"nLUDODaily", 2}});
    EXPECT_EQ(CountOf(prizes), 1);
    EXPECT_EQ(IsLBWinnerDeclaredDuringGame.Get(), 1);

    PlayerDataHandler::Send4in1Request();
    game->Wait(0.2);
    EXPECT_EQ(IsMeAsLBWinnerLudo.Get() + IsMeAsLBWinnerSNL.Get(), 0) << "the profile knows of no win";
}

TEST_F(Pushes, AClaimedPrizeIsPaidAndChangesLists) {
    LaunchOnline();
    LBGiftWonFlashPanelUIHandler& panel = *LBGiftWonFlashPanelUIHandler::instance;
    Node& giftBox = Root().leadeerboardToggler->lbmInstance().Find("MainPanel/GiftBox");
    LBGiftBoxDataHandler& box = giftBox.Get<LBGiftBoxDataHandler>();
    panel.lbGiftBoxDataHandlerObj = &box;
    panel.lbGiftBoxUIHandlerObj = &giftBox.Get<LBGiftBoxUIHandler>();
    box.lbGiftWonInfoData.data = {{"a"}, {"b"}};
    const std::string body =
        Sealed(R"({"data":{"_id":"a","nTotalChips":9000,"history":{"_id":"a","aItems":[{"gems":5}]}}})");
    Bus().OnClaimRewardHTTP({HttpRequestState::Finished, HttpResponse{200, body}});
    EXPECT_EQ(Profile().nTotalChips, 9000u);
    EXPECT_EQ(Profile().nTotalGems, 25u);
    EXPECT_EQ(box.lbGiftWonInfoData.data.at(0).id, "b");
    EXPECT_EQ(box.lbGiftClaimedInfoData.data.at(0).aItems.at(0).gems, 5);

    Bus().OnClaimRewardHTTP({});
    Bus().OnClaimRewardHTTP(
        {HttpRequestState::Finished, HttpResponse{409, Sealed(R"({"data":{"nTotalChips":1}})")}});
    EXPECT_EQ(Profile().nTotalChips, 9000u);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::Gift_already_claimed));
}

}  // namespace
}  // namespace Tarvelo
