/*
 * Writes analytics as lines of text to a file in the data folder, which EnableCollection opens
 * only if it could first be written.
 */
#include "engine/devices/Analytics.h"

#include "engine/core/Services.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

void LocalAnalytics::EnableCollection() {
    auto& folder = Service<DataFolder>();
    if (folder.Write(kFile, "")) file.open(folder.PathOf(kFile).value());
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    file << "# " << name << '=' << value << std::endl;
}

// An event `win` with the parameter `score` of 3 becomes `win score=3`; std::endl flushes each
// line at once.
void LocalAnalytics::Log(const AnalyticsEvent& event) {
    file << event.name;
    if (event.parameter) {
        file << ' ' << event.parameter->first << '=';
        std::visit([this](const auto& value) { file << value; }, event.parameter->second);
    }
    file << std::endl;
}

}  // namespace Tarvelo
