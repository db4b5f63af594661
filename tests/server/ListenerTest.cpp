// The listener in this process, over real sockets of loopback: what one client may hold of it.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpSocket>
#include <filesystem>

#include "server/program/Listener.h"
#include "tests/support/Embedded.h"
#include "tests/support/Loopback.h"

namespace Tarvelo {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kHealth = "GET /health HTTP/1.1\r\nHost: server\r\n\r\n";

class Listening : public LoopbackTest {
protected:
    void Listen(const StandIn::ConnectionLimits& limits,
                const std::optional<QSslConfiguration>& tls = std::nullopt) {
        listener.emplace(server, QHostAddress::LocalHost, 0, limits, tls);
    }

    // A client from `from`, one of loopback's addresses.
    std::unique_ptr<QTcpSocket> Open(const char* from = "127.0.0.1") {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(from));
        socket->connectToHost(QHostAddress::LocalHost, listener->Port());
        PollUntil([&] { return socket->state() != QAbstractSocket::ConnectingState; });
        return socket;
    }

    // The status line of the answer to /health, or "" when the connection ends first.
    std::string AskHealth(QTcpSocket& socket) {
        socket.write(kHealth.data(), std::ssize(kHealth));
        PollUntil(
            [&] { return socket.canReadLine() || socket.state() == QAbstractSocket::UnconnectedState; });
        const std::string line = socket.readLine().trimmed().toStdString();
        socket.readAll();
        return line;
    }

    // Serves for `time`, which must be far beyond the limits it checks; `each` runs on every turn.
    void Serve(
        std::chrono::milliseconds time, const std::function<void()>& each = [] {}) {
        QElapsedTimer elapsed;
        elapsed.start();
        PollUntil([&] {
            each();
            return elapsed.elapsed() > time.count();
        });
    }

    std::string Origin() { return "http://127.0.0.1:" + std::to_string(listener->Port()); }

    std::string LogIn(const std::string& deviceId) {
        HttpRequest request{HttpMethod::Post, Origin() + "/api/v1/auth/guest"};
        Random random;
        request.SetForm({{"data", cipher.Encrypt(JsonText({{"did", deviceId}}), random)}});
        return Fetch(request).response.value().Header("authorization");
    }

    static bool IsOpen(const QTcpSocket& socket) { return socket.state() == QAbstractSocket::ConnectedState; }

    // A client whose kernel takes in little of what comes to it, and which reads none of it.
    int OpenUnreading() {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(listener->Port())};
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        return client;
    }

    // False once the server has let the client go.
    static bool Send(int client, std::string_view bytes) {
        return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    // Sends until `sendOne` finds the client let go, or `most` times, each served before the next goes;
    // returns how many went. What waits unsent in the server for its clients stays within a few megabytes.
    int SendUntilLetGo(int most, const std::function<bool()>& sendOne) {
        constexpr qint64 kMostHeld = 5 << 20;
        qint64 held = 0;
        int sent = 0;
        while (sent < most && held <= kMostHeld && sendOne()) {
            ++sent;
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
            held = 0;
            for (const QSslSocket* each : listener->findChildren<QSslSocket*>())
                held += each->bytesToWrite() + each->encryptedBytesToWrite();
        }
        EXPECT_LE(held, kMostHeld) << "after " << sent;
        return sent;
    }

    // The listener's end of the client's connection, which is a descriptor of this process too.
    static std::optional<int> ServersEndOf(const QTcpSocket& client) {
        const auto portOf = [](int descriptor, auto query) -> std::optional<int> {
            sockaddr_in address{};
            socklen_t length = sizeof address;
            if (query(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
                address.sin_family != AF_INET)
                return std::nullopt;
            return ntohs(address.sin_port);
        };
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const std::optional<int> descriptor = ParseNumber<int>(entry.path().filename().string());
            if (descriptor && portOf(*descriptor, getpeername) == client.localPort() &&
                portOf(*descriptor, getsockname) == client.peerPort())
                return descriptor;
        }
        return std::nullopt;
    }

    const PayloadCipher cipher{DefaultSettings()};
    QTemporaryDir folder;
    StandIn::Server server{{clock, Random(1), DefaultSettings(), folder.path().toStdString(), ReadAsset}};
    std::optional<StandIn::Listener> listener;
};

