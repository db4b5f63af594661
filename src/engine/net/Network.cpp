/*
 * Holds each request in a map from Send until Poll finds its transfer over or its deadline passed,
 * then removes it and calls back. Poll first advances the time, then pumps the transport, then
 * delivers replies, and raises `polled` last.
 */
#include "engine/net/Network.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

// A prefix is enough: "http" also matches https, and "ws" also matches wss.
bool HasScheme(const std::string& text, std::string_view scheme) {
    const std::optional<Url> url = ParseUrl(text);
    return url && url->scheme.starts_with(scheme);
}

bool HasLineBreak(const HttpHeaders::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// A server that is promised chunks, or another length, waits for a body that never comes.
bool FramesTheBody(const HttpHeaders::value_type& header) {
    const std::string name = ToLower(header.first);
    return name == "transfer-encoding" || name == "content-length";
}

}  // namespace

// The names stand in the order of the enumerators, which index them.
const char* NameOf(HttpRequestState state) {
    constexpr const char* kNames[] = {"Finished", "Error", "TimedOut"};
    return kNames[static_cast<int>(state)];
}

Network::Network(const Clock& clock, std::shared_ptr<Transport> transport)
    : clock(clock), transport(std::move(transport)), lastPoll(clock.UtcNow()) {}

Network::RequestId Network::Send(HttpRequest request, Callback<const HttpReply&> onReply) {
    std::erase_if(request.headers, FramesTheBody);
    const bool isSound =
        HasScheme(request.url, "http") && std::ranges::none_of(request.headers, HasLineBreak);
    if (!isSound) Log::Warning("A request with an unusable address or header was not sent");

    // Counting starts at 1, so no request gets the value of None.
    const RequestId id{++requestCount};
    // A refused request is entered too, so its callback comes from a later Poll like any other.
    // The deadline counts from the last Poll.
    requests[id] = {isSound ? transport->Fetch(request) : NoTransport().Fetch(request), std::move(onReply),
                    elapsed + kRequestTimeout};
    return id;
}

std::unique_ptr<WebSocket> Network::OpenWebSocket(const std::string& url) {
    return HasScheme(url, "ws") ? transport->OpenWebSocket(url) : NoTransport().OpenWebSocket(url);
}

void Network::Poll() {
    const DateTime now = clock.UtcNow();
    // A clock set back by an hour adds nothing, and counting goes on from the new time.
    elapsed += std::max(now - std::exchange(lastPoll, now), TimeSpan::zero());
    transport->Pump();

    // A callback may send and abort; what it sends waits for the next poll.
    std::vector<RequestId> waiting;
    for (const auto& [id, request] : requests) waiting.push_back(id);
    for (const RequestId id : waiting) DeliverIfOver(id);
    polled();
}

void Network::DeliverIfOver(RequestId id) {
    const auto found = requests.find(id);
    // An earlier callback of the same poll may have aborted this one.
    if (found == requests.end()) return;
    Request& request = found->second;

    HttpReply reply{HttpRequestState::TimedOut};
    // Asked before the deadline, so a reply that is there in time for this poll wins over a
    // timeout.
    if (request.transfer->IsOver()) {
        reply.response = request.transfer->TakeResponse();
        reply.state = reply.response ? HttpRequestState::Finished : HttpRequestState::Error;
    } else if (elapsed < request.deadline) {
        return;
    }
    // Moved out and erased before the call, so that the callback may send or abort freely;
    // `request` is invalid after the erase.
    const Callback<const HttpReply&> onReply = std::move(request.onReply);
    requests.erase(found);
    onReply(reply);
}

}  // namespace Tarvelo
