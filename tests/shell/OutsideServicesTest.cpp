/*
 * Runs the whole game through the Journey fixture and checks its dealings with services outside
 * it: analytics, push messages, sharing, web links and the rate and exit popups. Some tests swap a
 * service for a test double through Services::Current().Provide after the launch, then press
 * buttons by name, let game time pass and read back texts, screens, preferences or the last opened
 * link. Answers and messages that come from another thread are delivered on one that is joined at
 * once, so the order of steps is fixed; their effect is looked for after the game has run on.
 */
#include <thread>

#include "data/local/MatchRecords.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/base/Crypto.h"
#include "engine/base/Http.h"
#include "engine/devices/Analytics.h"
#include "engine/devices/Device.h"
#include "engine/devices/Push.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/popups/RateUsPopup.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/ShareGameManager.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Answers its readiness check when the test says so, from another thread.
struct SlowAnalytics final : AnalyticsService {
    // Keeps the callback instead of calling it, so the test chooses the moment of the answer.
    void CheckDependencies(std::function<void(Obstacle)> done) override { answer = std::move(done); }
    void EnableCollection() override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void Log(const AnalyticsEvent& event) override { names.push_back(event.name); }

    // Joining means the callback has returned before the test goes on, while work it left for the
    // main thread still waits for the next frame. CheckDependencies must have run first: calling
    // an empty std::function throws, and an exception that leaves a thread ends the process. An
    // empty obstacle stands for a service that is ready.
    void Answer(const Obstacle& obstacle) const { std::thread(answer, obstacle).join(); }

    std::function<void(Obstacle)> answer;
    std::string userId;
    std::vector<std::string> names;
};

class Analytics : public Journey {
protected:
    // The service is replaced once the game is up, and the wait gives the game time to ask for the
    // readiness check, without which Answer has nothing to call.
    SlowAnalytics& LaunchWithSlowService() {
        Launch();
        auto& service = Services::Current().Provide<AnalyticsService, SlowAnalytics>();
        game->Wait(2.5);
        return service;
    }
};

TEST_F(Analytics, DropsEventsUntilTheAnswerHasReachedTheMainThread) {
    SlowAnalytics& service = LaunchWithSlowService();
    Root().analyticsManager->LogEvent("early");
    service.Answer({});
    // The answer has been given, but no frame has run since, so the user id is not set yet.
    EXPECT_EQ(service.userId, "");
    game->Step();
    Root().analyticsManager->LogEvent("late");
    // The early event is dropped, not queued: it does not turn up even after the service becomes
    // ready.
    EXPECT_THAT(service.names, ElementsAre("late"));
    EXPECT_THAT(service.userId, testing::MatchesRegex("TestUser_[1-9][0-9]{0,2}"));
}

TEST_F(Analytics, StaysOffWhenTheServiceIsNotAvailable) {
    SlowAnalytics& service = LaunchWithSlowService();
    // Set before the answer, because the refusal is expected to report one error.
    expectedErrors = 1;
    service.Answer("UnavailableOther");
    game->Step();
    Root().analyticsManager->LogEvent("lost");
    EXPECT_THAT(service.names, testing::IsEmpty());
}

TEST_F(Analytics, WritesEventsToTheLocalLog) {
    Launch().Wait(5);
    game->Press("TglHindi");
    Root().analyticsManager->LogScreen("mode_count", "Main_Menu", 1);
    // On the main menu this pair of flags gives the label parts Pre and Offline, with the game and
    // mode filled in from the current state.
    Root().analyticsManager->FireInterstitialNotLoadedEvents(false, true);
    EXPECT_THAT(LoggedEvents(),
                ElementsAre("Hindi", "mode_count Main_Menu=1",
                            "interstitial_count Interstitial_Ads=BV_Comp_Pre_Offline_Not_Loaded"));
}

