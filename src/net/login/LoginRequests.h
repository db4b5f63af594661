// The two login requests. Each has one request in flight at most, and repeats it until it succeeds or the
// server's answer ends the attempt. A success is copied into the profile and starts the user-data exchange.
#pragma once

#include "engine/net/Network.h"
#include "net/NetworkHandler.h"

namespace Tarvelo {

class LoginRequest : public Component {
public:
    // `callback` replaces the one given before.
    void WebRequest(WebRequestGetDelegate callback);
    // A request is in flight, or waits to be sent again.
    bool IsUnderWay() const { return inFlight != Network::RequestId::None || retry.IsPending(); }

protected:
    static constexpr int kSoon = 5;
    static constexpr int kLater = 60;

    struct Reply;

    // Nothing while a value that the request needs is missing.
    virtual std::optional<HttpRequest> MakeRequest() const = 0;
    virtual void OnReply(const HttpReply& reply) = 0;

    void TryToReconnect(int seconds);
    // The server cannot serve us now.
    void Postpone();
    void Accept(const HttpResponse& response, const Reply& reply);
    void Fail() { responseEvent(""); }

private:
    void Login();

    WebRequestGetDelegate responseEvent;
    Network::RequestId inFlight = Network::RequestId::None;
    CallHandle retry;
};

class APILoginGuest final : public LoginRequest {
private:
    std::optional<HttpRequest> MakeRequest() const override;
    void OnReply(const HttpReply& reply) override;
};

class APILoginFB final : public LoginRequest {
private:
    std::optional<HttpRequest> MakeRequest() const override;
    void OnReply(const HttpReply& reply) override;
};

}  // namespace Tarvelo
