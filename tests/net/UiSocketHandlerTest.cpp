/*
 * Pushes server messages at the client in different places, such as menus, running matches and
 * scene changes, and checks whether a popup, a toast or nothing follows and what is stored.
 * LaunchOnline connects to the test server first, Push delivers an event, and the screen, the
 * match state, the preferences or the server's account are read afterwards. Notices are held back
 * during an offline match and come out in order once it is over, so those tests also play through
 * the way out of a match.
 */
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/store/PurchaseQueues.h"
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

// TextAt gives no value while the toast is not showing, so the same path also serves to check that
// nothing was said.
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
        // Puts the client back on the wanted screen, since an earlier case may have left a popup
        // open.
        Screens().TransitionToSingleState(one.state);
        Push("newInvitation", {{"eGameType", one.game}, {"vPrivateCode", one.code}, {"iLobbyChips", 500}});
        EXPECT_EQ(game->Screen(), one.screen) << one.game << one.code;
        EXPECT_EQ(game->TextAt(kToast).value_or(""),
                  one.isToast ? "has challenged you for a bet of 500 Coins" : "");
        // Lets the toast go away, or the next case would read this one's text.
        game->Wait(3);
    }
}

TEST_F(Pushes, ANoticeOpensEvenDuringATransition) {
    LaunchOnline();
    OpenScreen(UiScreenState::SettingsScreen);
    // Pushed straight after the change of screen, with no wait in between.
    Push("generalNotification", {{"title", "News"}, {"message", "Hello"}});
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    EXPECT_THAT(game->Texts(), testing::Contains(testing::Pair(testing::_, "Hello")));
}

TEST_F(Pushes, ANoticeWaitsForTheSceneAndForTheEndOfAnOfflineMatch) {
    LaunchOnline();
    // Closes each notice after reading it, because the next one in the queue appears only then. A
    // failed check leaves only this lambda, not the test.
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
    // Both notices are queued without disturbing the match, and must later appear in the order in
    // which they came.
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
    // The scene is still loading here, so the notice has to wait for the new menu instead of being
    // lost with the old one.
    Push("generalNotification", {{"message", "While loading"}});
    readAndClose("While loading");

    game->Press("BtnComputerMode");
    game->Wait(2);
    Push("generalNotification", {{"message", "Third"}});
    // An SNL match against the computer holds notices back just as the local Ludo match did.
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
    // The reason is compared with its exact case: this spelling leaves the player in SNL, and the
    // lower-case one leads back to Ludo.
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
    // The logout is not forgotten, only put off: the flag stays set while the match goes on.
    EXPECT_EQ(GamePlayPrefs::isAutoLogoutFire.Get(), 1);
}

TEST_F(Pushes, SevenUpIsNotTakenForTheMatchPlayedBeforeIt) {
    // Plays and quits a local match first, so that its state is left behind when the other game
    // opens.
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
    // Remembered before the pushes, because a popup that opened would take the focus away.
    const std::string focus = game->FocusPath();

    Push("newBuddyRequest", {{"sName", "Budi"}, {"_buddyId", "c"}});
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "1111"}});
    EXPECT_TRUE(game->TextAt(kToast));
    EXPECT_NE(game->MatchState(), "BUDDY_REQUEST");
    EXPECT_EQ(game->FocusPath(), focus);
    Push("autoLogout", {{"reason", "multiple_login"}});
    // A Ludo match would have kept this logout to itself. Here it must be told at once, although a
    // match was played before.
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
}

// The strip that starts a Ludo match gives its first turn, and a buddy request in its place would leave a
// match in which nobody's turn comes: it is told in a toast, and waits among the pending requests.
TEST_F(Pushes, ABuddyRequestAsALudoMatchStartsLeavesItToBegin) {
    LaunchOnline();
    game->Press("BtnComputerMode");
    game->Press("BtnNext");
    game->Focus("BtnPlay");
    game->Hit(Key::Select);
    // Catches the short state between the press and the first turn, which is the moment under
    // test.
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "INGAME_START"; }, 5));
    Push("newBuddyRequest", {{"sName", "Budi"}, {"_buddyId", "c"}});
    EXPECT_EQ(game->MatchState(), "INGAME_START");
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::has_sent_you_a_Buddy_Request));
    EXPECT_FALSE(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList.empty());
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 10));
    game->Wait(1);
    // The focus on seat 0's dice shows that the first turn really came.
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Players/0/Profile/BtnDice"));
}