TEST(InterstitialLabel, NamesGameModeAndPlacement) {
    using enum GameMode;
    // In these cases the third argument alone decides between Online and Offline. The placement
    // does not follow the fourth alone: publicMP gives Post with true, localTeamUp with false.
    EXPECT_EQ(InterstitialNotLoadedLabel(Games::LUDO, publicMP, true, true), "BV_OMP_Post_Online_Not_Loaded");
    EXPECT_EQ(InterstitialNotLoadedLabel(Games::SNL, localTeamUp, true, false),
              "SL_LMP_Post_Online_Not_Loaded");
    // A mode outside the enum becomes Other and has no placement, which leaves two underscores in
    // a row.
    EXPECT_EQ(InterstitialNotLoadedLabel(Games::SNL, GameMode{9}, false, true),
              "SL_Other__Offline_Not_Loaded");
    // Without a game, the mode and placement stay empty too, although computer is a known mode;
    // only the three separators remain before Offline.
    EXPECT_EQ(InterstitialNotLoadedLabel(Games::NONE, computer, false, true), "___Offline_Not_Loaded");
}

using Push = Journey;

TEST_F(Push, ShowsABannerForForegroundMessagesOnly) {
    Launch().Wait(3);
    // Delivers from a second thread, as a push library may, then gives the main thread two seconds
    // to show the banner. Returns the banner's text, or nothing if none is up.
    const auto deliver = [this](const char* title, bool wasOpened) {
        std::thread(&LocalPush::Deliver, &dynamic_cast<LocalPush&>(Service<PushService>()),
                    PushMessage{{{title, "body"}}, wasOpened})
            .join();
        game->Wait(2);
        return game->TextAt("BG/TextMessage");
    };
    EXPECT_FALSE(deliver("From the tray", true));
    EXPECT_EQ(deliver("First", false), "First");
    // The second message arrives two seconds into the first banner. It is still up two seconds
    // later, so the first banner's timer has not taken it down.
    EXPECT_EQ(deliver("Second", false), "Second") << "a second banner gets its whole time";
    // Now 3.5 seconds have passed since the second message, which is past the end of its time.
    game->Wait(1.5);
    EXPECT_FALSE(game->TextAt("BG/TextMessage"));
}

using Sharing = Journey;

TEST_F(Sharing, TheSheetShowsTheInvitationAndTakesTheBackKeyForItself) {
    LaunchToMenu();
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    const std::string focus = game->FocusPath();
    GamePlayPrefs::GetRoomCode.Set("04711");

    // 26 goes first because the picture is written to the data folder only at 25, and nothing here
    // removes it: in the other order it would still be there when its absence is checked.
    for (const int sdkLevel : {26, 25}) {
        Service<Device>().facts.sdkLevel = sdkLevel;
        Root().shareGameManager->OnShareRoomCode();
        game->Wait(0.1);
        EXPECT_THAT(game->TextAt("ShareSheet/Bg/TxtMessage"), Optional(testing::EndsWith("code \"04711\".")));
        EXPECT_EQ(Service<DataFolder>().Read("Brimvale.png").has_value(), sdkLevel == 25);
        ExpectFitForTheSofa();

        // Back must close the sheet alone. If it also reached the settings screen, that would
        // close as well and the focus would be lost.
        game->Hit(Key::Back);
        EXPECT_EQ(game->Screen(), "SettingsScreen");
        EXPECT_EQ(game->FocusPath(), focus);
    }
}

TEST_F(Sharing, TheUnblockMailNamesTheGuestAndEscapesTheName) {
    Launch().Wait(3);
    Profile().sName = "<b>Al&cc=x";
    Root().shareGameManager->OnBlockContactUs();

    const std::string url = Service<Device>().LastOpenedUrl();
    const std::string id = Service<Device>().UniqueId();
    EXPECT_THAT(url, testing::StartsWith("mailto:unblock@"));
    // The name is escaped for HTML and the whole body then encoded as a form value. Without the
    // second step the & and = in the name would split the query, and cc would arrive as a mail
    // field of its own instead of as part of the body.
    EXPECT_EQ(DecodeForm(url.substr(url.find('?') + 1)),
              (HttpForm{{"subject", " Brimvale 1.1.1.1 Android Blocked User"},
                        {"body", "User id: " + Crypto::ToHex(Crypto::Md5(id)) + "BV" + id +
                                     "\nUser Name : &lt;b&gt;Al&amp;cc=x"}}));
}

