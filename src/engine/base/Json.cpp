/*
 * Parses and writes JSON trees, and supplies the plain functions through which the record
 * templates read and write values. Text passes a nesting check before it reaches the parser, which
 * bounds the depth of the trees made here. Numbers and flags share one path: the JSON scalar
 * becomes text, and the text becomes a number. Failed reads come back as false or an empty
 * optional.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

// Copying and writing a tree recurse, so a hostile depth must never become a tree.
bool IsTooDeep(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
        const char c = text[at];
        // Brackets inside texts do not count. There a backslash skips the next character, so an
        // escaped quote does not end the text. 64 open brackets pass; the 65th is refused.
        if (c == '"') inText = !inText;
        if (inText) {
            at += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

template <class T>
bool ReadNumber(const Json& json, T& value) {
    if (json.is_structured()) return false;
    std::string text = json.is_string() ? json.get<std::string>() : json.dump();
    if (text == "true" || text == "false") text = text == "true" ? "1" : "0";
    // dump() writes the JSON number 3.0 as "3.0", which an integer field takes as 3.
    if (std::is_integral_v<T> && text.ends_with(".0")) text.resize(text.size() - 2);
    const std::optional<T> number = ParseNumber<T>(text);
    value = number.value_or(value);
    return number.has_value();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    // With no callback and exceptions off, malformed text yields a discarded value instead of a
    // throw.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string JsonText(const Json& json, bool indented) {
    // The replace handler puts U+FFFD for invalid UTF-8, where the default handler would throw.
    return json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

namespace Records {

std::string_view TakeName(std::string_view& names) {
    const auto comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    // From "a, b" the first call takes "a" and leaves " b"; the second takes "b" and leaves
    // nothing. VisitNamed relies on getting one name per field.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

const Json* Member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    // find() on anything but an object returns end(), so other kinds of JSON simply have no
    // members.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool IsObject(const Json& json) { return json.is_object(); }

bool ForEachElement(const Json& array, const std::function<bool(const Json&)>& read) {
    return array.is_array() && std::all_of(array.begin(), array.end(), read);
}

bool WithParsed(std::string_view text, const std::function<bool(const Json&)>& read) {
    const std::optional<Json> json = ParseJson(text);
    return json && read(*json);
}

bool ReadScalar(const Json& json, std::int64_t& value) { return ReadNumber(json, value); }
bool ReadScalar(const Json& json, std::uint64_t& value) { return ReadNumber(json, value); }
bool ReadScalar(const Json& json, double& value) { return ReadNumber(json, value); }
bool ReadScalar(const Json& json, float& value) { return ReadNumber(json, value); }

bool ReadScalar(const Json& json, bool& value) {
    std::int64_t number = 0;
    // Lower case lets a quoted "True" match the spelling that ReadNumber compares with.
    const Json plain = json.is_string() ? Json(ToLower(json.get<std::string>())) : json;
    if (!ReadNumber(plain, number)) return false;
    value = number != 0;
    return true;
}

bool ReadScalar(const Json& json, std::string& value) {
    if (json.is_structured() || json.is_null()) return false;
    value = json.is_string() ? json.get<std::string>() : json.dump();
    return true;
}

// JSON has no notation for infinities or NaN.
std::string ScalarText(double value) { return std::isfinite(value) ? fmt::format("{}", value) : "0"; }
std::string ScalarText(float value) { return std::isfinite(value) ? fmt::format("{}", value) : "0"; }
std::string ScalarText(std::string_view value) { return JsonText(Json(value)); }

}  // namespace Records
}  // namespace Tarvelo
