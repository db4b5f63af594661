// Analytics events. They are dropped, not queued, until the service is ready, which it is a frame or two
// after the start. Push messaging is started along with it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class GameMode;
enum class Games;

// Such as "BV_Comp_Pre_Offline_Not_Loaded".
std::string InterstitialNotLoadedLabel(Games game, GameMode mode, bool isOnline, bool isShowPreAd);

class AnalyticsManager final : public Component {
public:
    using Value = std::variant<std::string, int>;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameterName, const Value& value);
    void LogScreen(const std::string& eventName, const std::string& parameterName, const Value& value) {
        LogEvent(eventName, parameterName, value);
    }
    // `isShowPreAd`: the advertisement was the one before a match.
    void FireInterstitialNotLoadedEvents(bool isOnline, bool isShowPreAd);

private:
    void OnStart() override;
    void OnDependenciesChecked(const std::optional<std::string>& obstacle);

    bool serviceInitialized = false;
};

}  // namespace Tarvelo
