#include "server/accounts/Appearance.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "server/core/Payloads.h"

namespace Tarvelo::StandIn {
namespace {

// "Computer 2" and the like, in any case and spacing, are the names of the server's own seats.
bool IsComputersName(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    constexpr std::string_view kComputer = "computer";
    return folded.starts_with(kComputer) &&
           std::ranges::all_of(folded.substr(kComputer.size()),
                               [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A number only: an address here would make other players' games fetch it.
bool IsAvatar(std::string_view text) {
    constexpr std::size_t kLongest = 3;
    return !text.empty() && text.size() <= kLongest && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

bool IsName(std::string_view text) {
    constexpr int kLongest = 64;
    return !text.empty() && Utf16Length(text) <= kLongest && IsPlainText(text) && !IsComputersName(text);
}

bool IsPlainText(std::string_view text) {
    // Embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069) turn the text around them.
    constexpr std::string_view kEmbeddings = "\xE2\x80", kIsolates = "\xE2\x81";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < ' ' || c == 0x7F) return false;
        if (c != 0xE2 || i + 2 >= text.size()) continue;
        const auto last = static_cast<unsigned char>(text[i + 2]);
        const std::string_view lead = text.substr(i, 2);
        if ((lead == kEmbeddings && last >= 0xAA && last <= 0xAE) ||
            (lead == kIsolates && last >= 0xA6 && last <= 0xA9))
            return false;
    }
    return true;
}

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
