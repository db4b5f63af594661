// Each guesser speaks HTTP and WebSocket over a socket of its own that is bound to its address, since Qt's
// clients cannot choose the address that they come from: a login, then an upgrade, then socket.io frames.
#include "tools/bench/Guessers.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "app/Application.h"
#include "engine/base/Random.h"
#include "engine/base/SocketIoPacket.h"
#include "server/core/Payloads.h"
#include "tools/bench/EventLoop.h"

namespace Tarvelo {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// The loopback addresses of the guessers start past those of the players and of the idle crowd.
constexpr int kFirstAddress = 20;
constexpr auto kAgain = std::chrono::seconds(1);

struct Crowd {
    QUrl address;
    StandIn::Payloads payloads{DefaultSettings()};
    Random random{1};
    int sent = 0;
    int dropped = 0;
    bool isOver = false;
    std::map<std::string, int> answers;
};

class Guesser final : public QObject {
public:
    Guesser(Crowd& crowd, QHostAddress from, int number, std::chrono::milliseconds pace)
        : crowd(crowd), from(std::move(from)), number(number) {
        connect(&login, &QTcpSocket::connected, this, &Guesser::AskForToken);
        connect(&login, &QTcpSocket::readyRead, this, &Guesser::ReadToken);
        connect(&socket, &QTcpSocket::connected, this, &Guesser::AskForUpgrade);
        connect(&socket, &QTcpSocket::readyRead, this, &Guesser::ReadFrames);
        connect(&socket, &QTcpSocket::disconnected, this, &Guesser::OnDropped);
        pacer.setTimerType(Qt::PreciseTimer);
        pacer.setInterval(pace);
        pacer.callOnTimeout(this, &Guesser::Guess);
    }

