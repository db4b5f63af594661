// Text helpers. Every text is UTF-8; lengths that the game's rules count are UTF-16 units.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvelo {

// Bytes that are no UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);
// The longest start of `text` that has at most `units` UTF-16 units and ends on a whole character.
std::string Utf16Prefix(std::string_view text, int units);

std::string_view Trim(std::string_view text);
// Keeps empty pieces: there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Replaces "{0}", "{1}", ... by position. A placeholder without a value is left out, and values are
// never searched for placeholders themselves.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// Coins, gems and players as the screens show them: at least two digits, commas between thousands.
std::string FormatAmount(std::int64_t amount);

std::string PercentEncode(std::string_view text);
std::string EscapeHtml(std::string_view text);

// The number that the whole text spells, blanks around it and a leading plus allowed, if T can hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace Tarvelo
