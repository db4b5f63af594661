#include "server/accounts/Appearance.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "server/core/Payloads.h"

namespace Tarvelo::StandIn {
namespace {

bool IsName(std::string_view text) {
    constexpr int kLongest = 64;
    return !text.empty() && Utf16Length(text) <= kLongest &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

// A number only: an address here would make other players' games fetch it.
bool IsAvatar(std::string_view text) {
    constexpr std::size_t kLongest = 3;
    return !text.empty() && text.size() <= kLongest && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

// Besides the two-letter codes the game knows "EARTH" and "0".
bool IsCountryCode(std::string_view text) {
    constexpr std::size_t kLongest = 8;
    return !text.empty() && text.size() <= kLongest &&
           std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

void Appearance::ApplyTo(Account& account) const {
    Require(!sName || IsName(*sName), "the name is unfit");
    Require(!sImage || IsAvatar(*sImage), "the picture is no avatar number");
    Require(!sCountryCode || IsCountryCode(*sCountryCode), "the country is no code");
    Require(!sIPCountry || IsCountryCode(*sIPCountry), "the IP country is no code");
    if (sName) account.sName = *sName;
    if (sImage) account.sImage = *sImage;
    if (sCountryCode) account.sCountryCode = sCountryCode;
    if (sIPCountry) account.sIPCountry = sIPCountry;
}

}  // namespace Tarvelo::StandIn