    void LogIn() {
        received.clear();
        login.abort();
        login.bind(from);
        login.connectToHost(crowd.address.host(), static_cast<quint16>(crowd.address.port()));
    }

private:
    void AskForToken() {
        const std::string sealed = crowd.payloads.Seal({{"did", fmt::format("bench-guesser-{}", number)}});
        const QByteArray body = "data=" + QUrl::toPercentEncoding(QString::fromStdString(sealed));
        login.write(
            "POST /api/v1/auth/guest HTTP/1.1\r\nHost: server\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    void ReadToken() {
        received += login.readAll();
        const qsizetype headEnd = received.indexOf(kHeadEnd.data());
        if (headEnd < 0) return;
        QByteArray token;
        for (const QByteArray& line : received.left(headEnd).split('\n')) {
            if (line.toLower().startsWith("authorization:"))
                token = line.mid(line.indexOf(':') + 1).trimmed();
        }
        login.abort();
        received.clear();
        if (token.isEmpty()) return Retry();
        path = "/v1/socket.io/?EIO=4&transport=websocket&t=" + token;
        socket.bind(from);
        socket.connectToHost(crowd.address.host(), static_cast<quint16>(crowd.address.port()));
    }

    void AskForUpgrade() {
        isUpgraded = false;
        socket.write("GET " + path +
                     " HTTP/1.1\r\nHost: server\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }

    void ReadFrames() {
        received += socket.readAll();
        if (!isUpgraded) {
            const qsizetype headEnd = received.indexOf(kHeadEnd.data());
            if (headEnd < 0) return;
            if (!received.startsWith("HTTP/1.1 101")) return socket.abort();
            isUpgraded = true;
            received.remove(0, headEnd + std::ssize(kHeadEnd));
        }
        // The server's frames are unmasked; none that it sends here needs more than 16 bits of length.
        while (received.size() >= 2) {
            const auto opcode = static_cast<std::uint8_t>(received[0]) & 0x0f;
            qsizetype length = static_cast<std::uint8_t>(received[1]) & 0x7f;
            qsizetype start = 2;
            if (length == 126) {
                if (received.size() < 4) return;
                length =
                    (static_cast<std::uint8_t>(received[2]) << 8) | static_cast<std::uint8_t>(received[3]);
                start = 4;
            } else if (length == 127) {
                return socket.abort();
            }
            if (received.size() < start + length) return;
            const std::string text = received.mid(start, length).toStdString();
            received.remove(0, start + length);
            if (opcode == 1) OnText(text);
        }
    }

    void OnText(const std::string& text) {
        if (text.starts_with('0') || text == "2") return Send(text == "2" ? "3" : "40");
        const std::optional<SocketIoPacket> packet = SocketIoPacket::Parse(text);
        if (!packet) return;
        if (packet->type == SocketIoPacket::Type::Connect) {
            pacer.start();
        } else if (packet->type == SocketIoPacket::Type::Ack && !packet->data.empty()) {
            const Json answer = crowd.payloads.Open(packet->data.at(0).get<std::string>());
            ++crowd.answers[answer.value("status", "?")];
        }
    }

    // A code whose first digit no room's code has, so that it is wrong whoever asks.
    void Guess() {
        const Json request{{"iLobbyId", 1},
                           {"iLobbyChips", 100},
                           {"iMaxPlayer", 4},
                           {"vPrivateCode", fmt::format("2{:07}", crowd.random.Range(0, 10'000'000))}};
        const Json argument{{"data", crowd.payloads.Seal(request)}};
        Send(SocketIoPacket{SocketIoPacket::Type::Event, Json::array({"LUDO_private_room", argument}),
                            ++lastId}
                 .Frame());
        ++crowd.sent;
    }

    // A client's frame is masked; a mask of zeros leaves the text as it is.
    void Send(std::string_view text) {
        QByteArray frame(1, static_cast<char>(0x81));
        if (text.size() < 126) {
            frame += static_cast<char>(0x80 | text.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(text.size() >> 8);
            frame += static_cast<char>(text.size() & 0xff);
        }
        frame += QByteArray(4, '\0');
        frame += QByteArray(text.data(), std::ssize(text));
        socket.write(frame);
    }

    void OnDropped() {
        pacer.stop();
        if (crowd.isOver) return;
        ++crowd.dropped;
        Retry();
    }

    void Retry() { QTimer::singleShot(kAgain, this, &Guesser::LogIn); }

    Crowd& crowd;
    const QHostAddress from;
    const int number;
    QTcpSocket login;
    QTcpSocket socket;
    QTimer pacer;
    QByteArray received;
    QByteArray path;
    bool isUpgraded = false;
    std::int64_t lastId = 0;
};

}  // namespace

Json GuessAsACrowd(const std::string& url, int perMinute, int addresses, int guestsPerAddress) {
    EnsureApplication();
    Crowd crowd{.address = QUrl(QString::fromStdString(url))};
    const int guests = addresses * guestsPerAddress;
    const std::chrono::milliseconds pace(60'000LL * guests / std::max(perMinute, 1));
    std::vector<std::unique_ptr<Guesser>> guessers;
    for (int number = 0; number < guests; ++number) {
        const QHostAddress from(fmt::format("127.0.0.{}", kFirstAddress + number % addresses).c_str());
        guessers.push_back(std::make_unique<Guesser>(crowd, from, number, pace));
        // Spread over the first pace, so that the guesses come evenly.
        QTimer::singleShot(pace * number / guests, guessers.back().get(),
                           [guesser = guessers.back().get()] { guesser->LogIn(); });
    }

    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char ignored[256];
        if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0) loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    crowd.isOver = true;
    guessers.clear();
    return {{"guests", guests},
            {"addresses", addresses},
            {"seconds", seconds},
            {"sent", crowd.sent},
            {"answers", crowd.answers},
            {"drops", crowd.dropped},
            {"perMinute", std::round(crowd.sent * 60 / std::max(seconds, 1.0))}};
}

}  // namespace Tarvelo
