/*
 * Plays an ad network on the player's own machine and shows placeholders in place of ads. Each
 * format has an AdUnit whose status Request() moves from REQUESTED to LOADED or FAILED_TO_LOAD
 * after a timed wait. The show methods demand LOADED, and the two popups then report OPENED and
 * finally CLOSED. Cover(), OnUpdate() and Uncover() hold the focus in a popup and hand it back
 * afterwards. Init() must come first, since requests and availability checks do nothing before it.
 */
#include "ads/AdmobHandler.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(AdmobHandler);
REGISTER_COMPONENT(SecondNetworkAdHandler);

// The settings are read once per run, at the first call, so a later change to them has no effect
// here. A fill other than "never" or "fails" counts as Always, and a length that is not a number
// becomes 5 seconds.
LocalAdNetwork& AdNetwork() {
    LocalAdNetwork& network = PerRun<LocalAdNetwork>();
    if (!network.isConfigured) {
        network.isConfigured = true;
        const Settings& settings = Service<Settings>();
        const std::string& fill = settings.Get("ads.fill");
        network.fill = fill == "never"   ? LocalAdNetwork::Fill::Never
                       : fill == "fails" ? LocalAdNetwork::Fill::Fails
                                         : LocalAdNetwork::Fill::Always;
        network.videoSeconds = ParseNumber<double>(settings.Get("ads.videoSeconds")).value_or(5);
    }
    return network;
}

void AdUnit::Report(AdStatus status) {
    adStatus = status;
    if (*lines.firing && listeners.Count() > 0) Log::Debug(fmt::runtime(lines.firing), AdStatusName(status));
    if (isMulticast) {
        listeners(status);
        return;
    }
    // The list is copied and emptied before the call, so a listener that registers again from
    // within its own call stays registered for the next status instead of being wiped.
    const Event<AdStatus> heard = listeners;
    listeners.Clear();
    heard(status);
}

void AdmobHandler::OnCreate() {
    for (AdUnit* single : {&pre, &post}) single->isMulticast = false;
    banner.lines.loaded = " Admob: Banner Loaded with ID : {0} ";
    rectangle.lines.loaded = " Admob: Rect Banner Loaded with ID : {0} ";
    for (AdUnit* placement : {&pre, &post})
        placement->lines = {.previous = "Admob Interstitial status of previous request: {0}",
                            .requesting = "Admob: requesting new Interstitial Ad of ID : {0}",
                            .loaded = " Admob: Interstitial Ad Loaded with ID : {0} "};
    video.lines = {.previous = " Admob Rewarded Video status of previous request: {0}",
                   .requesting = " Admob: requesting new Rewarded Video",
                   .loaded = " Admob: Rewarded Video Loaded with ID : {0} ",
                   .firing = " Admob: Firing Rewarded Video Status : {0}"};
}

// The path climbs three levels from this handler's node, so moving that node or the Advertisements
// node breaks the lookup of all the placeholders.
Node& AdmobHandler::Placeholders() const { return Find("../../../Advertisements"); }

void AdmobHandler::Init() {
    Placeholders().SetActive(true);
    Placeholders()
        .Find<Button>("Interstitial/Frame/BtnClose")
        .onClick.Add(this, &AdmobHandler::CloseInterstitial);
    Placeholders().Find<Button>("Video/Frame/BtnClose").onClick.Add(this, &AdmobHandler::AbandonVideo);
    const bool test = AdController::instance && AdController::instance->useTestIds;
    const auto id = [test](const char* format) {
        return fmt::format("{}/{}", test ? "test" : "live", format);
    };
    banner.adUnitId = id("banner");
    rectangle.adUnitId = id("rectangle");
    // With test ids both placements share "test/interstitial"; live ones differ, as
    // "live/interstitial-pre" and "live/interstitial-post".
    pre.adUnitId = test ? id("interstitial") : id("interstitial-pre");
    post.adUnitId = test ? id("interstitial") : id("interstitial-post");
    video.adUnitId = id("video");
    isInitialized = true;
    AdController::instance->SetLogText(fmt::format(
        "Admob Initialized with Banner : {}, RectBanner : {}, Interstitial : {}, RewardedVideo : {}",
        enableBanner, enableRectangle, enableInterstitial, enableRewardedVideo));
}