TEST_F(Listening, LetsGoOfConnectionsThatAreSilentTrickleTheirHeadOrIdle) {
    Listen({.headTime = 300ms, .bodyTime = 300ms, .idleTime = 1000ms});
    const auto silent = Open();
    const auto trickling = Open();
    const auto idle = Open();
    const auto slowBody = Open();
    EXPECT_EQ(AskHealth(*idle), "HTTP/1.1 200 OK");
    slowBody->write("POST /health HTTP/1.1\r\nHost: server\r\nContent-Length: 100\r\n\r\n");

    std::size_t sent = 0;
    QElapsedTimer pace;
    pace.start();
    // A byte every 20 ms: the head never ends, though the client is never quiet for long.
    Serve(3s, [&] {
        if (pace.elapsed() < 20 || !IsOpen(*trickling)) return;
        pace.restart();
        trickling->write(&kHealth.substr(sent++ % 16)[0], 1);
        if (IsOpen(*slowBody)) slowBody->write("x");
    });
    EXPECT_FALSE(IsOpen(*silent));
    EXPECT_FALSE(IsOpen(*trickling)) << sent << " bytes went in";
    EXPECT_FALSE(IsOpen(*idle));
    EXPECT_FALSE(IsOpen(*slowBody));

    // A client that keeps its pace is served on one connection, request after request.
    const auto steady = Open();
    for (int request = 0; request < 4; ++request) {
        EXPECT_EQ(AskHealth(*steady), "HTTP/1.1 200 OK");
        Serve(200ms);
    }
}

TEST_F(Listening, ClosesConnectionsBeyondTheCapsAndCountsThoseThatEnd) {
    Listen({.most = 5, .mostPerAddress = 3});
    std::vector<std::unique_ptr<QTcpSocket>> first;
    for (int count = 0; count < 3; ++count) first.push_back(Open("127.0.0.1"));
    const auto beyondTheAddress = Open("127.0.0.1");
    EXPECT_EQ(AskHealth(*beyondTheAddress), "HTTP/1.1 503 Service Unavailable");
    std::vector<std::unique_ptr<QTcpSocket>> second;
    for (int count = 0; count < 2; ++count) second.push_back(Open("127.0.0.2"));
    const auto beyondAll = Open("127.0.0.3");
    EXPECT_EQ(AskHealth(*beyondAll), "HTTP/1.1 503 Service Unavailable");
    for (const auto& socket : first) EXPECT_EQ(AskHealth(*socket), "HTTP/1.1 200 OK");
    for (const auto& socket : second) EXPECT_EQ(AskHealth(*socket), "HTTP/1.1 200 OK");

    // A WebSocket counts while it is open.
    second.back()->close();
    first.back()->close();
    Serve(200ms);
    SocketProbe probe(*network, "http://127.0.0.1:" + std::to_string(listener->Port()), "forged", {});
    PollUntil([&] { return probe.Count("refused") + probe.Count("failed") > 0; });
    Serve(300ms);
    EXPECT_EQ(AskHealth(*Open("127.0.0.1")), "HTTP/1.1 200 OK");
    EXPECT_EQ(AskHealth(*Open("127.0.0.4")), "HTTP/1.1 200 OK");
}

// What ages is forgotten once a second, also while no table has a timer that wakes the server.
TEST_F(Listening, ForgetsTheOldArchiveWhileNoTableIsOpen) {
    Listen({});
    server.database.Run("INSERT INTO closed_tables VALUES ('past', ?, '{}')",
                        {ToUnixMilliseconds(clock.UtcNow() - std::chrono::days(8))});
    Serve(1500ms);
    EXPECT_EQ(server.database.Run("SELECT COUNT(*) FROM closed_tables")[0][0], "0");
}

TEST_F(Listening, ServesEverySocketInTurnAndLetsGoOfOneThatFloods) {
    Listen({});
    SocketProbe flooder(*network, Origin(), LogIn("flooder"), {});
    SocketProbe player(*network, Origin(), LogIn("player"), {});
    PollUntil([&] { return flooder.client.IsConnected() && player.client.IsConnected(); });

    int flooded = 0;
    for (int count = 0; count < 1000; ++count) {
        flooder.client.Emit("pingPong", count, {this, [&](const SocketMessage&) { ++flooded; }});
    }
    bool isAnswered = false;
    player.client.Emit("pingPong", 0, {this, [&](const SocketMessage&) { isAnswered = true; }});
    PollUntil([&] { return isAnswered; });
    Serve(500ms);
    EXPECT_FALSE(flooder.client.IsConnected());
    EXPECT_LT(flooded, 1000);
    EXPECT_TRUE(player.client.IsConnected());
}

// Each answer of the game's data is some 11 kB for a request of 60 bytes: a client that asks and never reads
// would have the server keep all it was sent.
TEST_F(Listening, LetsGoOfAClientThatAsksOnAndNeverReadsItsAnswers) {
    constexpr std::string_view kData = "GET /api/v2/json/get/BV/1/android HTTP/1.1\r\nHost: server\r\n\r\n";
    // Far more than the kernel holds for both ends: the rest waits in the server.
    constexpr int kRequests = 4000;
    Listen({});
    const int plain = OpenUnreading();
    EXPECT_LT(SendUntilLetGo(kRequests, [&] { return Send(plain, kData); }), kRequests);
    close(plain);
    EXPECT_EQ(AskHealth(*Open()), "HTTP/1.1 200 OK");
}

