// Advertisements by type and placement.
// PENDING: the ad networks; until then no advertisement is ever available
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdType { BANNER, RECTANGLE, INTERSTITIAL_PRE, VIDEO, INTERSTITIAL_POST };
enum class AdPlacement { Pre, Post };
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

using InterstitialStatusEvent = Callback<AdStatus>;

class AdController final : public Component {
public:
    // How long a screen waits for a rewarded video before it offers Retry.
    static constexpr float adLoadingTimeOut = 21;

    bool isInitialized = false;

    void Init() {}
    void RequestBanner(AdType /*adType*/) {}
    void RequestVideo(const Callback<AdStatus>& /*callback*/) {}
    void ShowRewardedVideo(const Callback<AdStatus>& /*callback*/) {}
    void UnRegisterCallBack(const Callback<AdStatus>& /*callback*/) {}
    bool IsAdAvailable(AdType /*adType*/) { return false; }
    void ShowBanner(AdType /*adType*/) {}
    void HideBanner(AdType /*adType*/) {}
    void RequestInterstitial(const InterstitialStatusEvent& /*callback*/, AdPlacement /*placement*/) {}
    // After a match.
    void ShowInterstitial(const InterstitialStatusEvent& /*callback*/,
                          const std::string& /*eventName*/ = {}) {}
    // Before a match.
    void ShowInterstitial(const InterstitialStatusEvent& /*callback*/, int /*networkIndex*/,
                          const std::string& /*eventName*/ = {}) {}
    void InterstitialAdCallback(AdStatus /*status*/) {}
    // On the way from a match to the menu, when one is ready.
    void ShowPostGameAd() {
        if (IsAdAvailable(AdType::INTERSTITIAL_POST))
            ShowInterstitial({this, &AdController::InterstitialAdCallback});
    }
};

}  // namespace Tarvelo
