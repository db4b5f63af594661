/*
 * Turns on analytics collection once the service's dependencies have been checked, and passes
 * events on from then. OnStart asks for the check, and the answer comes back to
 * OnDependenciesChecked, which sets the flag that both LogEvent overloads test and then starts
 * push messaging. The label for an advertisement that was not loaded is built from the current
 * game and mode and goes out as an ordinary event, so the same flag gates it.
 */
#include "shell/services/AnalyticsManager.h"

#include <random>

#include "data/local/MatchRecords.h"
#include "engine/core/MainThread.h"
#include "engine/devices/Analytics.h"
#include "shell/Shell.h"
#include "shell/root/Features.h"
#include "shell/services/PushHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(AnalyticsManager);

namespace {

// Not from the game's random source: it has to differ between runs and must not shift a seeded game.
std::string NewUserId() {
    std::random_device source;
    return fmt::format("TestUser_{0}", std::uniform_int_distribution(1, 999)(source));
}

// `isShowPreAd` counts only for the computer and local modes; publicMP and privateMP give "Post"
// either way.
std::string ModeAndPlacement(GameMode mode, bool isShowPreAd) {
    const std::string placement = isShowPreAd ? "Pre" : "Post";
    switch (mode) {
        case GameMode::computer: return "Comp_" + placement;
        case GameMode::local:
        case GameMode::localTeamUp: return "LMP_" + placement;
        case GameMode::publicMP: return "OMP_Post";
        case GameMode::privateMP: return "PWF_Post";
    }
    return "Other_";
}

}  // namespace

std::string InterstitialNotLoadedLabel(Games game, GameMode mode, bool isOnline, bool isShowPreAd) {
    // Without a game the mode is not looked at: the match part is "__", and the offline label
    // "___Offline_Not_Loaded".
    const std::string match =
        game == Games::NONE ? "__"
                            : (game == Games::LUDO ? "BV_" : "SL_") + ModeAndPlacement(mode, isShowPreAd);
    return fmt::format("{}_{}_Not_Loaded", match, isOnline ? "Online" : "Offline");
}

void AnalyticsManager::OnStart() {
    Service<AnalyticsService>().CheckDependencies(Service<MainThread>().Marshal<AnalyticsService::Obstacle>(
        {this, &AnalyticsManager::OnDependenciesChecked}));
}

void AnalyticsManager::OnDependenciesChecked(const std::optional<std::string>& obstacle) {
    // An obstacle leaves the flag false, so events go on being dropped and push is not started
    // from here.
    if (obstacle) return Log::Error("The analytics service is not available: {}", *obstacle);

    auto& service = Service<AnalyticsService>();
    service.EnableCollection();
    service.SetUserProperty("sign_up_method", "Google");
    service.SetUserId(NewUserId());
    serviceInitialized = true;
    Get<PushHandler>().InitializePush();
    Log::Debug("The analytics service is initialised");
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    if (serviceInitialized) Service<AnalyticsService>().Log({eventName, {}});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                const Value& value) {
    if (serviceInitialized) Service<AnalyticsService>().Log({eventName, {{parameterName, value}}});
}

void AnalyticsManager::FireInterstitialNotLoadedEvents(bool isOnline, bool isShowPreAd) {
    LogEvent("interstitial_count", "Interstitial_Ads",
             InterstitialNotLoadedLabel(Root().currGameType, CurrentGameMode(), isOnline, isShowPreAd));
}

}  // namespace Tarvelo
