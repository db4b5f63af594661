// The analytics service. The local one sends nothing anywhere.
#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Tarvelo {

struct AnalyticsEvent {
    using Value = std::variant<std::string, int>;

    std::string name;
    std::optional<std::pair<std::string, Value>> parameter;
};

class AnalyticsService {
public:
    // What keeps the service from working; nothing when it is available.
    using Obstacle = std::optional<std::string>;

    virtual ~AnalyticsService() = default;

    // `done` may be called on any thread.
    virtual void CheckDependencies(std::function<void(Obstacle)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void Log(const AnalyticsEvent& event) = 0;
};

// Writes a line for each event, "mode_count Main_Menu=1", to a file of the data folder that every run
// begins anew. Lines about the user start with "#".
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFile = "analytics.log";

    void CheckDependencies(std::function<void(Obstacle)> done) override { done({}); }
    void EnableCollection() override;
    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void Log(const AnalyticsEvent& event) override;

private:
    std::ofstream file;
};

}  // namespace Tarvelo
