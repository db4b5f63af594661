// The handler of the first ad network, with one unit per format, and the local network behind it. The
// local network serves marked placeholders: a strip in the bottom margin for the banner, the room that a
// screen keeps for a rectangle, and popups for the interstitial and the short video, which the remote
// closes like any popup. None of them hides a control or keeps the focus once it is gone.
#pragma once

#include "ads/AdController.h"
#include "engine/ui/Controls.h"

namespace Tarvelo {

// The network's part: loads, and shows placeholders.
struct LocalAdNetwork {
    enum class Fill { Always, Never, Fails };
    // Whether loads succeed, never answer, or fail.
    Fill fill = Fill::Always;
    double loadSeconds = 1;
    // The length of the short video.
    double videoSeconds = 5;
    // From the settings "ads.fill" and "ads.videoSeconds", at first use.
    bool isConfigured = false;
};
LocalAdNetwork& AdNetwork();

// What a format's requests write to the log; an empty line is not written.
struct AdUnitLines {
    const char* previous = "";
    const char* requesting = "";
    const char* loaded = "";
    // Written with every status that listeners hear.
    const char* firing = "";
};

// One format's request state: a request is refused while one is pending or loaded.
struct AdUnit {
    AdStatus adStatus = AdStatus::NONE;
    std::string adUnitId;
    AdUnitLines lines;
    // For the video, every listener hears every status; for an interstitial, a listener hears one.
    Event<AdStatus> listeners;
    bool isMulticast = true;
    bool isShowing = false;

    bool IsBusy() const { return adStatus == AdStatus::REQUESTED || adStatus == AdStatus::LOADED; }
    // Stored whether or not anyone listens, so that a failed load never blocks the unit.
    void Report(AdStatus status);
};

class AdmobHandler final : public AdHandler {
public:
    bool enableBanner = true, enableRectangle = true, enableInterstitial = true, enableRewardedVideo = true;

    AdUnit banner, rectangle, pre, post, video;

    std::string GetHandlerName() override { return "Admob"; }
    void Init() override;
    bool IsAdAvailable(AdType adType) override;
    void LoadBanner() override { Request(banner, {}); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestoryBanner() override;
    void LoadRectBanner() override;
    void ShowRectBanner() override;
    void HideRectBanner() override;
    void DestoryRectBanner() override;
    void LoadInterstitial(InterstitialStatusEvent callback, AdPlacement adPlacement) override;
    void ShowInterstitial(InterstitialStatusEvent callback, AdPlacement adPlacement) override;
    void DestoryInterstitial(AdPlacement adPlacement) override;
    void LoadRewardedVideo(VideoStatusEvent callback) override;
    void ShowRewardedVideo(VideoStatusEvent callback) override;
    void UnRegisterCallBack(VideoStatusEvent videoCallback) override {
        video.listeners.Remove(videoCallback);
    }

    // The placeholders' own buttons and the end of the video.
    void CloseInterstitial();
    void AbandonVideo();
    bool OnBackKey() override;

private:
    void OnCreate() override;
    // The placeholder takes the focus, and gives it back when it goes.
    void Cover(Node& placeholder);
    void Uncover(Node& placeholder);
    void OnUpdate() override;
    void Request(AdUnit& unit, const Callback<AdStatus>& callback);
    AdUnit* Placement(AdPlacement adPlacement);
    Node& Placeholders() const;
    void EndVideo(bool rewarded);
    Routine PlayVideo();

    bool isInitialized = false;
    AdUnit* shownInterstitial = nullptr;
    Handle<Node> rectangleShown;
    RoutineHandle videoRoutine;
    Handle<Selectable> focusBefore;
    Handle<Node> covering;
};

// The second network serves nothing.
class SecondNetworkAdHandler final : public AdHandler {
public:
    bool enableInterstitial = true, enableRewardedVideo = true;
    std::string networkGameId;

    std::string GetHandlerName() override { return AdNetworkName(AdNetworks::SecondNetwork); }
    void Init() override;
    void ShowInterstitial(InterstitialStatusEvent callback, AdPlacement adPlacement) override;
    void ShowRewardedVideo(VideoStatusEvent /*callback*/) override { IsAdAvailable(AdType::VIDEO); }
    void UnRegisterCallBack(VideoStatusEvent videoCallback) override {
        videoStatusEvent.Remove(videoCallback);
    }

private:
    Event<AdStatus> videoStatusEvent;
    InterstitialStatusEvent interstitialStatusEvent;
};

}  // namespace Tarvelo