TEST_F(Pushes, BuddiesAskAndAccept) {
    LaunchOnline();
    // Two requests are open, and only the one whose id is in the push may be removed.
    Profile().buddyReqsSent = {{"a"}, {"b"}};
    Push("buddyRequestAccepted", {{"buddyName", "Asha"}, {"_userId", "a"}});
    EXPECT_EQ(ToJson(Profile().buddyReqsSent), R"([{"buddyUserId":"b","requestStatus":0}])");
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::has_accepted_buddy_request_));

    Push("newBuddyRequest", {{"sName", "Budi"}, {"_buddyId", "c"}, {"eOnlineStatus", 2}});
    EXPECT_EQ(game->Screen(), "BuddyRequestPopUp");
    // The status 2 in the push is stored as being online.
    EXPECT_TRUE(Root().buddiesManager->buddyUserData.isOnline);
}

// A profile is read by one area after another, and the menus that a bonus wakes look at what the others
// have read: the table of a previous game that a push names is kept only after the bonus is told, and so
// are the wins that a reply counts, while the conduct is checked before it. The wheel is set after it, and
// a push sends again the purchases that wait for the server.
TEST_F(Pushes, TheBonusOfAProfileIsToldBetweenTheAccountsChecksAndTheTablePrizesAndWheel) {
    LaunchOnline();
    // A new player's profiles bring no bonus.
    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
    // Kept for comparison: the listener should still see this id when the push already names
    // another.
    const std::string table = GamePlayPrefs::RunningGameTableId.Get();
    GamePlayPrefs::isConductSummaryNeedToDisplay.Set(0);
    LBDailyWinCountLudo.Set(0);
    // Its receipt is refused, so that no booking pushes the profile again.
    CoinsQueue().Enqueue({"order-1", "receipt", "com.brimvale.coins.5000", "5000"});
    // What the listener finds at the moment the bonus is told. The values are copied there, as
    // they change again before Push returns.
    struct Seen {
        std::string table;
        int conduct, wins;
        bool isWheelSet;
    };
    std::vector<Seen> seen;
    DailyRewardPopup::bonusArrived.Add(this, [&] {
        seen.push_back({GamePlayPrefs::RunningGameTableId.Get(),
                        GamePlayPrefs::isConductSummaryNeedToDisplay.Get(), LBDailyWinCountLudo.Get(),
                        Constant::Run().isSynced});
    });

    Push("userData", {{"bonus", {{"nConsecutive", 2}, {"nAmount", 300}}}, {"_tableId", "table-7"}});
    ASSERT_EQ(seen.size(), 1U);
    // The bonus was told while the old table id was still stored, and the new one followed only
    // afterwards.
    EXPECT_EQ(seen[0].table, table);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "table-7");
    // The purchase queued above went out with the push, once.
    EXPECT_EQ(CountOf("/iap/purchase"), 1);

    // Lowered again so that the second profile has something to set.
    Constant::Run().isSynced = false;
    Answer(NetworkConstant::UPDATE_USER_PROFILE_DATA_HTTP,
           {200, Sealed(R"({"eStatus":2,"nLUDODaily":3,"bonus":{"nConsecutive":3,"nAmount":400}})")});
    PlayerDataHandler::Send4in1Request();
    game->Wait(0.5);
    ASSERT_EQ(seen.size(), 2U);
    // From the reply, the account status was already worked into the conduct flag when the bonus
    // was told, while the three wins and the wheel came after it.
    EXPECT_EQ(seen[1].conduct, 1);
    EXPECT_EQ(seen[1].wins, 0);
    EXPECT_FALSE(seen[1].isWheelSet);
    EXPECT_EQ(LBDailyWinCountLudo.Get(), 3);
    EXPECT_TRUE(Constant::Run().isSynced);
    // The listener writes into a vector of this test, so it is taken off before the vector goes
    // away.
    DailyRewardPopup::bonusArrived.RemoveAll(this);
}