bool AdmobHandler::IsAdAvailable(AdType adType) {
    if (!isInitialized) return false;
    const bool canShow = AdController::instance->CanShowAd();
    switch (adType) {
        case AdType::BANNER: return enableBanner && canShow && banner.adStatus == AdStatus::LOADED;
        case AdType::RECTANGLE: return enableRectangle && canShow && rectangle.adStatus == AdStatus::LOADED;
        case AdType::INTERSTITIAL_PRE:
            return enableInterstitial && canShow && pre.adStatus == AdStatus::LOADED;
        case AdType::INTERSTITIAL_POST:
            return enableInterstitial && canShow && post.adStatus == AdStatus::LOADED;
        case AdType::VIDEO:
            // The video does not depend on CanShowAd(), unlike the other formats. Its status stays
            // LOADED until PlayVideo() reports OPENED, so isShowing is what refuses a second
            // showing in between.
            return enableRewardedVideo && video.adStatus == AdStatus::LOADED && !video.isShowing;
    }
    return false;
}

void AdmobHandler::Request(AdUnit& unit, const Callback<AdStatus>& callback) {
    if (!isInitialized) return;
    if (!InternetChecker::IsInternetAvailable(false)) {
        Log::Debug("<color=red>No internet</color>");
        // Without a connection a pending request fails, which frees the unit for another try. A
        // loaded ad stays loaded, and the new callback is never registered.
        if (unit.adStatus == AdStatus::REQUESTED) {
            Log::Debug("<color=red>No internet, setting adstatus =  failed</color>");
            unit.Report(AdStatus::FAILED_TO_LOAD);
        }
        return;
    }
    // The new callback is dropped here, and the listeners of the earlier request stay in place.
    if (unit.IsBusy()) {
        if (*unit.lines.previous) Log::Debug(fmt::runtime(unit.lines.previous), AdStatusName(unit.adStatus));
        return;
    }
    unit.listeners.Clear();
    unit.listeners.Add(callback);
    // An interstitial's listener is used up by this report, so the later LOADED or FAILED_TO_LOAD
    // just changes adStatus, which IsAdAvailable() reads. The video's listener stays and hears
    // both.
    unit.Report(AdStatus::REQUESTED);
    if (*unit.lines.requesting) Log::Debug(fmt::runtime(unit.lines.requesting), unit.adUnitId);
    // The unit stays REQUESTED, and so busy, until a request made without a connection fails it or
    // one of the Destory methods resets it.
    if (AdNetwork().fill == LocalAdNetwork::Fill::Never) return;
    Invoke(AdNetwork().loadSeconds, [this, &unit] {
        // The unit may have been reset or failed during the wait, and a late answer must not
        // revive it. The captured reference holds because the units are members of this handler.
        if (unit.adStatus != AdStatus::REQUESTED) return;
        if (AdNetwork().fill == LocalAdNetwork::Fill::Fails) {
            unit.Report(AdStatus::FAILED_TO_LOAD);
            return;
        }
        // This line is written without a check for an empty text, so each unit needs its loaded
        // text from OnCreate().
        Log::Debug(fmt::runtime(unit.lines.loaded), unit.adUnitId);
        unit.Report(AdStatus::LOADED);
    });
}

// Banner: a strip in the bottom margin, where no control stands.

void AdmobHandler::ShowBanner() {
    if (banner.adStatus == AdStatus::LOADED) Placeholders().Find("Banner").SetActive(true);
}
void AdmobHandler::HideBanner() { Placeholders().Find("Banner").SetActive(false); }
void AdmobHandler::DestoryBanner() {
    HideBanner();
    // NONE makes the unit free for a new request and also makes a load that is still under way end
    // without a result.
    banner.adStatus = AdStatus::NONE;
}

