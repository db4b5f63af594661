/*
 * Keeps the device's identifier and filters links before the platform's Launch sees them.
 * ComposeMail goes through OpenUrl, so mail links pass the same check and are remembered the same
 * way.
 */
#include "engine/devices/Device.h"

#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Services.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

std::string Device::UniqueId() {
    constexpr const char* kFile = "device.id";
    if (uniqueId.empty()) uniqueId = Service<DataFolder>().Read(kFile).value_or("");
    // An empty file counts as none. The new identifier is 16 random bytes, written as 32 hex
    // digits.
    if (uniqueId.empty()) {
        uniqueId = Crypto::ToHex(Crypto::SecureRandom(16));
        Service<DataFolder>().Write(kFile, uniqueId);
    }
    return uniqueId;
}

bool Device::IsOpenable(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool isKnown =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // Compared as unsigned, since the bytes of UTF-8 letters can be negative as plain char and
    // would pass for control characters.
    return isKnown && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("A link was not opened: only web and mail addresses are");
        return false;
    }
    if (!Launch(url)) {
        Log::Warning("A link was not opened: nothing here opens it");
        return false;
    }
    lastOpenedUrl = url;
    return true;
}

bool Device::ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
    return OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", to, PercentEncode(subject), PercentEncode(body)));
}

}  // namespace Tarvelo
