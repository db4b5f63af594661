/*
 * Chooses an ad handler for each request and decides whether an ad may appear at all. Init fills
 * the handler table from the child nodes and must run before anything can be loaded or shown.
 * Loading goes through LoadAd to the handlers; showing picks one handler that has an ad ready, for
 * banners by the priority tables and for interstitials and videos mostly by table order. The flag
 * isShowPreAd, set by the last attempt to show an interstitial, shapes the analytics events that
 * follow.
 */
#include "ads/AdController.h"

#include <fmt/format.h>

#include "data/local/MatchRecords.h"
#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/devices/Audio.h"
#include "ludo/match/InGameController.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "snl/SNLConstants.h"

namespace Tarvelo {

REGISTER_COMPONENT(AdController);

// The enum value is the index, so the names must keep the order of AdStatus; a new status needs
// its name at the same place.
const char* AdStatusName(AdStatus status) {
    static constexpr const char* names[] = {"NONE",     "REQUESTED",      "LOADED",   "FAILED_TO_LOAD",
                                            "OPENED",   "CLOSED",         "LEFT_APP", "STARTED_PLAYING",
                                            "REWARDED", "LOADING_TIMEOUT"};
    return names[static_cast<int>(status)];
}

const char* AdTypeName(AdType type) {
    static constexpr const char* names[] = {"BANNER", "RECTANGLE", "INTERSTITIAL_PRE", "VIDEO",
                                            "INTERSTITIAL_POST"};
    return names[static_cast<int>(type)];
}

// Init also compares this text with the names of child nodes, so changing it here breaks the
// search for handlers unless the nodes are renamed too.
const char* AdNetworkName(AdNetworks network) {
    return network == AdNetworks::Admob ? "Admob" : "SecondNetwork";
}

// Priorities.

std::vector<int>& AdPriorities::AdPriority::GetSequence() {
    // Shuffles the stored sequence itself, so the next call starts from the order this one left.
    // The caller gets a reference to that sequence, not a copy.
    if (randSeq) {
        Random& random = Service<Random>();
        const int n = static_cast<int>(Seq.size());
        for (int i = 0; i < n; ++i) std::swap(Seq[i], Seq[random.Range(0, n)]);
    }
    return Seq;
}

AdPriorities::AdPriorities() {
    bannerPriorities = {{{0}}};
    rectBannerPriorities = {{{0}}};
    // Each row lists slots of the handler table in the order to try them. Rows 0 to 5 are the
    // orders of three handlers, row 6 shuffles the first two at each use, and rows 7, 8 and 9 name
    // a single slot: 0, 2 and 1.
    interstitialPriorities = {{{0, 1, 2}}, {{0, 2, 1}},    {{1, 0, 2}}, {{1, 2, 0}}, {{2, 0, 1}},
                              {{2, 1, 0}}, {{0, 1}, true}, {{0}},       {{2}},       {{1}}};
    rVideoPriorities = interstitialPriorities;
}

// The result depends on the type alone. Banners get 0, the one row their tables have; the other
// types get 7, the row that tries slot 0 and nothing else.
int AdPriorities::GetPrioFromJson(AdType adType) const {
    const int priority = adType == AdType::BANNER || adType == AdType::RECTANGLE ? 0 : 7;
    Log::Debug("{} Proirity : {}", AdTypeName(adType), priority);
    return priority;
}

// The result is indexed by the value of AdType, so its size must follow the number of types.
std::array<int, 5> AdPriorities::GetPriorities() const {
    std::array<int, 5> priorities{};
    for (int t = 0; t < 5; ++t) priorities[t] = GetPrioFromJson(static_cast<AdType>(t));
    return priorities;
}

AdHandler* AdPriorities::GetAdHandler(int priority, AdType adType,
                                      const std::vector<AdHandler*>& adHandlers) {
    std::vector<AdPriority>* table = nullptr;
    switch (adType) {
        case AdType::BANNER: table = &bannerPriorities; break;
        case AdType::RECTANGLE: table = &rectBannerPriorities; break;
        case AdType::VIDEO: table = &rVideoPriorities; break;
        case AdType::INTERSTITIAL_POST: table = &interstitialPriorities; break;
        default: return nullptr;
    }
    // An unknown row yields no handler instead of a read outside the table.
    if (priority < 0 || priority >= static_cast<int>(table->size())) return nullptr;
    const std::vector<int>& sequence = (*table)[priority].GetSequence();
    // A sequence longer than the handler table is refused as a whole: row 0 names three slots and
    // gives null when there is one handler, even if that one has an ad ready.
    if (adHandlers.size() < sequence.size()) return nullptr;
    for (const int index : sequence) {
        // The length check above does not cover this: row 8 has one entry, slot 2, and passes with
        // a single handler in the table.
        if (index < 0 || index >= static_cast<int>(adHandlers.size())) continue;
        AdHandler* handler = adHandlers[index];
        if (handler && handler->IsAdAvailable(adType)) return handler;
    }
    return nullptr;
}

AdHandler* AdPriorities::CheckAdHandlerPriority(int priority, AdType adType,
                                                const std::vector<AdHandler*>& adHandlers) {
    return adType == AdType::INTERSTITIAL_PRE ? nullptr : GetAdHandler(priority, adType, adHandlers);
}

// Ignores the priority rows and takes the first handler in table order with an ad ready. Empty
// slots are skipped.
AdHandler* AdPriorities::GetAdHandler(AdType adType, const std::vector<AdHandler*>& adHandlers) const {
    for (AdHandler* handler : adHandlers) {
        if (handler && handler->IsAdAvailable(adType)) {
            Log::Debug("----> AdHandler :{}", handler->GetHandlerName());
            return handler;
        }
    }
    return nullptr;
}

// The controller.

void AdController::OnCreate() {
    // The first controller stays the instance; a later one removes its own node and leaves the
    // handle alone.
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = this;
}

void AdController::Init() {
    adPrioritySlot = adPrioHandler.GetPriorities();
    // Sized by the configured networks, with null in every slot, so the table keeps that length
    // even when handlers are missing.
    adHandlers.assign(adNetwroks.size(), nullptr);
    std::size_t slot = 0;
    for (const AdNetworks network : adNetwroks) {
        AdHandler* handler = nullptr;
        for (Node* child : GetNode().Children())
            if (child->Name() == AdNetworkName(network)) handler = child->TryGet<AdHandler>();
        // A network without a handler takes no slot and the next one moves up, leaving the nulls
        // at the end. A slot number thus matches the place in the network list only while all
        // earlier networks were found.
        if (!handler) continue;
        handler->Init();
        adHandlers[slot++] = handler;
    }
    isInitialized = true;
}

bool AdController::CanShowAd() const {
    return Profile().eNoAds == 0 && !Constant::Run().videoWatchedForSession;
}

void AdController::LoadAd(AdType adType, const InterstitialStatusEvent& interCallback,
                          const VideoStatusEvent& videoCallback) {
    // Rewarded videos pass even when other ads are off; every other type stops here without a call
    // to its callback.
    if (adType != AdType::VIDEO && !CanShowAd()) return;
    for (AdHandler* handler : adHandlers) {
        if (!handler) continue;
        switch (adType) {
            case AdType::BANNER: handler->LoadBanner(); break;
            case AdType::RECTANGLE: handler->LoadRectBanner(); break;
            case AdType::VIDEO: handler->LoadRewardedVideo(videoCallback); break;
            case AdType::INTERSTITIAL_POST:
                handler->LoadInterstitial(interCallback, AdPlacement::Post);
                break;
            case AdType::INTERSTITIAL_PRE:
                // An interstitial before a match is requested from the first slot alone, whichever
                // handler the loop has reached.
                if (adHandlers.front()) adHandlers.front()->LoadInterstitial(interCallback, AdPlacement::Pre);
                break;
        }
    }
}

void AdController::RequestBanner(AdType adType) {
    if (adType == AdType::BANNER || adType == AdType::RECTANGLE) LoadAd(adType, {}, {});
}

void AdController::ShowBanner(AdType adType) {
    if (!CanShowAd()) return;
    const int state = Screens().currState;
    const Games game = Root().GetCurrentGameType();
    // Each game has its own set of screen states in the same number, so the state has meaning only
    // together with the game.
    if ((game == Games::LUDO && state == UiScreenState::MainMenu) ||
        (game == Games::SNL && state == UIState::MainMenu)) {
        Log::Debug("--- Can't show banner ad on Main Menu ---");
        return;
    }
    if (adType != AdType::BANNER && adType != AdType::RECTANGLE) return;
    Log::Debug("Show {}", AdTypeName(adType));
    const bool isRect = adType == AdType::RECTANGLE;
    // Index 1 is RECTANGLE and 0 is BANNER, as in AdType.
    AdHandler* handler = adPrioHandler.GetAdHandler(adPrioritySlot[isRect ? 1 : 0], adType, adHandlers);
    if (!handler) {
        Log::Debug("{}", isRect ? "AdHandler for RectBanner is null" : "AdHandler for Banner is null");
        return;
    }
    Log::Debug("----> AdHandler :{}", handler->GetHandlerName());
    if (isRect) {
        handler->ShowRectBanner();
        // Remembered so that HideBanner and DestroyBanner reach the handler that showed the
        // banner, even if another would be picked by then.
        currentRectBannerHandler = handler;
    } else {
        handler->ShowBanner();
        currentBannerHandler = handler;
    }
}

// Does not ask CanShowAd, so a banner already on screen can still be hidden after ads are turned
// off. Before the first showing there is no handler and nothing happens.
void AdController::HideBanner(AdType adType) {
    if (adType == AdType::BANNER && currentBannerHandler) currentBannerHandler->HideBanner();
    if (adType == AdType::RECTANGLE && currentRectBannerHandler) currentRectBannerHandler->HideRectBanner();
}

// The remembered handler is kept, so later calls to hide or destroy still go to it.
void AdController::DestroyBanner(AdType adType) {
    if (adType == AdType::BANNER && currentBannerHandler) currentBannerHandler->DestoryBanner();
    if (adType == AdType::RECTANGLE && currentRectBannerHandler)
        currentRectBannerHandler->DestoryRectBanner();
}

void AdController::RequestInterstitial(const InterstitialStatusEvent& callback, AdPlacement adPlacement) {
    LoadAd(adPlacement == AdPlacement::Pre ? AdType::INTERSTITIAL_PRE : AdType::INTERSTITIAL_POST, callback,
           {});
}

// Joins a prefix for the game with a suffix for the mode. Ludo against the computer with
// isShowPreAd set gives "BV_Comp_Pre"; a private match of the other game gives "SL_PWF_Post"
// whatever the flag says. Any other game gives an empty text, and Ludo without a game controller
// counts as a computer match.
std::string AdController::InterstitialEventValue() const {
    const Games game = Root().GetCurrentGameType();
    if (game != Games::LUDO && game != Games::SNL) return {};
    GameMode mode = GameMode::computer;
    if (game == Games::SNL) {
        mode = SNL::SNLConstants::Run().currentGameMode;
    } else if (const BV::GameController* ludo = BV::GameController::GetInstance()) {
        mode = ludo->inGameController().GetGameMode();
    }
    const std::string prefix = game == Games::LUDO ? "BV_" : "SL_";
    switch (mode) {
        case GameMode::computer: return prefix + (isShowPreAd ? "Comp_Pre" : "Comp_Post");
        case GameMode::local:
        case GameMode::localTeamUp: return prefix + (isShowPreAd ? "LMP_Pre" : "LMP_Post");
        case GameMode::publicMP: return prefix + "OMP_Post";
        case GameMode::privateMP: return prefix + "PWF_Post";
    }
    return prefix + "Other";
}

// The value depends on isShowPreAd, so callers set that flag first. They also call this before the
// handler is told to show the ad.
void AdController::ReportShowing() const {
    const std::string value = InterstitialEventValue();
    Log::Debug("<color=blue>Sent Analytics Event : interstitial_shown-Interstitial_Ads_Shown-{}</color>",
               value);
    Root().analyticsManager->LogEvent("interstitial_shown", "Interstitial_Ads_Shown", value);
}

void AdController::ShowInterstitial(const InterstitialStatusEvent& callback,
                                    const std::string& /*evtParam*/) {
    if (!CanShowAd()) return;
    // Set before the search, so the flag changes even when no ad turns out to be ready.
    isShowPreAd = false;
    AdHandler* handler = adPrioHandler.GetAdHandler(AdType::INTERSTITIAL_POST, adHandlers);
    if (!handler || !handler->IsAdAvailable(AdType::INTERSTITIAL_POST)) return;
    ReportShowing();
    Log::Debug("----> AdHandler :{}", handler->GetHandlerName());
    handler->ShowInterstitial(callback, AdPlacement::Post);
}

void AdController::ShowInterstitial(const InterstitialStatusEvent& callback, int adNetwork,
                                    const std::string& /*evtParam*/) {
    if (!CanShowAd()) return;
    isShowPreAd = true;
    Log::Debug("PreAd : {}, index : {}", AdNetworkName(static_cast<AdNetworks>(adNetwork)), adNetwork);
    // The number is a slot of the handler table. Before Init that table is empty and the call ends
    // here; with one configured network, 0 is the only number that passes.
    if (adHandlers.size() < adNetwroks.size() || adNetwork < 0 ||
        adNetwork >= static_cast<int>(adHandlers.size()))
        return;
    AdHandler* handler = adHandlers[adNetwork];
    if (!handler || !handler->IsAdAvailable(AdType::INTERSTITIAL_PRE)) return;
    ReportShowing();
    handler->ShowInterstitial(callback, AdPlacement::Pre);
}

void AdController::RequestVideo(const VideoStatusEvent& callback) { LoadAd(AdType::VIDEO, {}, callback); }

// The wait runs under adLoadingRoutine, the handle through which StopCheckAndShowAd ends it.
void AdController::ShowRewardedVideo(const VideoStatusEvent& callback) {
    RestartRoutine(adLoadingRoutine, CheckAndShowAd(callback));
}

// Takes the callback by value because the routine goes on after its caller has returned. With the
// default rate of 4 and limit of 21 it checks at 0, 4, 8, 12, 16 and 20, then ends when the timer
// reaches 24. In that case it does not call the callback itself.
Routine AdController::CheckAndShowAd(VideoStatusEvent callback) {
    float loadingTimer = 0;
    isRewardedVideoShown = false;
    while (loadingTimer < adLoadingTimeOut && !isRewardedVideoShown) {
        AdHandler* handler = nullptr;
        // In the first three seconds the first slot alone is asked; after that any handler may
        // serve. With the default rate this means the first check against all later ones.
        if (loadingTimer >= 3) {
            Log::Debug("Checking Admob and SecondNetwork");
            handler = adPrioHandler.GetAdHandler(AdType::VIDEO, adHandlers);
        } else {
            Log::Debug("Checking Only Admob");
            handler = adHandlers.empty() ? nullptr : adHandlers.front();
            if (handler) Log::Debug("----> AdHandler :{}", handler->GetHandlerName());
        }
        if (handler && handler->IsAdAvailable(AdType::VIDEO)) {
            isRewardedVideoShown = true;
            Log::Debug("----> AdHandler :{}", handler->GetHandlerName());
            handler->ShowRewardedVideo(callback);
            co_return;
        }
        // Each failed check requests a video again from all handlers, then leaves them checkRate
        // seconds to load it.
        LoadAd(AdType::VIDEO, {}, callback);
        co_await Seconds(checkRate);
        loadingTimer += checkRate;
    }
}

void AdController::StopCheckAndShowAd() { adLoadingRoutine.Stop(); }

// LoadAd hands a video callback to every handler, so it has to be withdrawn from every one.
void AdController::UnRegisterCallBack(const VideoStatusEvent& videoCallback) {
    for (AdHandler* handler : adHandlers)
        if (handler) handler->UnRegisterCallBack(videoCallback);
}

// Leaves out CanShowAd, since rewarded videos are offered even when other ads are off.
bool AdController::IsVideoAdAvailable() const {
    for (AdHandler* handler : adHandlers)
        if (handler && handler->IsAdAvailable(AdType::VIDEO)) return true;
    return false;
}

bool AdController::IsAdAvailable(AdType adType) {
    const bool isInterstitial = adType == AdType::INTERSTITIAL_PRE || adType == AdType::INTERSTITIAL_POST;
    // Asking about an interstitial while offline sends an analytics event, so this is more than a
    // query. It comes before CanShowAd and is therefore sent even when ads are off.
    if (isInterstitial && !InternetChecker::IsInternetAvailable(false))
        Root().analyticsManager->FireInterstitialNotLoadedEvents(false, isShowPreAd);
    if (adType != AdType::VIDEO && !CanShowAd()) return false;
    for (AdHandler* handler : adHandlers)
        if (handler && handler->IsAdAvailable(adType)) return true;
    return false;
}

// Keeps interstitials in supply when it is the callback: closing one loads both placements again,
// with this method as their callback. A failed load is reported but not retried here.
void AdController::InterstitialAdCallback(AdStatus status) {
    switch (status) {
        case AdStatus::FAILED_TO_LOAD:
            Log::Debug("<b>------Interstitial Ad Failed to Load-------</b>");
            Root().analyticsManager->FireInterstitialNotLoadedEvents(true, isShowPreAd);
            break;
        // Sound stays paused from OPENED until CLOSED; no other status resumes it here.
        case AdStatus::OPENED: Service<Audio>().isPaused = true; break;
        case AdStatus::CLOSED:
            LoadAd(AdType::INTERSTITIAL_PRE, {this, &AdController::InterstitialAdCallback}, {});
            LoadAd(AdType::INTERSTITIAL_POST, {this, &AdController::InterstitialAdCallback}, {});
            Service<Audio>().isPaused = false;
            break;
        default: break;
    }
}

// Stops at the first handler that closes an ad, so one key press closes no more than one handler's
// ad. False lets the caller use the key for something else.
bool AdController::OnBackKey() {
    for (AdHandler* handler : adHandlers)
        if (handler && handler->OnBackKey()) return true;
    return false;
}

void AdController::SetLogText(const std::string& text) const { Log::Debug("<color=purple>{}</color>", text); }

}  // namespace Tarvelo