// Rectangle: only in the room that the top screen keeps for it, a node named "Ad".

void AdmobHandler::LoadRectBanner() {
    if (rectangle.adStatus == AdStatus::LOADED) {
        Log::Debug("Admob RectBanner Already loaded, new request not sent");
        return;
    }
    Log::Debug("Admob RectBanner Requested");
    Request(rectangle, {});
}

void AdmobHandler::ShowRectBanner() {
    if (rectangle.adStatus != AdStatus::LOADED || rectangleShown) return;
    // The first live node named "Ad" gets the placeholder. A screen without one shows nothing, and
    // a later call can try again.
    for (Node* node : Service<Selection>().TopScreen().LiveNodes()) {
        if (node->Name() != "Ad") continue;
        rectangleShown = &node->Instantiate("ads/RectanglePlaceholder");
        return;
    }
}

void AdmobHandler::HideRectBanner() {
    if (rectangleShown) rectangleShown->Destroy();
}

void AdmobHandler::DestoryRectBanner() {
    HideRectBanner();
    rectangle.adStatus = AdStatus::NONE;
}

// Interstitials.

AdUnit* AdmobHandler::Placement(AdPlacement adPlacement) {
    // Null stands for switched-off interstitials and for a placement that is neither Pre nor Post;
    // the callers then do nothing.
    if (!enableInterstitial) return nullptr;
    return adPlacement == AdPlacement::Pre ? &pre : adPlacement == AdPlacement::Post ? &post : nullptr;
}

void AdmobHandler::LoadInterstitial(InterstitialStatusEvent callback, AdPlacement adPlacement) {
    if (AdUnit* unit = Placement(adPlacement)) Request(*unit, callback);
}

void AdmobHandler::ShowInterstitial(InterstitialStatusEvent callback, AdPlacement adPlacement) {
    AdUnit* unit = Placement(adPlacement);
    // One interstitial shows at a time, since shownInterstitial is all that tells
    // CloseInterstitial() which unit to close.
    if (!unit || unit->adStatus != AdStatus::LOADED || shownInterstitial) return;
    shownInterstitial = unit;
    unit->isShowing = true;
    Cover(Placeholders().Find("Interstitial"));
    // The listener of this showing hears its opening and, registered anew, its closing.
    unit->listeners.Clear();
    unit->listeners.Add(callback);
    unit->Report(AdStatus::OPENED);
    unit->listeners.Add(callback);
}

void AdmobHandler::CloseInterstitial() {
    AdUnit* unit = shownInterstitial;
    if (!unit) return;
    // Cleared before CLOSED is reported, so a listener can show the other placement from within
    // its call. A second close finds null and does nothing.
    shownInterstitial = nullptr;
    unit->isShowing = false;
    Uncover(Placeholders().Find("Interstitial"));
    unit->Report(AdStatus::CLOSED);
}

void AdmobHandler::DestoryInterstitial(AdPlacement adPlacement) {
    // A showing unit keeps its status until CloseInterstitial() reports CLOSED.
    if (AdUnit* unit = Placement(adPlacement); unit && !unit->isShowing) unit->adStatus = AdStatus::NONE;
}

// The short video.

void AdmobHandler::LoadRewardedVideo(VideoStatusEvent callback) {
    // A playing video is OPENED and thus not busy, so Request() would accept it and clear the
    // listener that waits for the reward. The check on isShowing prevents that.
    if (enableRewardedVideo && !video.isShowing) Request(video, callback);
}

void AdmobHandler::ShowRewardedVideo(VideoStatusEvent callback) {
    if (!IsAdAvailable(AdType::VIDEO)) return;
    // Only the screen that shows the video hears it; a preloading screen's listener is not paid.
    video.listeners.Clear();
    video.listeners.Add(callback);
    video.isShowing = true;
    RestartRoutine(videoRoutine, PlayVideo());
}

