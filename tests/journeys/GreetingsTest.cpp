/*
 * Checks the popups that greet a player on the main menu, and the wallet behind them, against a
 * server embedded in the test. Each game test starts from a connected menu with a synced profile,
 * makes something due, and brings the menu up again by a restart or by ComeBackToTheMenu(). It
 * then compares the popups that came, the game's own profile and prefs, and the account the server
 * holds. A level is due while the server's level is above the PreLevel pref, and the tests set
 * these two against each other. The date rule of the rating offer is tested last, as a plain
 * function.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/InAppManager.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "menus/main/PopupChain.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"
#include "tools/drive/FaultPlan.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A test can change two sides. What it changes in the server's data reaches the game through a
// restart, while changes to Document() or Profile() are made in the running game and need only a
// new visit to the menu. A fatal failure in SetUp() keeps the test body from running.
class Greetings : public Journey {
protected:
    void SetUp() override { ReachConnectedMenu(Launch()); }

    static void ReachConnectedMenu(Driver& driver) {
        driver.ReachMainMenu();
        ASSERT_TRUE(driver.WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }));
        driver.Wait(0.5);
    }
    // Returns a copy as the account stands now, so it must be called again after each step that
    // may change it.
    StandIn::Account ServerAccount() const { return game->Embedded().Server().accounts.Get(Profile()._id); }
    // Has the server make the next level due, past the one the game last showed, and starts the game again,
    // which opens the level's popup.
    void StartWithTheNextLevelDue() {
        // Exactly one level is made due: with level 3 rewarded, the account goes to 4 and the pref
        // to 3. Called again after a booked claim, it moves on to the next level. The assertions
        // end only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        game->Embedded().Server().accounts.Update(
            Profile()._id, [](StandIn::Account& changed) { changed.nLevel = changed.nLevelRewarded + 1; });
        PlayerConstants::PreLevel.Set(static_cast<int>(ServerAccount().nLevelRewarded));
        game->Restart();
        ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "LevelUpPopUp"; }, 15));
        // Okay claims nothing until the popup shows the new level, so the popup gets time to reach
        // it.
        game->Wait(1.5);
    }
    void ComeBackToTheMenu() {
        // A new player gets hardly any popups, so the flag is cleared before the menu is shown
        // again.
        PlayerDataHandler::Run().isNewUser = false;
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
    }
    // Closes whatever comes until the menu stays, and lists the headings, or else the screens.
    std::vector<std::string> Dismissed() {
        std::vector<std::string> seen;
        // The wait before each look gives the next popup time to follow the one just closed. The
        // limit of ten turns a popup that keeps coming back into a failed comparison instead of an
        // endless loop.
        for (game->Wait(1.5); game->Screen() != "MainMenu" && seen.size() < 10; game->Wait(1.5)) {
            // Different messages share these two screens, so their heading is listed, as the
            // screen's name would not tell them apart.
            const bool isNotice =
                game->Screen() == "GeneralNotificationPopup" || game->Screen() == "ShowDynamicMessage";
            seen.push_back(isNotice ? game->TextAt("ImgBg/TxtHeader").value_or("") : game->Screen());
            game->Screen() == "RateUsPopup" ? game->Press("BtnLater")
            : isNotice                      ? game->Press("BtnOk")
                                            : game->Hit(Key::Back);
        }
        return seen;
    }
    static StaticGameData& Document() { return GameData().staticGameData; }
};

TEST_F(Greetings, AReturningPlayerSeesEachPopupOnce) {
    StandIn::Server& server = game->Embedded().Server();
    server.staticData.document["whats_new"]["Counter"] = 1;
    server.staticData.document["json_settings"]["cur_ver_code"] = 2;
    const std::string id = Profile()._id;
    server.accounts.Update(id, [](StandIn::Account& account) {
        account.aLastGame = {"table", 1, 900, "LUDO", "won_game"};
    });
    // The same table id as in the account's last game, which ties that finished game to this
    // device.
    GamePlayPrefs::RunningGameTableId.Set("table");

    game->Restart();
    ASSERT_TRUE(game->WaitUntil([] { return AppController::GetInstance() && Root().isAppInitialized; }));
    // Set only once the restarted game is initialized, and before Dismissed() lets time pass for
    // the popups.
    GamePlayPrefs::Run().IsPreviousGameWon = true;
    // The order in which the four come is left open; that each comes once is not.
    EXPECT_THAT(Dismissed(), testing::UnorderedElementsAre("What's new", "Congratulations!", "RateUsPopup",
                                                           "UpdateAvailablePopup"));
    // The finished game is cleared on the server by a single request, so it cannot be celebrated
    // again after a later start.
    EXPECT_EQ(game->Embedded().RequestsTo("clearLastGame").size(), 1u);
    EXPECT_EQ(server.accounts.Get(id).aLastGame._tableId, "");

    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), IsEmpty());
}

TEST_F(Greetings, ANewPlayerGetsNoneButTheLogout) {
    ASSERT_TRUE(PlayerDataHandler::Run().isNewUser);
    Document().whats_new->Counter = 1;
    // The transition is made directly, since ComeBackToTheMenu() would clear the new-user flag
    // that this test is about.
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    EXPECT_THAT(Dismissed(), IsEmpty());

    GamePlayPrefs::isAutoLogoutFire.Set(1);
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("ImgBg/TxtHeader"), "Auto Logout");
}

TEST_F(Greetings, NoticesThatFollowAClosingPopupAreNotLost) {
    Document().promo_msg->Counter = 1;
    Profile().sCustomMessage = "Hello from us";
    ComeBackToTheMenu();
    // Both notices are due in one visit, so the second has to wait for the first to close. The
    // custom message does not return on the next visit, though nothing here resets it.
    EXPECT_THAT(Dismissed(), ElementsAre("Play with friends", "From BRIMVALE!"));

    // A higher counter makes the promotion due again after it was shown at 1.
    Document().promo_msg->Counter = 2;
    Document().json_settings.bProActiveMessage = 1;
    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), ElementsAre("Play with friends", "Attention Please!!!"));
}

TEST_F(Greetings, PurchaseNoticesShowAndOtherQueuedOnesAreDropped) {
    // Without this entry no "What's new" can come among the queued notices.
    Document().whats_new.reset();
    auto& queue = PlayerDataHandler::GetNotificationQueue().queueData;
    queue = {{.sSysFlag = 3, .status = 4}, {.sSysFlag = 2}};
    // The queue takes two visits: the first shows nothing, the second shows the cancelled
    // purchase, and the entry with sSysFlag 2 appears in neither list.
    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), IsEmpty());
    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), ElementsAre("Purchase Cancelled"));

    Root().inAppManager->validationFailed.status = "5";
    Root().inAppManager->validationFailedBool = true;
    // Called directly, the handler opens its notice on the spot, without a new visit to the menu.
    InAppManager::onValidationFailed();
    EXPECT_THAT(Dismissed(), ElementsAre("Invalid Purchase"));
}

TEST_F(Greetings, TheDailyBonusAndALevelUpComeOnceEach) {
    const std::string id = Profile()._id;
    // The id is held by value because the restart below loads the profile anew, while the server's
    // account keeps the same key.
    const auto account = [this, id] { return game->Embedded().Server().accounts.Get(id); };
    game->Embedded().Server().accounts.Update(id, [](StandIn::Account& changed) {
        changed.dLastBonus = "2000-01-01";
        changed.nLevel = 3;
    });
    PlayerConstants::PreLevel.Set(2);
    // Taken before the restart, so that both rewards can be added up from here: 100 coins for the
    // day, then 2000 coins and 5 gems for the level.
    const auto coins = static_cast<std::uint64_t>(account().nTotalChips);
    const auto gems = static_cast<std::uint64_t>(account().nTotalGems);

    game->Restart();
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "DailyRewardPopup"; }));
    game->Wait(1);
    EXPECT_EQ(game->TextAt("DayCountBg/Text"), "DAY 1");
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "100 coins");
    // Already in the balance.
    EXPECT_EQ(Profile().nTotalChips, coins + 100);
    game->Press("DailyRewardPopup/Parent/RewardPopup/BtnClose");
    // Closing the popup uses up the bonus in the profile, so it cannot open the popup again.
    EXPECT_FALSE(Profile().bonus && Profile().bonus->nConsecutive > 0);

    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "LevelUpPopUp"; }));
    EXPECT_EQ(game->TextAt("StarGroup/Centre/Level"), "2");
    // Pressed before the new level shows, Okay claims nothing.
    game->Hit(Key::Select);
    game->Wait(1.5);
    EXPECT_EQ(game->TextAt("StarGroup/Centre/Level"), "3");
    EXPECT_EQ(game->TextAt("CoinsSection/CoinsValue"), "2000");
    EXPECT_EQ(game->TextAt("DiamondsSection/DiamondValues"), "5");
    // Three quick presses must still make one claim: the coins below rise by 2000, not by 4000 or
    // 6000.
    for (int press = 0; press < 3; ++press) game->Hit(Key::Select);
    // Both rewards fly to their wallet icons on the menu.
    const auto& flights = Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    // The flights are looked for within one second, while the particles are still in the air;
    // after the full wait they could not be counted.
    ASSERT_TRUE(game->WaitUntil([&] { return flights.Particles(CurrencyType::GEMS).size() == 50; }, 1));
    EXPECT_EQ(flights.Particles(CurrencyType::CHIPS).size(), 50U);
    game->Wait(1.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().nTotalChips, coins + 100 + 2000);
    EXPECT_EQ(Profile().nTotalGems, gems + 5);
    EXPECT_EQ(static_cast<std::uint64_t>(account().nTotalChips), coins + 100 + 2000);
    EXPECT_EQ(PlayerConstants::PreLevel.Get(), 3);

    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), IsEmpty());
    EXPECT_EQ(Profile().nTotalChips, coins + 100 + 2000);
}

// Only the server's booking pays a level's reward and marks the level as shown: a claim refused on the way,
// a game killed before Okay, and Okay or Back without a network all leave it due, and each lets the player
// out, without the popup coming back in that run.
TEST_F(Greetings, ALevelStaysDueUntilTheServerBooksItsReward) {
    const std::string id = Profile()._id;
    const auto account = [this, id] { return game->Embedded().Server().accounts.Get(id); };
    game->Embedded().Server().accounts.Update(id, [](StandIn::Account& changed) { changed.nLevel = 3; });
    PlayerConstants::PreLevel.Set(2);
    const auto coins = static_cast<std::uint64_t>(account().nTotalChips);
    // An assertion that fails in here ends only the lambda, not the test.
    const auto openLevelUp = [this] {
        ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "LevelUpPopUp"; }, 15));
        game->Wait(1.5);
        ASSERT_EQ(game->TextAt("StarGroup/Centre/Level"), "3");
    };

    game->Restart();
    openLevelUp();
    // Restarting with the popup open stands for a game killed before Okay; the same level must
    // open again.
    game->Restart();
    openLevelUp();
    game->Embedded().faults.Script({FaultRule::Request, "/rv/level", {.isRefused = true}});
    game->Hit(Key::Select);
    game->Wait(1.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().nTotalChips, coins);
    EXPECT_EQ(PlayerConstants::PreLevel.Get(), 2);
    // The level is still due, yet a second visit in the same run stays quiet. Only the next
    // restart offers it again.
    ComeBackToTheMenu();
    EXPECT_THAT(Dismissed(), IsEmpty());

    // The popup opens without the server too, so the game knows of the due level by itself. Okay
    // and Back each get a fresh start, as the popup comes once in a run.
    game->Embedded().SetReachable(false);
    for (const Key way : {Key::Select, Key::Back}) {
        game->Restart();
        openLevelUp();
        game->Hit(way);
        game->Wait(1.5);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_EQ(PlayerConstants::PreLevel.Get(), 2);
    }

    game->Embedded().SetReachable(true);
    game->Restart();
    openLevelUp();
    game->Hit(Key::Select);
    game->Wait(1.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(PlayerConstants::PreLevel.Get(), 3);
    // Claims were tried several times by now, but only the last was booked, so the reward is there
    // once.
    EXPECT_EQ(static_cast<std::uint64_t>(account().nTotalChips), coins + 2000);
    EXPECT_EQ(Profile().nTotalChips, coins + 2000);
}

// A claim whose answer says nothing of the wallet (a doubled request's second answer, 422) or never comes
// (late past the time-out, or lost) may still have been booked: the wallet comes to what the server holds.
TEST_F(Greetings, AClaimWithoutItsAnswerLeavesTheWalletAsTheServerBookedIt) {
    for (const Fate fate : {Fate{.isDoubled = true}, Fate{.delay = FromSeconds(31)}, Fate{.isLost = true}}) {
        ASSERT_NO_FATAL_FAILURE(StartWithTheNextLevelDue());
        const std::int64_t coins = ServerAccount().nTotalChips;
        game->Embedded().faults.Script({FaultRule::Request, "/rv/level", fate});
        game->Hit(Key::Select);
        // The longest case answers after 31 seconds, past the time-out, so the popup may stay open
        // for about that long; 40 leaves room for it.
        ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "MainMenu"; }, 40));
        game->Wait(3);
        // Asserted first, since equal balances would prove nothing if the server had booked no
        // reward.
        ASSERT_EQ(ServerAccount().nTotalChips, coins + 2000);
        EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(ServerAccount().nTotalChips));
        EXPECT_EQ(Profile().nTotalGems, static_cast<std::uint64_t>(ServerAccount().nTotalGems));
    }
}

// A notice that comes while the claim is on its way lies over the popup: the answer leaves it there, and the
// popup, paid, goes once the notice is closed.
TEST_F(Greetings, AClaimAnsweredUnderANoticeClosesThePopupAfterTheNotice) {
    const std::string id = Profile()._id;
    ASSERT_NO_FATAL_FAILURE(StartWithTheNextLevelDue());
    const std::int64_t coins = ServerAccount().nTotalChips;
    game->Embedded().faults.Script({FaultRule::Request, "/rv/level", {.delay = FromSeconds(5)}});
    game->Hit(Key::Select);
    game->Wait(0.5);
    game->Embedded().Server().notices.Notify(id, {.title = "Brimvale", .message = "Thank you for playing."});
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "GeneralNotificationPopup"; }, 2));
    // The answer comes 5 seconds after the press. This wait ends at least 6.5 seconds after it, so
    // the claim is answered while the notice is still open.
    game->Wait(6);
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(coins + 2000));
    game->Press("BtnOk");
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "MainMenu"; }, 3));
    // The popup, once paid, must not come back to the menu.
    game->Wait(2);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(PlayerConstants::PreLevel.Get(), static_cast<int>(ServerAccount().nLevel));
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(coins + 2000));
    EXPECT_EQ(game->Errors(), 0);
}

// So too a buddy request, which lies over the popup with the popup still live beneath it: the answer's step
// back would close the request unanswered, and the popup would stay, its reward paid.
TEST_F(Greetings, AClaimAnsweredUnderABuddyRequestClosesThePopupAfterTheRequest) {
    const std::string id = Profile()._id;
    ASSERT_NO_FATAL_FAILURE(StartWithTheNextLevelDue());
    const std::int64_t coins = ServerAccount().nTotalChips;
    game->Embedded().faults.Script({FaultRule::Request, "/rv/level", {.delay = FromSeconds(2)}});
    game->Hit(Key::Select);
    game->Wait(0.5);
    game->Embedded().Server().sockets.Push(
        id, "newBuddyRequest", {{"sName", "Asha"}, {"_buddyId", "asha"}, {"sImage", "0"}, {"eStatus", 0}});
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "BuddyRequestPopUp"; }, 1));
    // Within the six seconds after which the request hides by itself.
    game->Wait(3);
    EXPECT_EQ(game->Screen(), "BuddyRequestPopUp");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(coins + 2000));
    // One Back closes only the request; the popup beneath must then go without another key.
    game->Hit(Key::Back);
    EXPECT_TRUE(game->WaitUntil([this] { return game->Screen() == "MainMenu"; }, 3));
    game->Wait(2);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(coins + 2000));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Greetings, AnotherAccountsLevelIsForgottenWithoutACelebration) {
    // The pref stands for a level that another account reached on this device. The second visit
    // checks that the lowered value is not itself taken for a level gained.
    PlayerConstants::PreLevel.Set(9);
    for (int visit = 0; visit < 2; ++visit) {
        ComeBackToTheMenu();
        EXPECT_THAT(Dismissed(), IsEmpty());
    }
    EXPECT_EQ(PlayerConstants::PreLevel.Get(), 1);
}

TEST_F(Greetings, WithoutAConnectionTheyComeAfterTenSecondsAndThenAtOnce) {
    game->Embedded().SetReachable(false);
    game->Restart();
    game->ReachMainMenu();
    // Changed after the restart, as it alters the data of the running game.
    Document().whats_new->Counter = 1;
    // At 8.5 seconds the menu is still waiting for the connection; by 10.5 the wait is over and
    // the popup may come.
    game->Wait(8.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Wait(2);
    EXPECT_THAT(Dismissed(), ElementsAre("What's new"));

    Document().whats_new->Counter = 2;
    ComeBackToTheMenu();
    // The ten seconds are waited out once in a run, so this visit shows its popup within a tenth
    // of a second.
    game->Wait(0.1);
    EXPECT_EQ(game->Screen(), "ShowDynamicMessage");
}

// An offer that was not yet shown is due even to a player who has rated, as in the first row. Once
// it was shown, having rated ends it, as in the second, and a later hour of the same date does not
// bring it back, as with 23:00 in the fourth.
TEST(RateOffer, IsDueAtFirstAndThenOnLaterDaysUntilRated) {
    const struct {
        bool hasRated, wasShown;
        const char *last, *now;
        bool isDue;
    } kCases[]{{true, false, "2026-03-01", "2026-03-01", true},
               {true, true, "2026-03-01", "2026-03-02", false},
               {false, true, "2026-03-01", "2026-03-02", true},
               {false, true, "2026-03-01", "2026-03-01 23:00:00", false},
               {false, true, "2025-12-31", "2026-01-01", false}};
    for (const auto& c : kCases) {
        EXPECT_EQ(Greeting::IsRateOfferDue(c.hasRated, c.wasShown, ParseDate(c.last)->asWritten,
                                           ParseDate(c.now)->asWritten),
                  c.isDue)
            << c.last << " to " << c.now;
    }
}

}  // namespace
}  // namespace Tarvelo
