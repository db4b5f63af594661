// Many tables at once against a running stand-in server: every player logs in as a guest, connects its
// socket, sits at a public Ludo table, and then chats. Each message carries the moment it was sent, so
// the others at the table tell how long the server took to pass it on.
#include "tools/bench/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

#include "app/Application.h"
#include "engine/base/Random.h"
#include "engine/base/SocketIoPacket.h"
#include "engine/base/Strings.h"
#include "server/core/Payloads.h"
#include "tools/bench/EventLoop.h"

namespace Tarvelo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLobby = 2;
constexpr int kStake = 250;

long long Now() { return Clock::now().time_since_epoch().count(); }

struct Load {
    Load(const std::string& url, int seatsAtTable)
        : address(QString::fromStdString(url)), seats(seatsAtTable), payloads(DefaultSettings()) {}

    QUrl address;
    int seats;
    StandIn::Payloads payloads;
    QNetworkAccessManager web;
    std::vector<double> latencies;
    int running = 0;
    int sent = 0;
    int refusals = 0;
    int failedLogins = 0;
    bool isChatting = false;
};

class Player final : public QObject {
public:
    Player(Load& load, int number) : load(load), number(number) {
        connect(&socket, &QWebSocket::textMessageReceived, this, &Player::OnFrame);
        connect(&socket, &QWebSocket::disconnected, this, [this] { isConnected = false; });
    }

    std::function<void()> onConnected;
    std::function<void()> onSeated;
    bool isConnected = false;
    bool isRunning = false;

    void LogIn() {
        QNetworkRequest request(load.address.resolved(QUrl("/api/v1/auth/guest")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        const std::string sealed = load.payloads.Seal({{"did", fmt::format("bench-{}-{}", Now(), number)}});
        QNetworkReply* reply =
            load.web.post(request, "data=" + QUrl::toPercentEncoding(QString::fromStdString(sealed)));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QByteArray token = reply->rawHeader("authorization");
            if (token.isEmpty()) {
                ++load.failedLogins;
                return;
            }
            QUrl url = load.address;
            url.setScheme(url.scheme() == "https" ? "wss" : "ws");
            url.setPath("/v1/socket.io/");
            url.setQuery("EIO=4&transport=websocket&t=" + QString::fromUtf8(token));
            socket.open(url);
        });
    }

    void Sit() {
        Emit("LUDO_public_room", {{"iLobbyId", kLobby}, {"iLobbyChips", kStake}, {"iMaxPlayer", load.seats}},
             1);
    }

    void Chat() {
        if (!isRunning || !isConnected) return;
        Emit("pc", {{"a", turnId}, {"b", std::to_string(Now())}});
        ++load.sent;
    }

private:
    void Emit(std::string_view event, const Json& payload, std::optional<std::int64_t> id = std::nullopt) {
        const Json argument{{"data", load.payloads.Seal(payload)}};
        const SocketIoPacket packet{SocketIoPacket::Type::Event, Json::array({event, argument}), id};
        socket.sendTextMessage(QString::fromStdString(packet.Frame()));
        // Now rather than at the loop's next turn: the time runs from the moment it was written.
        socket.flush();
    }

    void OnFrame(const QString& text) {
        const std::string frame = text.toStdString();
        if (frame.starts_with('0') || frame == "2") {
            socket.sendTextMessage(frame == "2" ? "3" : "40");
            return;
        }
        const std::optional<SocketIoPacket> packet = SocketIoPacket::Parse(frame);
        if (!packet) return;
        if (packet->type == SocketIoPacket::Type::Connect) {
            isConnected = true;
            if (onConnected) onConnected();
        } else if (packet->type == SocketIoPacket::Type::Ack && packet->id == 1) {
            const Json answer = load.payloads.Open(packet->data.at(0).get<std::string>());
            if (answer.value("status", "") != "200") ++load.refusals;
            turnId = answer.value("iTurnId", 0);
            if (onSeated) onSeated();
        } else if (packet->type == SocketIoPacket::Type::Event && packet->data.size() > 1) {
            OnEvent(packet->data[0].get<std::string>(), packet->data[1]);
        }
    }