// Qt answers a WebSocket's pings by itself, pong for ping, below the frames that the server serves.
TEST_F(Listening, LetsGoOfAWebSocketThatPingsAndNeverReadsThePongs) {
    Listen({});
    const int client = OpenUnreading();
    ASSERT_TRUE(Send(client,
                     "GET /v1/socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: server\r\n"
                     "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n"));
    std::string answer;
    PollUntil([&] {
        std::array<char, 256> bytes{};
        const auto length = recv(client, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (length > 0) answer.append(bytes.data(), length);
        return answer.find("\r\n\r\n") != std::string::npos;
    });
    ASSERT_THAT(answer, testing::StartsWith("HTTP/1.1 101"));

    // Masked with zeros, of the most a ping may carry.
    std::string ping = std::string("\x89\xfd", 2) + std::string(4, '\0') + std::string(125, 'p');
    std::string pings;
    for (int count = 0; count < 500; ++count) pings += ping;
    constexpr int kBursts = 1000;
    EXPECT_LT(SendUntilLetGo(kBursts, [&] { return Send(client, pings); }), kBursts);
    close(client);
    EXPECT_EQ(AskHealth(*Open()), "HTTP/1.1 200 OK");
}

// Qt accepts all that wait at once; were they all set up then, a crowd would hold up the tables' turns.
TEST_F(Listening, SetsUpACrowdThatCameAtOnceAFewInEachTurnOfTheLoop) {
    // Beyond the fifty that Qt has the kernel keep waiting: the kernel drops the handshakes of the rest,
    // which try again only a second later, and then later still.
    constexpr int kCrowd = 200;
    Listen({.most = 2 * kCrowd, .mostPerAddress = 2 * kCrowd});
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(listener->Port())};
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> crowd;
    for (int count = 0; count < kCrowd; ++count) {
        crowd.push_back(
            {.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), .events = POLLOUT});
        connect(crowd.back().fd, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    // Each connects before the server accepts any.
    int connected = 0;
    for (int patience = 0; patience < 50 && connected < kCrowd; ++patience)
        connected = poll(crowd.data(), crowd.size(), 10);
    EXPECT_EQ(connected, kCrowd);

    // Each plain socket of the listener's lies within a socket that would speak TLS if told to.
    const auto setUp = [&] { return listener->findChildren<QSslSocket*>().size(); };
    QCoreApplication::processEvents();
    EXPECT_LT(setUp(), kCrowd / 2);
    PollUntil([&] { return setUp() == kCrowd; });
    for (const pollfd& each : crowd) close(each.fd);
}

// Else a frame that follows one not yet acknowledged waits for the client's delayed acknowledgement: tens of
// milliseconds on loopback, in the midst of a turn.
TEST_F(Listening, SendsWhatItWritesAtOnce) {
    Listen({});
    const auto client = Open();
    EXPECT_EQ(AskHealth(*client), "HTTP/1.1 200 OK");
    const std::optional<int> served = ServersEndOf(*client);
    ASSERT_TRUE(served);
    int isAtOnce = 0;
    socklen_t length = sizeof isAtOnce;
    ASSERT_EQ(getsockopt(*served, IPPROTO_TCP, TCP_NODELAY, &isAtOnce, &length), 0);
    EXPECT_EQ(isAtOnce, 1);
}

TEST_F(Listening, SpeaksTlsToWhoTrustsItsCertificateAndLetsGoOfWhoStallsInTheHandshake) {
    constexpr const char* kCertificate = BRIMVALE_SOURCE "/tests/support/loopback-cert.pem";
    Listen({.most = 2, .headTime = 300ms},
           StandIn::ReadTlsFiles(kCertificate, BRIMVALE_SOURCE "/tests/support/loopback-key.pem"));
    const std::string origin = "https://127.0.0.1:" + std::to_string(listener->Port());
    network.emplace(clock, MakeSystemTransport(origin, kCertificate));
    EXPECT_EQ(Fetch({.url = origin + "/health"}).response.value_or(HttpResponse{}).status, 200);
    network.emplace(clock, MakeSystemTransport(origin));
    EXPECT_FALSE(Fetch({.url = origin + "/health"}).response) << "an unknown certificate is trusted";

    // Neither a stalled handshake nor plain HTTP keeps its place for long.
    const auto stalled = Open();
    const auto plain = Open();
    plain->write(kHealth.data(), std::ssize(kHealth));
    Serve(1500ms);
    EXPECT_FALSE(IsOpen(*stalled));
    EXPECT_FALSE(IsOpen(*plain));
    network.emplace(clock, MakeSystemTransport(origin, kCertificate));
    EXPECT_EQ(Fetch({.url = origin + "/health"}).response.value_or(HttpResponse{}).status, 200);
}

}  // namespace
}  // namespace Tarvelo
