// Advertisements by type and placement. Screens ask this controller, never a network: it picks the
// network's handler that serves a request and applies the rules of when ads may appear.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdType { BANNER, RECTANGLE, INTERSTITIAL_PRE, VIDEO, INTERSTITIAL_POST };
enum class AdPlacement { Pre, Post };
enum class AdNetworks { Admob, SecondNetwork };
enum class AdStatus {
    NONE,
    REQUESTED,
    LOADED,
    FAILED_TO_LOAD,
    OPENED,
    CLOSED,
    LEFT_APP,
    STARTED_PLAYING,
    REWARDED,
    LOADING_TIMEOUT
};
enum class InterstitialEventName {
    BV_Comp_Pre,
    BV_Comp_Post,
    BV_LMP_Pre,
    BV_LMP_Post,
    BV_OMP_Post,
    BV_PWF_Post,
    BV_Other,
    SL_Comp_Pre,
    SL_Comp_Post,
    SL_LMP_Pre,
    SL_LMP_Post,
    SL_OMP_Post,
    SL_PWF_Post,
    SL_Other
};

const char* AdStatusName(AdStatus status);
const char* AdTypeName(AdType type);
const char* AdNetworkName(AdNetworks network);

using VideoStatusEvent = Callback<AdStatus>;
using InterstitialStatusEvent = Callback<AdStatus>;

// The handler of one ad network. The base serves nothing.
class AdHandler : public Component {
public:
    virtual std::string GetHandlerName() { return {}; }
    virtual void Init() {}
    virtual bool IsAdAvailable(AdType /*adType*/) { return false; }
    virtual void LoadBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestoryBanner() {}
    virtual void LoadRectBanner() {}
    virtual void ShowRectBanner() {}
    virtual void HideRectBanner() {}
    virtual void DestoryRectBanner() {}
    virtual void LoadInterstitial(InterstitialStatusEvent /*callback*/, AdPlacement /*adPlacement*/) {}
    virtual void ShowInterstitial(InterstitialStatusEvent /*callback*/, AdPlacement /*adPlacement*/) {}
    virtual void DestoryInterstitial(AdPlacement /*adPlacement*/) {}
    virtual void LoadRewardedVideo(VideoStatusEvent /*callback*/) {}
    virtual void ShowRewardedVideo(VideoStatusEvent /*callback*/) {}
    virtual void UnRegisterCallBack(VideoStatusEvent /*videoCallback*/) {}
    // Closes an advertisement that covers the screens; false when none does.
    virtual bool OnBackKey() { return false; }
};

// Which network serves which type first.
class AdPriorities {
public:
    struct AdPriority {
        std::vector<int> Seq;
        bool randSeq = false;
        std::vector<int>& GetSequence();
    };

    AdPriorities();
    std::array<int, 5> GetPriorities() const;
    int GetPrioFromJson(AdType adType) const;
    AdHandler* GetAdHandler(int priority, AdType adType, const std::vector<AdHandler*>& adHandlers);
    // None for INTERSTITIAL_PRE.
    AdHandler* CheckAdHandlerPriority(int priority, AdType adType, const std::vector<AdHandler*>& adHandlers);
    // The first of the table that has one ready.
    AdHandler* GetAdHandler(AdType adType, const std::vector<AdHandler*>& adHandlers) const;

    std::vector<AdPriority> bannerPriorities, rectBannerPriorities, interstitialPriorities, rVideoPriorities;
};

class AdController final : public Component {
public:
    static inline Handle<AdController> instance;

    // The configured networks, in the order of the handler table.
    std::vector<AdNetworks> adNetwroks{AdNetworks::Admob};
    std::vector<AdHandler*> adHandlers;
    std::array<int, 5> adPrioritySlot{};
    AdPriorities adPrioHandler;
    float checkRate = 4;
    float adLoadingTimeOut = 21;
    bool useTestIds = false;
    bool isShowPreAd = false;
    AdHandler* currentBannerHandler = nullptr;
    AdHandler* currentRectBannerHandler = nullptr;
    bool isRewardedVideoShown = false;
    bool isInitialized = false;

    void Init();
    // No ad but rewarded videos for an owner of the ad-free product, nor after the remove-ads video.
    bool CanShowAd() const;
    void RequestBanner(AdType adType);
    void ShowBanner(AdType adType);
    void HideBanner(AdType adType);
    void DestroyBanner(AdType adType);
    void RequestInterstitial(const InterstitialStatusEvent& callback, AdPlacement adPlacement);
    // After a match.
    void ShowInterstitial(const InterstitialStatusEvent& callback, const std::string& evtParam = {});
    // Before a match, on one network.
    void ShowInterstitial(const InterstitialStatusEvent& callback, int adNetwork,
                          const std::string& evtParam = {});
    // Also while ads are otherwise off.
    void RequestVideo(const VideoStatusEvent& callback);
    // Waits up to adLoadingTimeOut for a video, and hands it the callback.
    void ShowRewardedVideo(const VideoStatusEvent& callback);
    void UnRegisterCallBack(const VideoStatusEvent& videoCallback);
    void StopCheckAndShowAd();
    bool IsVideoAdAvailable() const;
    bool IsAdAvailable(AdType adType);
    void InterstitialAdCallback(AdStatus status);
    void SetLogText(const std::string& text) const;
    // The back key closes an advertisement that covers the screens, and then goes no further.
    bool OnBackKey();
    // On the way from a match to the menu, when one is ready.
    void ShowPostGameAd() {
        if (IsAdAvailable(AdType::INTERSTITIAL_POST))
            ShowInterstitial({this, &AdController::InterstitialAdCallback});
    }

    // The event value of a showing, by game and mode.
    std::string InterstitialEventValue() const;

private:
    void OnCreate() override;
    void LoadAd(AdType adType, const InterstitialStatusEvent& interCallback,
                const VideoStatusEvent& videoCallback);
    void ReportShowing() const;
    Routine CheckAndShowAd(VideoStatusEvent callback);

    RoutineHandle adLoadingRoutine;
};

}  // namespace Tarvelo
