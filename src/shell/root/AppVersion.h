// The application's version, from the setting "version": major.minor.store code.version code.
#pragma once

#include <string>
#include "engine/core/Services.h"

namespace Tarvelo {

struct AppVersion {
    // "major.minor", and the same as a number.
    std::string versionStr;
    float version = 0;
    int storCode = 0;
    float versionCode = 0;
    // Until GetIOSVersion reads it.
    std::string iOSVersion = "6";

    static AppVersion& Current() { return PerRun<AppVersion>(); }
    // A part that does not parse is logged and keeps its value.
    static void ParseVersion();
    static std::string GetBundleVersion();
    static int GetAndroidOsVersionNumber();
    // The major number in the description of the operating system.
    static std::string GetIOSVersion();
};

}  // namespace Tarvelo
