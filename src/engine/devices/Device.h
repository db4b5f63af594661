// The machine that the game runs on. This base does nothing outside the process, which suits tests and
// the driver; the window's device really opens links and fills the clipboard.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Tarvelo {

enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

struct DeviceFacts {
    std::string model = "Headless";
    std::string name = "Headless";
    std::string type = "Desktop";
    std::string operatingSystem = "Linux";
    std::string packageId = "com.tarvelo.brimvale";
    int graphicsMemoryMb = 2048;
    // The Android API level that the device is on a par with.
    int sdkLevel = 33;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::array<float, 3> acceleration{};
    std::vector<std::string> installedPackages;
};

class Device {
public:
    virtual ~Device() = default;

    DeviceFacts facts;
    // Frames drawn per second; logic always steps at 60.
    int targetFrameRate = 60;

    // Random, made at first use and kept in the data folder. It identifies a guest's account: never log it.
    std::string UniqueId();

    // An http, https or mailto link without control characters: the links that OpenUrl opens.
    static bool IsOpenable(const std::string& url);
    // Opens http, https and mailto links only, and never through a shell. False when refused, or when
    // nothing on the machine can open it.
    bool OpenUrl(const std::string& url);
    // Opens the mail program with a new message; false as OpenUrl.
    bool ComposeMail(const std::string& to, const std::string& subject, const std::string& body);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }

    virtual void CopyToClipboard(const std::string& /*text*/) {}
    virtual void KeepScreenAwake() {}

    // The run ends after this frame.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

protected:
    // The platform's opener: false when it has nothing to open the link with.
    virtual bool Launch(const std::string& /*url*/) { return true; }

private:
    std::string uniqueId;
    std::string lastOpenedUrl;
    bool isQuitting = false;
};

}  // namespace Tarvelo
