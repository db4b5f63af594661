// HTTP messages, addresses and forms as plain values. Sending them is the business of engine/net.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvelo {

// Both keep their order. Header names are compared without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// The form of a URL-encoded body and of a query. Decoding leaves a malformed escape as it stands.
std::string EncodeForm(const HttpForm& form);
HttpForm DecodeForm(std::string_view text);
std::optional<std::string> FormField(const HttpForm& form, std::string_view name);
std::string PercentDecode(std::string_view text);

struct Url {
    std::string scheme;  // Lower-case.
    std::string host;    // With its port, if it has one.
    std::string path;    // Still encoded, as is the query.
    std::string query;

    std::string Origin() const { return scheme + "://" + host; }
};

// Nothing unless the text is an http, https, ws or wss address with a host.
std::optional<Url> ParseUrl(std::string_view text);

enum class HttpMethod { Get, Post, Put, Delete };

// "GET", "POST", ...
const char* NameOf(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;

    // The first value of that name; empty when there is none.
    std::string Header(std::string_view name) const;
    // Makes `form` the body, and declares it unless a content type is set already.
    void SetForm(const HttpForm& form);
};

struct HttpResponse {
    int status = 0;
    std::string body;
    HttpHeaders headers;

    // The first value of that name; empty when there is none.
    std::string Header(std::string_view name) const;
};

}  // namespace Tarvelo
