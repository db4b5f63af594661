// What carries the bytes for a Network. A transport never calls anybody back: its transfers and sockets
// gather what arrives until they are asked, and destroying one abandons it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Http.h"

namespace Tarvelo {

class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual bool IsOver() const = 0;
    // Once it is over: the whole response, whatever its status, or nothing.
    virtual std::optional<HttpResponse> TakeResponse() = 0;
};

// Text messages only.
class WebSocket {
public:
    virtual ~WebSocket() = default;
    // Has no effect before the socket has opened or after it has closed.
    virtual void Send(std::string_view message) = 0;
    // The oldest message not yet taken.
    virtual std::optional<std::string> Receive() = 0;
    // It failed to open or has ended, and all its messages have been taken.
    virtual bool IsClosed() const = 0;
};

class Transport {
public:
    // A larger body ends its transfer without a response; a larger message closes its socket.
    static constexpr std::size_t kMaxBodySize = 8 << 20;
    static constexpr std::size_t kMaxMessageSize = 1 << 20;

    virtual ~Transport() = default;
    virtual bool IsReachable() const = 0;
    virtual std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) = 0;
    virtual std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) = 0;
    // Does whatever work is due, without blocking.
    virtual void Pump() {}
};

// A device without a network: everything fails at once.
class NoTransport final : public Transport {
public:
    bool IsReachable() const override { return false; }
    std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) override;
    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override;
};

// Real sockets; certificates are always verified, against the system's authorities and those of `caFile`, a
// PEM file, when it is given. Throws std::runtime_error when `caFile` holds no certificate. Qt's application
// object must exist. When `serverUrl` is on this machine, loopback counts as a network.
std::shared_ptr<Transport> MakeSystemTransport(const std::string& serverUrl, const std::string& caFile = "");

}  // namespace Tarvelo
