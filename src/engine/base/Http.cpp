/*
 * Converts forms and web addresses between text and plain values, and looks up message headers.
 * Form names and values go through PercentEncode on the way out and PercentDecode on the way back,
 * after the text has been split into fields. DecodeForm and ParseUrl take text apart with CutAt,
 * which shortens the caller's view and returns the rest. Requests and responses share one header
 * lookup.
 */
#include "engine/base/Http.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == wanted) return value;
    }
    return {};
}

// Removes from `text` everything from the first `separator` on, and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

}  // namespace

std::string EncodeForm(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        if (!text.empty()) text += '&';
        text += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return text;
}

HttpForm DecodeForm(std::string_view text) {
    HttpForm form;
    // Plus signs become spaces before escapes are decoded; the other way round, an escaped plus
    // would turn into a space too. "a=1%2B2+3" gives "1+2 3".
    for (const std::string& field : Split(ReplaceAll(text, "+", " "), '&')) {
        std::string_view name = field;
        const std::string_view value = CutAt(name, '=');
        if (!name.empty()) form.emplace_back(PercentDecode(name), PercentDecode(value));
    }
    return form;
}

std::optional<std::string> FormField(const HttpForm& form, std::string_view name) {
    for (const auto& [key, value] : form) {
        // The first match wins. A field that is present but empty gives an empty string, which
        // differs from a missing one.
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%' && at + 2 < text.size()) {
            const char* digits = text.data() + at + 1;
            unsigned char escaped = 0;
            // Both digits must be consumed, so "%4G" stays as it is. The decoded byte is not
            // scanned again: "%2541" becomes "%41".
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                at += 2;
            }
        }
        result += static_cast<char>(byte);
    }
    return result;
}

std::optional<Url> ParseUrl(std::string_view text) {
    const auto schemeEnd = text.find("://");
    const bool hasControls = std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
    if (schemeEnd == std::string_view::npos || hasControls) return std::nullopt;

    Url url{.scheme = ToLower(text.substr(0, schemeEnd))};
    text.remove_prefix(schemeEnd + 3);
    // The order of the cuts matters: a fragment may hold '?' and a query may hold '/'.
    // "h:80?x=/a#b" leaves the host "h:80", the path "/" and the query "x=/a".
    CutAt(text, '#');
    url.query = CutAt(text, '?');
    url.path = "/" + std::string(CutAt(text, '/'));
    url.host = text;
    const bool isKnown =
        url.scheme == "http" || url.scheme == "https" || url.scheme == "ws" || url.scheme == "wss";
    if (!isKnown || url.host.empty()) return std::nullopt;
    return url;
}

const char* NameOf(HttpMethod method) {
    // Indexed by the enumerator's value, so the order must match HttpMethod.
    constexpr const char* kNames[] = {"GET", "POST", "PUT", "DELETE"};
    return kNames[static_cast<int>(method)];
}

std::string HttpRequest::Header(std::string_view name) const { return FindHeader(headers, name); }

void HttpRequest::SetForm(const HttpForm& form) {
    body = EncodeForm(form);
    if (Header("Content-Type").empty())
        headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
}

std::string HttpResponse::Header(std::string_view name) const { return FindHeader(headers, name); }

}  // namespace Tarvelo
