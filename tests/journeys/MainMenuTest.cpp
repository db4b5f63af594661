/*
 * Runs the main menu against an embedded server and checks what it shows, where its buttons lead
 * and what the gate before online play decides. LaunchOnline comes first, as the tests need a
 * connected socket and a synced profile; after that they change settings, profile or connection
 * directly and press buttons as a player would. Operators() and Profile() give access to the live
 * data, so a change there counts for the next press. Return leads back to the menu between
 * attempts without going through Back.
 */
#include "data/local/PrefasDataManager.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/devices/Device.h"
#include "leaderboard/LBConstants.h"
#include "net/socket/SocketHandler.h"
#include "online/lobby/PlayerCountHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using testing::EndsWith;

class MainMenu : public Journey {
protected:
    void LaunchOnline() {
        LaunchToMenu();
        // A failed ASSERT in a helper ends the helper only, so the calling test would go on
        // without a connection.
        ASSERT_TRUE(game->WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }));
        game->Wait(0.5);
    }
    void Return() {
        // A transition to a single state closes whatever else is open, so this works from a popup
        // as well as from a screen.
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        game->Wait(0.1);
    }
    static bool Shows(std::string_view path) {
        return Root().UIPanels[UiScreenState::MainMenu]->Find(path).IsLive();
    }
    // Returns a reference, so a test can change the settings in place.
    static JsonSetting& Operators() { return GameData().staticGameData.json_settings; }
    // The kind of table is kept in the first record of the public set-up. Tests read it here to
    // see what would be asked for, whatever the screen shows.
    static GameTypeOMP TableKind() {
        return Root().prefabsDataManager->staticsOfPublicMPMode.classicData[0].gameTypeOMP;
    }
};

constexpr const char* kOnlineSpinner = "ObjectsOnMiddle/OnlineMode/BtnOnlineMode/Loading";
constexpr const char* kDot = "ObjectOnTop/BtnProfileImageButton/ImgGreenDot";

TEST_F(MainMenu, ShowsThePlayerTheWalletAndTheCounts) {
    LaunchOnline();
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnComputerMode"));
    EXPECT_EQ(game->TextAt("TxtPlayerName"), Profile().sName);
    EXPECT_TRUE(Shows(kDot));

    Profile().nTotalChips = 1234567;
    Profile().nTotalGems = 0;
    // The labels are brought up to date by this event, so it has to follow the change to the
    // profile.
    Bus().onPlayerInventoryUpdate();
    EXPECT_EQ(game->TextAt("TxtCoinValue"), "1,234,567");
    // An empty balance is written with two digits.
    EXPECT_EQ(game->TextAt("BtnDiamondStore/Text"), "00");

    GamePlayPrefs::GetOnlinePlayerCount().emplace().gs.l = 15000;
    PlayerCountHandler::playerCountSetEvent();
    EXPECT_EQ(game->TextAt("OnlineMode/PlayerCount/CountText"), "Players: 15,000");
    ExpectFitForTheSofa();

    LBConstants::GiftWonLocalDataCount.Set(1);
    // The count was changed while the menu was on screen, so the menu is entered anew before its
    // badge is checked.
    Return();
    EXPECT_TRUE(Shows("ObjectsOnMiddle/BtnLeaderBoard/ImgNotification"));
}

TEST_F(MainMenu, ShowsTheStoredProfileWhileNoServerAnswers) {
    LaunchOnline();
    const std::string name = Profile().sName;
    // The server stops before the restart, so the name shown afterwards can come only from what
    // was stored. The green dot stays off until a server answers.
    game->Embedded().StopServer();
    game->Restart();
    game->ReachMainMenu();
    EXPECT_EQ(game->TextAt("TxtPlayerName"), name);
    EXPECT_FALSE(Shows(kDot));

    game->Embedded().StartServer();
    // The dot has to come back by itself, without another restart or a press.
    EXPECT_TRUE(game->WaitUntil([] { return Shows(kDot); }));
}

TEST_F(MainMenu, EachButtonOpensItsScreenAndGetsTheFocusBack) {
    LaunchOnline();
    const std::pair<const char*, const char*> kButtons[]{
        {"BtnComputerMode", "CompPlayerSelectionScreen"},
        {"BtnLocalMultipplayerMode", "LMPModeSelectionScreen"},
        {"BtnOnlineMode", "SelectGameMode"},
        {"BtnPlayewithfriendMode", "PlayWithFriendsScreen"},
        {"BtnSetting", "SettingsScreen"},
        {"BtnProfileImageButton", "PlayerStatisticsPopup"},
        {"BtnExit", "ExitScreen"},
        {"BtnRemoveAds", "PurchaseAdsPopup"},
        {"BtnBuddy", "BuddiesMenuScreen"},
        {"SpinWheel", "SpinWheelUIScreen"},
        {"BtnDiamondStore", "Store"}};
    for (const auto& [button, screen] : kButtons) {
        game->Press(button);
        EXPECT_EQ(game->Screen(), screen);
        game->Hit(Key::Back);
        game->Wait(0.5);
        // Stops at the first button that does not lead back, because the next press would start
        // from the wrong screen.
        ASSERT_EQ(game->Screen(), "MainMenu") << button;
        EXPECT_THAT(game->FocusPath(), EndsWith(button));
    }
    // On the menu itself Back has nothing to close and asks about leaving instead.
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "ExitScreen");
}

