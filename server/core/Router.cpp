/*
 * Finds the handler for an HTTP request and turns its outcome into a response. Handle takes the
 * first route, in the order of adding, whose method and path fit; Serve then settles the account,
 * reads the form and runs the handler in one database transaction. A handler reports failure by
 * throwing, which undoes its writes and is answered as JSON with a status.
 */
#include "server/core/Router.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvelo::StandIn {
namespace {

using Parameters = std::map<std::string, std::string>;

// Fixed text may stand before the colon: a pattern piece "t:id" has it at 1, so "t7" fits and
// gives id the value 7, while "x7" does not fit.
std::optional<Parameters> Match(std::string_view pattern, const std::vector<std::string>& pieces) {
    const std::vector<std::string> wanted = Split(pattern, '/');
    if (wanted.size() != pieces.size()) return std::nullopt;
    Parameters parameters;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::size_t colon = wanted[i].find(':');
        if (colon != std::string::npos &&
            pieces[i].starts_with(std::string_view(wanted[i]).substr(0, colon))) {
            // Decoded only after the path was split, so an escaped slash in a value does not make
            // another piece.
            parameters[wanted[i].substr(colon + 1)] = PercentDecode(pieces[i].substr(colon));
        } else if (wanted[i] != pieces[i]) {
            return std::nullopt;
        }
    }
    return parameters;
}

HttpResponse ErrorResponse(int status, std::string_view reason) {
    return JsonResponse({{"status", status}, {"error", reason}}, status);
}

}  // namespace

Json Request::Payload() const { return payloads.Open(FormField(form, "data").value_or("")); }

Json Request::PayloadOrForm() const {
    if (FormField(form, "data")) return Payload();
    Json object = Json::object();
    // Plain form values stay texts, numbers among them, so a handler must be ready to read a
    // number from a text.
    for (const auto& [name, value] : form) object[name] = value;
    return object;
}

HttpResponse JsonResponse(const Json& body, int status) {
    return {status, JsonText(body), {{"Content-Type", "application/json"}}};
}

HttpResponse TextResponse(std::string body, int status) {
    return {status, std::move(body), {{"Content-Type", "text/plain"}}};
}

HttpResponse Done() { return JsonResponse({{"status", Status::kOk}}); }

Router::Router(Database& database, const Payloads& payloads, Authenticator authenticate)
    : database(database), payloads(payloads), authenticate(std::move(authenticate)) {}

void Router::Add(HttpMethod method, std::string path, Handler handler) {
    routes.push_back({method, std::move(path), std::move(handler), false});
}

void Router::AddPublic(HttpMethod method, std::string path, Handler handler) {
    routes.push_back({method, std::move(path), std::move(handler), true});
}

std::vector<std::pair<HttpMethod, std::string>> Router::Patterns() const {
    std::vector<std::pair<HttpMethod, std::string>> patterns;
    for (const Route& route : routes) patterns.emplace_back(route.method, route.path);
    return patterns;
}

HttpResponse Router::Handle(const HttpRequest& http) {
    const Url url = ParseUrl(http.url).value_or(Url{});
    const std::vector<std::string> pieces = Split(url.path, '/');
    for (const Route& route : routes) {
        if (route.method != http.method) continue;
        if (auto parameters = Match(route.path, pieces)) {
            return Serve(
                route, http,
                {.parameters = std::move(*parameters), .query = DecodeForm(url.query), .payloads = payloads});
        }
    }
    // A known path with the wrong method ends here too, with 404.
    Log::Debug("Server: a {} request matched no route", NameOf(http.method));
    return ErrorResponse(Status::kNotFound, "no such route");
}

HttpResponse Router::Serve(const Route& route, const HttpRequest& http, Request request) {
    try {
        // The token is checked before the size, so a large body without one gets 401 and not 413.
        if (!route.isPublic) request.accountId = AccountOf(http);
        if (http.body.size() > kMaxMessageSize) throw Refusal("the body is too large", Status::kTooLarge);
        request.form = DecodeForm(http.body);
        HttpResponse response;
        // A throw rolls back the database alone: what the handler changed in memory, such as a
        // Quota count, stays. An error response that is returned, not thrown, keeps the writes.
        database.Transact([&] { response = route.handler(request); });
        Log::Debug("Server: {} {} gave {}", NameOf(route.method), route.path, response.status);
        return response;
    } catch (const Refusal& refusal) {
        // Refusal derives from std::exception, so it must be caught first or it would be answered
        // with 500. Its reason goes to the client; that of another failure is only logged.
        Log::Warning("Server: {} {} was refused: {}", NameOf(route.method), route.path, refusal.what());
        return ErrorResponse(refusal.status, refusal.what());
    } catch (const std::exception& fault) {
        Log::Error("Server: {} {} failed: {}", NameOf(route.method), route.path, fault.what());
        return ErrorResponse(Status::kServerError, "the server failed");
    }
}

std::string Router::AccountOf(const HttpRequest& http) const {
    constexpr std::string_view kPrefix = "Bearer ";
    const std::string header = http.Header("authorization");
    // The prefix counts with its case and its space: "Bearer abc" hands on "abc", while "bearer
    // abc" gets 401.
    const auto accountId =
        header.starts_with(kPrefix) ? authenticate(header.substr(kPrefix.size())) : std::nullopt;
    if (!accountId) throw Refusal("no valid token", Status::kUnauthorized);
    return *accountId;
}

}  // namespace Tarvelo::StandIn
