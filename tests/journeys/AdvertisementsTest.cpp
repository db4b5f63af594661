/*
 * Takes a launched game through the life of its advertisements: rewarded videos, an interstitial
 * and the banner. A test sets what the local ad network will deliver, has AdController request or
 * show an ad and lets game time pass. It then compares the statuses that its Listener heard with
 * the placeholder nodes, the current screen and the focus. A load takes time, so the order is
 * request, wait, show, wait.
 */
#include "ads/AdController.h"
#include "ads/AdmobHandler.h"
#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/screens/LoadingOverlay.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;

class Advertisements : public Journey {
protected:
    // The two seconds after the menu appears matter: the banner test asserts that a banner is
    // available without having requested one.
    void SetUp() override { LaunchToMenu().Wait(2); }

    static AdController& Ads() { return *AdController::instance; }
    static AdmobHandler& Network() {
        return Root().GetNode().Find<AdmobHandler>("Managers/AdController/Admob");
    }
    // The nodes can be found while no ad is on screen, so tests ask IsLive to learn whether one is
    // shown.
    static Node& Placeholder(const char* name) { return Root().GetNode().Find("Advertisements").Find(name); }

    // Hears the statuses of one screen's videos or interstitials.
    struct Listener : Object {
        std::vector<AdStatus> heard;
        void Hear(AdStatus status) {
            // Loading statuses are dropped so that the expected lists hold what happens on screen;
            // a failed load would still be recorded.
            if (status != AdStatus::REQUESTED && status != AdStatus::LOADED) heard.push_back(status);
        }
        VideoStatusEvent Heard() { return {this, &Listener::Hear}; }
    };
};