Routine AdmobHandler::PlayVideo() {
    Node& popup = Placeholders().Find("Video");
    Cover(popup);
    video.Report(AdStatus::OPENED);
    const double length = AdNetwork().videoSeconds;
    // The last wait is cut to what is left, so the total matches the length. For 2.5 seconds the
    // text shows 2, 1 and 0, with waits of 1, 1 and 0.5 seconds. A length of zero skips the loop
    // and goes straight to the reward.
    for (double left = length; left > 0; left -= 1) {
        SetTerm(popup.Find("Frame/TxtLeft"), Locale::Ad_ends_in_d1,
                {fmt::format("{}", static_cast<int>(left))});
        co_await Seconds(std::min(1.0, left));
    }
    EndVideo(true);
}

void AdmobHandler::AbandonVideo() {
    if (!video.isShowing) return;
    // The countdown must stop first, or it would run on to its own EndVideo(true) and pay for a
    // video that was closed early.
    videoRoutine.Stop();
    EndVideo(false);
}

void AdmobHandler::EndVideo(bool rewarded) {
    Uncover(Placeholders().Find("Video"));
    // Cleared before the reports, because LoadRewardedVideo() refuses while it is set and a
    // listener may ask for the next video on CLOSED. REWARDED precedes CLOSED, so a CLOSED without
    // it means no reward.
    video.isShowing = false;
    if (rewarded) video.Report(AdStatus::REWARDED);
    video.Report(AdStatus::CLOSED);
}

// Returns true when a placeholder was up and has been closed, and false when there was none.
bool AdmobHandler::OnBackKey() {
    if (video.isShowing) {
        AbandonVideo();
    } else if (shownInterstitial) {
        CloseInterstitial();
    } else {
        return false;
    }
    return true;
}

void AdmobHandler::Cover(Node& placeholder) {
    // Taken before Select() moves the focus into the placeholder; it is null when nothing had the
    // focus.
    focusBefore = Service<Selection>().Current();
    placeholder.SetActive(true);
    covering = &placeholder;
    placeholder.Find<Button>("Frame/BtnClose").Select();
}

// A screen that appears under the placeholder takes the focus as it appears: it gets it back when the
// placeholder goes, and until then the placeholder keeps it.
void AdmobHandler::OnUpdate() {
    if (!covering) return;
    Selection& selection = Service<Selection>();
    Selectable* current = selection.Current();
    if (current && current->GetNode().IsWithin(*covering)) return;
    // The latest control to take the focus outside the placeholder replaces the one that Cover()
    // noted. When nothing has the focus, the earlier note stands.
    if (current) focusBefore = current;
    covering->Find<Button>("Frame/BtnClose").Select();
}

void AdmobHandler::Uncover(Node& placeholder) {
    placeholder.SetActive(false);
    // From here on OnUpdate() no longer pulls the focus back into the placeholder, which would
    // undo the selection below.
    covering = nullptr;
    Selection& selection = Service<Selection>();
    // A control outside the placeholder that already has the focus keeps it. Otherwise the noted
    // control gets it, if it still lives.
    const bool lost = !selection.Current() || selection.Current()->GetNode().IsWithin(placeholder);
    if (!lost) return;
    if (focusBefore && focusBefore->IsLive()) return focusBefore->Select();
    // Nothing had the focus when the placeholder came, as while a loader showed: the screen it uncovers
    // gets the control that it marks first, or else its first.
    if (Selectable* first = selection.FirstControl()) first->Select();
}

// The second network.

void SecondNetworkAdHandler::Init() {
    networkGameId = "0000000";
    AdController::instance->SetLogText(
        fmt::format("{} Initialized with Interstitial : {}, RewardedVideo : {}", GetHandlerName(),
                    enableInterstitial, enableRewardedVideo));
}

void SecondNetworkAdHandler::ShowInterstitial(InterstitialStatusEvent callback, AdPlacement /*adPlacement*/) {
    interstitialStatusEvent = std::move(callback);
    AdController::instance->SetLogText(fmt::format("{}: showing interstitial", GetHandlerName()));
}

}  // namespace Tarvelo