    void OnEvent(const std::string& event, const Json& argument) {
        if (!argument.is_string()) return;
        if (event == "tableInit" && !isRunning) {
            const Json record = load.payloads.Open(argument.get<std::string>());
            if (record.value("eStatus", "") == "Running") {
                isRunning = true;
                ++load.running;
            }
        } else if (event == "pc" && load.isChatting) {
            const long long arrived = Now();
            const Json message = load.payloads.Open(argument.get<std::string>());
            if (message.value("a", 0) == turnId) return;
            const auto sentAt = ParseNumber<long long>(message.value("b", ""));
            if (sentAt) load.latencies.push_back(static_cast<double>(arrived - *sentAt) / 1e6);
        }
    }

    Load& load;
    const int number;
    QWebSocket socket;
    int turnId = 0;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

Json MeasureTables(const std::string& url, int tableCount, int seats, int chatSeconds) {
    // 800 clients, most of them idle at any moment, are read as the server reads them.
    EnsureApplication(true);
    Load load(url, seats);
    std::vector<std::unique_ptr<Player>> players;
    int connected = 0;
    for (int number = 0; number < tableCount * seats; ++number) {
        players.push_back(std::make_unique<Player>(load, number));
        players.back()->onConnected = [&] { ++connected; };
    }
    // A few logins at a time, as players come.
    for (std::size_t first = 0; first < players.size(); first += 20) {
        for (std::size_t number = first; number < std::min(first + 20, players.size()); ++number)
            players[number]->LogIn();
        Await(
            [&] {
                return connected + load.failedLogins >=
                       static_cast<int>(std::min(first + 20, players.size()));
            },
            60, "logins");
        if (load.failedLogins > 0) throw std::runtime_error("The server refused a guest login");
    }
    // One after another, so that each table fills before the next one opens.
    std::size_t next = 0;
    bool isSeated = true;
    for (auto& player : players) player->onSeated = [&] { isSeated = true; };
    while (next < players.size()) {
        Await([&] { return isSeated; }, 30, "a seat");
        isSeated = false;
        players[next++]->Sit();
    }
    Await([&] { return load.running == static_cast<int>(players.size()); }, 60, "every table to start");

    // Each player says something every two seconds, all at their own moments.
    load.isChatting = true;
    std::vector<std::unique_ptr<QTimer>> timers;
    for (std::size_t number = 0; number < players.size(); ++number) {
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        Player* player = players[number].get();
        QObject::connect(timer.get(), &QTimer::timeout, player, [player] { player->Chat(); });
        const int phase = static_cast<int>(number * 2000 / players.size());
        // The first message at its own moment, then one every two seconds.
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                         [raw = timer.get()] { raw->setInterval(2000); });
        timer->start(phase);
        timers.push_back(std::move(timer));
    }
    QElapsedTimer clock;
    clock.start();
    Await([&] { return clock.elapsed() > qint64{chatSeconds} * 1000; }, chatSeconds + 5, "the chat");
    timers.clear();
    // What is still on its way.
    clock.restart();
    Await([&] { return clock.elapsed() > 1000; }, 5, "the last messages");
    load.isChatting = false;

    const int connectedAtEnd = static_cast<int>(
        std::ranges::count_if(players, [](const auto& player) { return player->isConnected; }));
    return {{"tables", tableCount},
            {"clients", players.size()},
            {"stillConnected", connectedAtEnd},
            {"refusedSeats", load.refusals},
            {"messagesSent", load.sent},
            {"deliveries", load.latencies.size()},
            {"deliveriesExpected", load.sent * (seats - 1)},
            {"medianMs", std::round(Percentile(load.latencies, 0.5) * 100) / 100},
            {"p99Ms", std::round(Percentile(load.latencies, 0.99) * 100) / 100},
            {"maxMs", std::round(Percentile(load.latencies, 1) * 100) / 100}};
}

}  // namespace Tarvelo