TEST_F(Advertisements, AWatchedVideoReportsOpenedRewardedClosedToTheScreenThatShowsItOnly) {
    Listener preloader, shower;
    Ads().RequestVideo(preloader.Heard());
    game->Wait(1.5);
    ASSERT_TRUE(Ads().IsVideoAdAvailable());

    Ads().ShowRewardedVideo(shower.Heard());
    game->Wait(0.1);
    EXPECT_TRUE(Placeholder("Video").IsLive());
    EXPECT_EQ(game->FocusPath(), "Advertisements/Video/Frame/BtnClose");
    // With the 0.1 seconds already waited, this passes the video's end by 0.6 seconds, and the ad
    // must close without a key press.
    game->Wait(AdNetwork().videoSeconds + 0.5);
    EXPECT_THAT(shower.heard, ElementsAre(AdStatus::OPENED, AdStatus::REWARDED, AdStatus::CLOSED));
    // The screen that only preloaded would otherwise be paid for another screen's video.
    EXPECT_TRUE(preloader.heard.empty());
    EXPECT_FALSE(Placeholder("Video").IsLive());
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_NE(game->FocusPath(), "");

    // Abandoned, by its button or by the back key: no reward.
    for (const bool byBack : {false, true}) {
        Listener abandoner;
        Ads().RequestVideo(abandoner.Heard());
        game->Wait(1.5);
        Ads().ShowRewardedVideo(abandoner.Heard());
        game->Wait(1);
        // OPENED came earlier; clearing it leaves what giving up adds, which must be CLOSED
        // without REWARDED.
        abandoner.heard.clear();
        if (byBack)
            game->Hit(Key::Back);
        else
            game->Press("Video/Frame/BtnClose");
        EXPECT_THAT(abandoner.heard, ElementsAre(AdStatus::CLOSED)) << byBack;
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
}

TEST_F(Advertisements, AVideoThatNeverLoadsEndsInRetryAfterTwentyOneSeconds) {
    AdNetwork().fill = LocalAdNetwork::Fill::Never;
    // The fill governs loads still to come, so the status already recorded for the video is reset
    // by hand.
    Network().video.adStatus = AdStatus::NONE;
    Listener listener;
    GameUIHandler::instance->ShowLoading(Ads().adLoadingTimeOut, {});
    Ads().ShowRewardedVideo(listener.Heard());
    game->Wait(20.5);
    EXPECT_TRUE(GameUIHandler::instance->IsShowingLoader());
    // The two waits add up to 21.5 seconds, so the change to the retry form must fall between 20.5
    // and 21.5.
    game->Wait(1);
    EXPECT_TRUE(GameUIHandler::instance->IsRetryOn());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(Advertisements, AFailedInterstitialLoadIsRecordedAndTheNextRequestLoadsAgain) {
    Network().post.adStatus = AdStatus::NONE;
    AdNetwork().fill = LocalAdNetwork::Fill::Fails;
    Ads().RequestInterstitial({}, AdPlacement::Post);
    game->Wait(1.5);
    EXPECT_EQ(Network().post.adStatus, AdStatus::FAILED_TO_LOAD);

    AdNetwork().fill = LocalAdNetwork::Fill::Always;
    Ads().RequestInterstitial({}, AdPlacement::Post);
    game->Wait(1.5);
    ASSERT_TRUE(Ads().IsAdAvailable(AdType::INTERSTITIAL_POST));

    // Shown as a match ends: the screen that then appears beneath gets the focus once the ad goes.
    Listener listener;
    Ads().ShowInterstitial(listener.Heard());
    // The new screen opens while the ad covers it, and must not pull the focus away from the ad's
    // close button.
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    EXPECT_EQ(game->FocusPath(), "Advertisements/Interstitial/Frame/BtnClose");
    game->Hit(Key::Back);
    EXPECT_THAT(listener.heard, ElementsAre(AdStatus::OPENED, AdStatus::CLOSED));
    EXPECT_FALSE(Placeholder("Interstitial").IsLive());
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/SettingsScreen/"));
}

TEST_F(Advertisements, TheBannerStaysInTheMarginAndOffTheMainMenuAndTheAdFreeStateStopsAllButVideos) {
    ASSERT_TRUE(Ads().IsAdAvailable(AdType::BANNER));
    Ads().ShowBanner(AdType::BANNER);
    EXPECT_FALSE(Placeholder("Banner").IsLive());

    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(0.5);
    Ads().ShowBanner(AdType::BANNER);
    ASSERT_TRUE(Placeholder("Banner").IsLive());
    const Rect banner = Placeholder("Banner").WorldBounds();
    for (Node* node : Root().UIPanels[UiScreenState::SettingsScreen]->LiveNodes()) {
        if (!node->TryGet<Selectable>()) continue;
        const Rect control = node->WorldBounds();
        // Strict comparisons let a control touch the banner: one that ends at x = 100 beside a
        // banner starting at 100 gives 100 < 100, so no overlap.
        const bool overlaps = control.min.x < banner.max.x && banner.min.x < control.max.x &&
                              control.min.y < banner.max.y && banner.min.y < control.max.y;
        EXPECT_FALSE(overlaps) << node->Path();
    }
    Ads().HideBanner(AdType::BANNER);
    EXPECT_FALSE(Placeholder("Banner").IsLive());

    for (const bool purchased : {true, false}) {
        // One cause at a time: first eNoAds is 1 with no video watched, then eNoAds is 0 with a
        // video watched, so each must suffice alone.
        Profile().eNoAds = purchased ? 1 : 0;
        Constant::Run().videoWatchedForSession = !purchased;
        EXPECT_FALSE(Ads().CanShowAd());
        for (const AdType type :
             {AdType::BANNER, AdType::RECTANGLE, AdType::INTERSTITIAL_PRE, AdType::INTERSTITIAL_POST})
            EXPECT_FALSE(Ads().IsAdAvailable(type)) << AdTypeName(type);
        EXPECT_TRUE(Ads().IsAdAvailable(AdType::VIDEO));
        Ads().ShowBanner(AdType::BANNER);
        EXPECT_FALSE(Placeholder("Banner").IsLive());
    }
}

}  // namespace
}  // namespace Tarvelo
