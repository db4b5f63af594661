/*
 * Reads the version setting into its parts and formats them for display, beside lookups of the
 * device's system version. ParseVersion must run before GetBundleVersion, which otherwise shows
 * zeros.
 */
#include "shell/root/AppVersion.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"

namespace Tarvelo {

namespace {

// Number is the type parsed and may differ from the field's: the version code is read as an int
// and stored as a float.
template <class Number>
void ParsePart(std::string_view text, auto& field, const char* what) {
    if (const auto number = ParseNumber<Number>(text)) {
        field = *number;
    } else {
        Log::Error("<color=red> Could not parse {}...</color>", what);
    }
}

}  // namespace

void AppVersion::ParseVersion() {
    std::vector<std::string> parts = Split(Service<Settings>().Get("version"), '.');
    parts.resize(4);
    AppVersion& current = Current();
    current.versionStr = parts[0] + '.' + parts[1];
    ParsePart<float>(parts[1].empty() ? "" : current.versionStr, current.version, "Version");
    ParsePart<int>(parts[2], current.storCode, "store code");
    ParsePart<int>(parts[3], current.versionCode, "version code");
}

std::string AppVersion::GetBundleVersion() {
    return fmt::format("{0}.{1}.{2}", Current().version, Current().storCode, Current().versionCode);
}

int AppVersion::GetAndroidOsVersionNumber() { return Service<Device>().facts.sdkLevel; }

std::string AppVersion::GetIOSVersion() {
    const std::vector<std::string> words = Split(Service<Device>().facts.operatingSystem, ' ');
    // Takes the third word, or the last when there are fewer: "iPhone OS 12.4" gives "12.4" and
    // then "12".
    Current().iOSVersion = Split(words[std::min<std::size_t>(words.size() - 1, 2)], '.').front();
    return Current().iOSVersion;
}

}  // namespace Tarvelo