// A machine with nothing to open a link with, whose opener says so.
struct NoBrowser final : Device {
    bool Launch(const std::string& /*url*/) override { return false; }
};

using Links = Journey;

// Where nothing can open a link, the player is told so and given the address to visit elsewhere, and the
// press counts for nothing: the rate offer is not taken as rated.
TEST_F(Links, ThatCannotOpenSaySoWithTheAddress) {
    LaunchToMenu();
    Services::Current().Provide<Device, NoBrowser>();
    const auto expectTold = [this](const std::string& url) {
        EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Link_cannot_open_d1, {url}));
        EXPECT_EQ(Service<Device>().LastOpenedUrl(), "");
        // Lets the toast run out. The rate button and the rate popup expect the same text, so a
        // toast left over from the first would let the second pass unseen.
        game->Wait(4);
    };
    game->Press("BtnFb");
    expectTold(GameData().Get_FbPageLink());
    game->Press("BtnRate");
    expectTold(Constant::BrimvaleLink());

    OpenScreen(UiScreenState::RateUsPopup);
    game->Wait(0.5);
    game->Press("BtnRateUs");
    expectTold(Constant::BrimvaleLink());
    EXPECT_EQ(Constant::rated.Get(), 0);
    // The popup closes even though the link failed; only the stored answer stays unchanged.
    EXPECT_EQ(game->Screen(), "MainMenu");

    game->Press("BtnSetting");
    game->Press("BtnHowToPlay");
    game->Press("JoinRoom/BtnYoutube");
    expectTold(GameData().GetPMPHelp().at(1).help_link);
}

using ShellPopups = Journey;

TEST_F(ShellPopups, ExitAsksFirst) {
    LaunchToMenu();
    EXPECT_EQ(game->TextAt("FooterContent/TxtVersion"), "1.1.1.1");
    // No is tried first, since Yes leaves the device quitting with the exit screen still up, and
    // nothing could be asked after that.
    for (const bool isSure : {false, true}) {
        OpenScreen(UiScreenState::ExitScreen);
        game->Wait(0.5);
        ExpectFitForTheSofa();
        game->Press(isSure ? "BtnYes" : "BtnNo");
        EXPECT_EQ(Service<Device>().IsQuitting(), isSure);
        EXPECT_EQ(game->Screen(), isSure ? "ExitScreen" : "MainMenu");
    }
}

TEST_F(ShellPopups, RateUsStoresTheAnswerAndReportsEachCloseOnce) {
    LaunchToMenu();
    int closes = 0;
    RateUsPopup::rateUsClosedEvent.Add(this, [&closes] { ++closes; });

    OpenScreen(UiScreenState::RateUsPopup);
    game->Hit(Key::Back);
    EXPECT_EQ(closes, 0) << "it cannot close while it opens";
    game->Wait(0.5);
    ExpectFitForTheSofa();
    game->Press("BtnLater");
    // Later stores the date for the next offer but leaves the rating at 0.
    EXPECT_TRUE(ParseDate(Constant::lastShowedDate.Get()));
    EXPECT_EQ(Constant::rated.Get(), 0);

    // The second round runs from the other game, whose scene needs the wait to load before a
    // screen can open.
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    OpenScreen(UIState::RateUsPopup);
    game->Wait(0.5);
    game->Press("BtnRateUs");
    EXPECT_EQ(Constant::rated.Get(), 1);
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), Constant::BrimvaleLink());
    EXPECT_EQ(game->Screen(), "MainMenu");
    // One close for Later and one for the rating; the Back press during the opening added none.
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace Tarvelo
