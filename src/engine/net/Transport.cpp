/*
 * Hands out transfers and sockets that are already finished when made, so a caller gets an object
 * to poll, never null, and meets failure through the usual interface.
 */
#include "engine/net/Transport.h"

namespace Tarvelo {
namespace {

class FailedTransfer final : public HttpTransfer {
    bool IsOver() const override { return true; }
    std::optional<HttpResponse> TakeResponse() override { return std::nullopt; }
};

class FailedSocket final : public WebSocket {
    void Send(std::string_view) override {}
    std::optional<std::string> Receive() override { return std::nullopt; }
    // Can be true from the start because Receive() never has a message left to take.
    bool IsClosed() const override { return true; }
};

}  // namespace

std::unique_ptr<HttpTransfer> NoTransport::Fetch(const HttpRequest&) {
    return std::make_unique<FailedTransfer>();
}

std::unique_ptr<WebSocket> NoTransport::OpenWebSocket(const std::string&) {
    return std::make_unique<FailedSocket>();
}

}  // namespace Tarvelo