// The store shrinks away for a fifth of a second, and a press meanwhile is refused.
TEST_F(MainMenu, AStorePressedWhileTheStoreLeavesLeavesTheFocusOnTheMenu) {
    LaunchOnline();
    for (const char* button : {"BtnDiamondStore", "BtnCoinStore"}) {
        game->Press(button);
        ASSERT_EQ(game->Screen(), "Store");
        game->Hit(Key::Back);
        // Makes sure that the Select below falls into the transition; after it, the press would
        // simply open the store again and prove nothing.
        ASSERT_TRUE(Screens().isInTransition);
        game->Hit(Key::Select);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_THAT(game->FocusPath(), EndsWith(button));
    }
}

TEST_F(MainMenu, OpensOnlyWebLinks) {
    LaunchOnline();
    // An address with the file scheme must not reach the device, so the last opened address is
    // still empty.
    Operators().FbPageLink = "file:///etc/passwd";
    game->Press("BtnFb");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), "");
    game->Press("BtnRate");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), Constant::BrimvaleLink());
}

TEST_F(MainMenu, TheGateTestsUpdateThenMaintenanceThenTheAccount) {
    LaunchOnline();
    // Reads the screen before going back to the menu, so that the next attempt starts from the
    // same place.
    const auto tryToPlay = [this] {
        game->Press("BtnOnlineMode");
        std::string screen = game->Screen();
        Return();
        return screen;
    };
    // Keeps the greeting popups, of which the blocked account's is one, out of the way.
    PlayerDataHandler::Run().isNewUser = true;
    // The three obstacles are set together and then lifted one by one, so each result shows which
    // comes first. A required version one above the current one forces the update, and 0 lifts
    // that demand.
    Operators().MpForceUpdate_ver_code = Operators().cur_ver_code + 1;
    Operators().MPmaintainence = 1;
    Profile().eStatus = 1;
    EXPECT_EQ(tryToPlay(), "ForcedUpdatePopup");
    Operators().MpForceUpdate_ver_code = 0;
    EXPECT_EQ(tryToPlay(), "GeneralNotificationPopup");
    Operators().MPmaintainence = 0;
    EXPECT_EQ(tryToPlay(), "BlockedPopup");
    Profile().eStatus = 0;

    // With these two settings the player has no choice to make: the gate sets the kind of table
    // itself and goes straight to OnlineSelectionScreen.
    for (const auto& [config, kind] : {std::pair{2, GameTypeOMP::POPULAR}, {3, GameTypeOMP::CLASSIC}}) {
        Operators().mp_config = config;
        EXPECT_EQ(tryToPlay(), "OnlineSelectionScreen");
        EXPECT_EQ(TableKind(), kind);
    }
}

TEST_F(MainMenu, TheGateWaitsTenSecondsForTheSocket) {
    LaunchOnline();
    game->Embedded().SetReachable(false);
    game->Wait(0.5);
    game->Press("BtnOnlineMode");
    EXPECT_TRUE(Shows(kOnlineSpinner));
    // The times add up from the press: after 3 seconds the message is there, after 3 + 6 = 9 the
    // spinner still turns, and after 10 it is gone and the menu is still open.
    game->Wait(3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Please_Check_your_network_conn));
    game->Wait(6);
    EXPECT_TRUE(Shows(kOnlineSpinner));
    game->Wait(1);
    EXPECT_FALSE(Shows(kOnlineSpinner));
    EXPECT_EQ(game->Screen(), "MainMenu");

    game->Press("BtnPlayewithfriendMode");
    // The connection returns while the gate is waiting, so the screen must open without a second
    // press. The limit of 9 seconds stays below the 10 after which the gate gives up.
    game->Embedded().SetReachable(true);
    EXPECT_TRUE(game->WaitUntil([this] { return game->Screen() == "PlayWithFriendsScreen"; }, 9));
}

