// Hands each HTTP request to the first route that matches, inside one transaction.
#pragma once

#include <map>

#include "engine/base/Http.h"
#include "server/core/Database.h"
#include "server/core/Payloads.h"

namespace Tarvelo::StandIn {

struct Request {
    std::string accountId;  // From the token; empty on a public route.
    std::map<std::string, std::string> parameters;
    HttpForm query;
    HttpForm form;  // The body, whatever content type it claims.
    const Payloads& payloads;

    // The enciphered object in the form's field "data".
    Json Payload() const;
    // The same or, where the game may send the fields plain, the form as an object.
    Json PayloadOrForm() const;
};

HttpResponse JsonResponse(const Json& body, int status = Status::kOk);
HttpResponse TextResponse(std::string body, int status = Status::kOk);
// {"status": 200}, for a request that has nothing to report.
HttpResponse Done();

class Router {
public:
    using Handler = std::function<HttpResponse(const Request&)>;

    Router(Database& database, const Payloads& payloads, Authenticator authenticate);

    // A piece of `path` that begins with a colon, as in "/api/v1/reward/:player", becomes a parameter; one
    // with a colon inside, as in "/api/v1/lb/reward:player", is a parameter that follows a fixed beginning.
    // Without a valid token the answer is 401.
    void Add(HttpMethod method, std::string path, Handler handler);
    void AddPublic(HttpMethod method, std::string path, Handler handler);

    HttpResponse Handle(const HttpRequest& http);
    // Every route's method and path pattern, in the order they were added.
    std::vector<std::pair<HttpMethod, std::string>> Patterns() const;

private:
    struct Route {
        HttpMethod method;
        std::string path;
        Handler handler;
        bool isPublic;
    };

    HttpResponse Serve(const Route& route, const HttpRequest& http, Request request);
    std::string AccountOf(const HttpRequest& http) const;

    Database& database;
    const Payloads& payloads;
    Authenticator authenticate;
    std::vector<Route> routes;
};

}  // namespace Tarvelo::StandIn
