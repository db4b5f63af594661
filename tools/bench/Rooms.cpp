#include "tools/bench/Rooms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>

#include "app/Application.h"
#include "engine/base/SocketIoPacket.h"
#include "server/core/Payloads.h"
#include "tools/bench/EventLoop.h"

namespace Tarvelo {
namespace {

using Clock = std::chrono::steady_clock;

// A guest with its socket, who asks for rooms and waits for each answer.
class Guest {
public:
    explicit Guest(const std::string& url) : address(QString::fromStdString(url)) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& frame) { OnFrame(frame.toStdString()); });
        QNetworkRequest request(address.resolved(QUrl("/api/v1/auth/guest")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        const auto device = Clock::now().time_since_epoch().count();
        const std::string sealed = payloads.Seal({{"did", fmt::format("bench-rooms-{}", device)}});
        QNetworkReply* reply =
            web.post(request, "data=" + QUrl::toPercentEncoding(QString::fromStdString(sealed)));
        Await([reply] { return reply->isFinished(); }, 30, "the login");
        const QByteArray token = reply->rawHeader("authorization");
        reply->deleteLater();
        if (token.isEmpty()) throw std::runtime_error("The server refused a guest login");
        QUrl socketUrl = address;
        socketUrl.setScheme(socketUrl.scheme() == "https" ? "wss" : "ws");
        socketUrl.setPath("/v1/socket.io/");
        socketUrl.setQuery("EIO=4&transport=websocket&t=" + QString::fromUtf8(token));
        socket.open(socketUrl);
        Await([this] { return isConnected; }, 30, "the socket");
    }

    // The status of the answer.
    std::string Ask(std::string_view event, const Json& payload) {
        const Json argument{{"data", payloads.Seal(payload)}};
        const SocketIoPacket packet{SocketIoPacket::Type::Event, Json::array({event, argument}), ++lastId};
        status.clear();
        socket.sendTextMessage(QString::fromStdString(packet.Frame()));
        Await([this] { return !status.empty(); }, 30, "an answer");
        return status;
    }

private:
    void OnFrame(const std::string& frame) {
        if (frame.starts_with('0') || frame == "2") {
            socket.sendTextMessage(frame == "2" ? "3" : "40");
            return;
        }
        const std::optional<SocketIoPacket> packet = SocketIoPacket::Parse(frame);
        if (packet && packet->type == SocketIoPacket::Type::Connect) isConnected = true;
        if (packet && packet->type == SocketIoPacket::Type::Ack && packet->id == lastId)
            status = payloads.Open(packet->data.at(0).get<std::string>()).value("status", "?");
    }

    QUrl address;
    const StandIn::Payloads payloads{DefaultSettings()};
    QNetworkAccessManager web;
    QWebSocket socket;
    bool isConnected = false;
    std::int64_t lastId = 0;
    std::string status;
};

const Json kPrivateLobby{{"iLobbyId", 1}, {"iLobbyChips", 100}, {"iMaxPlayer", 4}};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

Json MeasureRoomCreation(const std::string& url, int count) {
    EnsureApplication();
    Guest guest(url);
    Json request = kPrivateLobby;
    request["vPrivateCode"] = "newTable";
    std::vector<double> times;
    int refused = 0;
    for (int room = 0; room < count; ++room) {
        const auto start = Clock::now();
        refused += guest.Ask("LUDO_private_room", request) != "200";
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return {{"rooms", count},
            {"refused", refused},
            {"medianMs", Rounded(Percentile(times, 0.5))},
            {"p99Ms", Rounded(Percentile(times, 0.99))}};
}

Json MeasureWrongCodes(const std::string& url, int seconds) {
    EnsureApplication();
    Guest guest(url);
    // A first digit that no room's code has.
    Json request = kPrivateLobby;
    request["vPrivateCode"] = "20000000";
    int lookedUp = 0;
    int heldUp = 0;
    int other = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        const std::string status = guest.Ask("LUDO_private_room", request);
        (status == "404" ? lookedUp : status == "429" ? heldUp : other) += 1;
    }
    return {{"seconds", seconds}, {"lookedUp", lookedUp}, {"heldUp", heldUp}, {"otherAnswers", other}};
}

}  // namespace Tarvelo