TEST_F(MainMenu, ARunningLudoTableIsOfferedForResuming) {
    LaunchOnline();
    // A running game of another kind or a 404 lets the player go on to the choice of mode. An
    // answer that cannot be understood, such as a status in words or a bare list, keeps the menu
    // open. Only a running LUDO table brings the offer to resume.
    const std::pair<const char*, const char*> kAnswers[]{
        {R"({"status":"200","eGameType":"SNL"})", "SelectGameMode"},
        {R"({"status":"404"})", "SelectGameMode"},
        {R"({"status":"soon"})", "MainMenu"},
        {"[]", "MainMenu"},
        {R"({"status":"200","eGameType":"LUDO"})", "ResumingPopup"}};
    // Each of these is heard while the gate waits, and the server's own answer comes too late to count.
    GamePlayPrefs::RunningGameTableId.Set("table");
    for (const auto& [answer, screen] : kAnswers) {
        Return();
        game->Embedded().faults.Script({FaultRule::ToGame, "checkRunningGame", {.delay = FromSeconds(60)}});
        game->Press("BtnOnlineMode");
        Bus().onCheckRunningGameEvent(answer);
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), screen) << answer;
        // The table's record must be filled exactly when resuming is offered, so a refused answer
        // may leave nothing of it behind.
        EXPECT_EQ(GamePlayPrefs::GetTableInit().eGameType == "LUDO", game->Screen() == "ResumingPopup");
    }

    Return();
    // The id is set again so that the gate has a table to ask about, and this time the request
    // itself is looked for among the frames sent.
    GamePlayPrefs::RunningGameTableId.Set("table");
    game->Press("BtnOnlineMode");
    EXPECT_THAT(game->Embedded().sentFrames, testing::Contains(testing::HasSubstr("checkRunningGame")));
}

// A table that ended while the game was away may have paid out after its last word of the wallet, which a
// push sent while the table could still be resumed leaves out: the answer that the table no longer runs
// brings the server's profile.
TEST_F(MainMenu, ATableThatEndedWhileAwayBringsTheServersWallet) {
    LaunchOnline();
    StandIn::Server& server = game->Embedded().Server();
    const std::string id = Profile()._id;
    // The 250 chips are added on the server alone, so the client can learn of them only by
    // fetching the profile.
    server.accounts.Update(id, [](StandIn::Account& account) { account.nTotalChips += 250; });
    GamePlayPrefs::RunningGameTableId.Set("ended");
    game->Press("BtnOnlineMode");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "SelectGameMode");
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips), server.accounts.Get(id).nTotalChips);
    // The inventory keeps its own number of coins, so it is compared as well as the profile.
    EXPECT_EQ(Root().inventoryManager->GetCoins(), server.accounts.Get(id).nTotalChips);
}

TEST_F(MainMenu, ALostConnectionIsAnnouncedOnceAndConnectRepeatsTheLastChoice) {
    LaunchOnline();
    // Two different choices are made, so that BtnConnect can be seen to repeat the later one and
    // not the first.
    game->Press("BtnOnlineMode");
    Return();
    game->Press("BtnPlayewithfriendMode");
    GamePlayPrefs::Run().isConnectionLost = true;
    GoBack();
    game->Wait(0.5);
    ASSERT_EQ(game->Screen(), "ConnectionLostPopup");
    EXPECT_FALSE(Screens().IsStateOn(UiScreenState::PlayWithFriendsScreen));
    game->Press("BtnConnect");
    EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
    // Back on the menu a second time, the lost connection must not be announced again.
    Return();
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(MainMenu, TheKindOfTableIsChosenStoredAndExplained) {
    LaunchOnline();
    // With 0 the player chooses the kind of table, so the press leads to SelectGameMode.
    Operators().mp_config = 0;
    game->Press("BtnOnlineMode");
    const auto heightOf = [](const char* toggle) {
        return Root().UIPanels[UiScreenState::SelectGameMode]->Find("ImgBg/TglGrp").Find(toggle).Position().y;
    };
    EXPECT_GT(heightOf("TglPopular"), heightOf("TglClassic"));
    ExpectFitForTheSofa();

    game->Press("TglPopular");
    EXPECT_EQ(TableKind(), GameTypeOMP::POPULAR);
    // Popular is stored as 0 and classic as 1. The default of -1 tells a missing entry from a
    // stored popular.
    EXPECT_EQ(Prefs().GetInt("OMPModeSelection", -1), 0);
    game->Press("BtnHelp");
    EXPECT_TRUE(game->TextAt("TextPopular/LblThe_gameplay_is_popular_due_to"));
    ExpectFitForTheSofa();
    game->Press("BtnClassic");
    EXPECT_FALSE(game->TextAt("TextPopular/LblThe_gameplay_is_popular_due_to"));
    game->Press("BtnNext");

    game->Press("TglClassic");
    EXPECT_EQ(Prefs().GetInt("OMPModeSelection", -1), 1);
    game->Press("BtnNext");
    EXPECT_EQ(game->Screen(), "OnlineSelectionScreen");
}

TEST_F(MainMenu, TheKindOfTableShownIsTheOneThatWillBeAskedFor) {
    LaunchOnline();
    // The first round fixes the kind as popular without asking, and the second offers the choice.
    // The screen must then start from popular, in the focus and in the stored value alike, or the
    // player would see one kind and be given the other.
    for (const int offered : {2, 1}) {
        Return();
        Operators().mp_config = offered;
        game->Press("BtnOnlineMode");
    }
    EXPECT_EQ(TableKind(), GameTypeOMP::POPULAR);
    EXPECT_THAT(game->FocusPath(), EndsWith("TglPopular"));
    EXPECT_EQ(Prefs().GetInt("OMPModeSelection", -1), 0);
    game->Press("TglClassic");
    EXPECT_EQ(TableKind(), GameTypeOMP::CLASSIC);
}

}  // namespace
}  // namespace Tarvelo
