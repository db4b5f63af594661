// Analytics events. They are dropped until the service is ready.
// PENDING: the service
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class AnalyticsManager final : public Component {
public:
    using Value = std::variant<std::string, int>;

    void LogEvent(const std::string& /*eventName*/) {}
    void LogEvent(const std::string& /*eventName*/, const std::string& /*parameterName*/,
                  const Value& /*value*/) {}
    void LogScreen(const std::string& eventName, const std::string& parameterName, const Value& value) {
        LogEvent(eventName, parameterName, value);
    }
};

}  // namespace Tarvelo
