/*
 * Handles UTF-8, splitting, replacing, number display and escaping for text. The Unicode functions
 * all read through TakeCharacter, which consumes at least one byte per call and turns malformed
 * input into a replacement character, so their loops end on any input. Lengths and prefixes are
 * measured in UTF-16 units, though the text stays UTF-8. The remaining functions work byte by
 * byte.
 */
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <bit>
#include <cctype>

namespace Tarvelo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Characters above 0xFFFF take a surrogate pair in UTF-16.
int UnitsOf(char32_t character) { return character > 0xFFFF ? 2 : 1; }

// `text` must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xC3 has two, so one byte follows. Exactly
    // one such bit marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest value that needs each length; anything below it is an overlong spelling and is
    // replaced.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[length] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Only the 26 ASCII letters move, which leaves the bytes of multi-byte characters intact.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        // Only the low byte survives the cast. For U+20AC two bytes follow: 0xFF80 >> 2 ends in
        // 0xE0, the top bits add 2, and the result is E2 82 AC.
        const int marker = following == 0 ? 0 : 0xFF80 >> following;
        result += static_cast<char>(marker | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return result;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += UnitsOf(TakeCharacter(text));
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::u32string kept;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        units -= UnitsOf(character);
        // A character that does not fit whole is dropped, so a surrogate pair is never halved: one
        // ordinary letter and one emoji cut to 2 units leave the letter.
        if (units < 0) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    // The result is a view into `text` and lives no longer than its storage.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes n separators give n + 1 pieces; an empty text gives one empty
    // piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever. Inserted text is not searched again: "aaa"
    // with "aa" replaced by "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const auto index = close == std::string_view::npos
                               ? std::nullopt
                               : ParseNumber<std::size_t>(text.substr(at + 1, close - at - 1));
        // A brace without a number is copied as it stands, while an index beyond the values
        // removes its placeholder: "{1}{x}{5}" with the values a and b gives "b{x}".
        if (!index) {
            result += text[at];
            continue;
        }
        if (*index < values.size()) result += values[*index];
        at = close;
    }
    return result;
}

std::string FormatAmount(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const std::ptrdiff_t first = amount < 0 ? 1 : 0;
    // Pads to at least two digits, after any minus sign: 5 becomes "05" and -7 becomes "-07".
    if (std::ssize(text) - first < 2) text.insert(first, "0");
    // Working from the right keeps the earlier positions valid: 1234567 gets commas at 4 and then
    // at 1, giving "1,234,567". Stopping at `first` keeps a comma from following the minus sign in
    // "-123".
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > first; at -= 3) text.insert(at, ",");
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        // isalnum depends on the locale above 0x7F, so those bytes are always escaped.
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        result += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return result;
}

std::string EscapeHtml(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            // One pass over the input means that the '&' of an entity just written is not escaped
            // again.
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            case '\'': result += "&#39;"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace Tarvelo