TEST_F(Pushes, AWarningIsClearedAfterFiveSummariesAndShownNoticesAreForgotten) {
    LaunchOnline();
    Server().accounts.Update(Profile()._id,
                             [](auto& account) { account.eStatus = StandIn::AccountStatus::Warned; });
    // With four summaries shown the warning is displayed once more. With five it is not, and the
    // account on the server is marked as cleared.
    for (const int count : {4, 5}) {
        GamePlayPrefs::conductSummaryCount.Set(count);
        PlayerDataHandler::Send4in1Request();
        game->Wait(0.5);
        EXPECT_EQ(GamePlayPrefs::isConductSummaryNeedToDisplay.Get(), count == 4);
    }
    EXPECT_EQ(Account().eStatus, StandIn::AccountStatus::WarningCleared);

    Server().notices.Enqueue(Profile()._id, {.txnId = "order"});
    Server().profiles.PushUserData(Profile()._id);
    // The pushed profile brings the notice into the client's own queue, so the clearing below has
    // to empty two queues, here and on the server.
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
    // A win in SNL while Ludo is loaded only stores its count: the sum below stays 0 because
    // neither a request was sent nor the flag set.
    Push("lbWinnerDeclare", {{"nSNLWeekly", 2}});
    EXPECT_EQ(LBWeeklyWinCountSNL.Get(), 2);
    EXPECT_EQ(CountOf(prizes) + IsLBWinnerDeclaredDuringGame.Get(), 0);
    Push("lbWinnerDeclare", {{"nLUDODaily", 1}});
    EXPECT_EQ(CountOf(prizes), 1);

    OpenScreen(UiScreenState::SettingsScreen);
    // Away from the main menu the prizes are not fetched. The flag notes that a winner was
    // declared, and the request count stays at 1.
    Push("lbWinnerDeclare", {{"nLUDODaily", 2}});
    EXPECT_EQ(CountOf(prizes), 1);
    EXPECT_EQ(IsLBWinnerDeclaredDuringGame.Get(), 1);

    PlayerDataHandler::Send4in1Request();
    game->Wait(0.2);
    // The pushes alone do not make the player a winner once a profile without wins has been read.
    EXPECT_EQ(IsMeAsLBWinnerLudo.Get() + IsMeAsLBWinnerSNL.Get(), 0) << "the profile knows of no win";
}

TEST_F(Pushes, AClaimedPrizeIsPaidAndChangesLists) {
    LaunchOnline();
    LBGiftWonFlashPanelUIHandler& panel = *LBGiftWonFlashPanelUIHandler::instance;
    Node& giftBox = Root().leadeerboardToggler->lbmInstance().Find("MainPanel/GiftBox");
    LBGiftBoxDataHandler& box = giftBox.Get<LBGiftBoxDataHandler>();
    // The panel is given the gift box's handlers by hand, as the leaderboard is not opened in this
    // test.
    panel.lbGiftBoxDataHandlerObj = &box;
    panel.lbGiftBoxUIHandlerObj = &giftBox.Get<LBGiftBoxUIHandler>();
    box.lbGiftWonInfoData.data = {{"a"}, {"b"}};
    // The reply gives chips as a new total but gems only as an amount inside the claimed item.
    const std::string body =
        Sealed(R"({"data":{"_id":"a","nTotalChips":9000,"history":{"_id":"a","aItems":[{"gems":5}]}}})");
    Bus().OnClaimRewardHTTP({HttpRequestState::Finished, HttpResponse{200, body}});
    EXPECT_EQ(Profile().nTotalChips, 9000u);
    EXPECT_EQ(Profile().nTotalGems, 25u);
    // The prize "a" has left the list of won gifts, where "b" moves up, and stands in the claimed
    // list with its items.
    EXPECT_EQ(box.lbGiftWonInfoData.data.at(0).id, "b");
    EXPECT_EQ(box.lbGiftClaimedInfoData.data.at(0).aItems.at(0).gems, 5);

    // An event without a finished request must change nothing. The 409 after it has a readable
    // body, but its total of 1 must not replace the 9000, and the player is told that the gift was
    // already claimed.
    Bus().OnClaimRewardHTTP({});
    Bus().OnClaimRewardHTTP(
        {HttpRequestState::Finished, HttpResponse{409, Sealed(R"({"data":{"nTotalChips":1}})")}});
    EXPECT_EQ(Profile().nTotalChips, 9000u);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::Gift_already_claimed));
}

}  // namespace
}  // namespace Tarvelo
