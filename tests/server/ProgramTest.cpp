// brimvale-server as a process, over real sockets.
#include <gmock/gmock.h>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>
#include <csignal>
#include <thread>

#include "server/rooms/GuessLimit.h"
#include "tests/support/Embedded.h"
#include "tests/support/Loopback.h"

namespace Tarvelo {
namespace {

// Each test has a server process of its own, on its own port and data folder. The constructor
// starts it plainly; a test that needs a descriptor limit or TLS resets it and calls Start again.
class ServerProgram : public LoopbackTest {
protected:
    ServerProgram() { Start(); }

    // `descriptors` limits those the process may open.
    void Start(std::optional<int> descriptors = std::nullopt, bool isOverTls = false) {
        // Port 0 has the system pick a free port, so the tests never clash over one, but the
        // address must then be read back from the server's output.
        std::vector<std::string> arguments{"--port", "0", "--data-dir", folder.path().toStdString()};
        if (isOverTls) arguments.insert(arguments.end(), {"--tls-cert", kCertificate, "--tls-key", kKey});
        if (descriptors) {
            // Soft and hard limit are the same, as in --nofile=100:100, so the server cannot raise
            // its own. prlimit then becomes the server, so the child's processor time is the
            // server's.
            std::vector<std::string> limited{fmt::format("--nofile={0}:{0}", *descriptors), BRIMVALE_SERVER};
            limited.insert(limited.end(), arguments.begin(), arguments.end());
            server.emplace("prlimit", limited);
        } else {
            server.emplace(BRIMVALE_SERVER, arguments);
        }
        // Waits for the server's first line and keeps it from "http" to its end as the origin.
        // Nothing may be sent before this, and each Start brings a new origin.
        const std::string line = server->ReadLine();
        origin = line.substr(line.find("http"));
    }

    // Searches from the end because the scheme has a colon too: an origin ending in ":40123" gives
    // 40123.
    quint16 Port() const { return static_cast<quint16>(std::stoi(origin.substr(origin.rfind(':') + 1))); }

    static constexpr const char* kCertificate = BRIMVALE_SOURCE "/tests/support/loopback-cert.pem";
    static constexpr const char* kKey = BRIMVALE_SOURCE "/tests/support/loopback-key.pem";

    // Logs in as the guest of this device and returns the bare token, to which HTTP callers add
    // "Bearer " themselves. With no response value() throws, which fails the test at once.
    std::string LogIn(const std::string& deviceId = "tv") {
        HttpRequest request{HttpMethod::Post, origin + "/api/v1/auth/guest"};
        Random random;
        request.SetForm({{"data", cipher.Encrypt(JsonText(Json{{"did", deviceId}}), random)}});
        return Fetch(request).response.value().Header("authorization");
    }

    // 0 when there is no response.
    int StatusOf(const HttpRequest& request) {
        return Fetch(request).response.value_or(HttpResponse{}).status;
    }

    // Outlives a restart, so a second Start finds the accounts of the first. Declared before the
    // server, it is removed only after the process object is gone.
    QTemporaryDir folder;
    const PayloadCipher cipher{DefaultSettings()};
    std::optional<ChildProcess> server;
    std::string origin;
};

TEST_F(ServerProgram, ServesTheUsualSocketIoClient) {
    ChildProcess client = ChildProcess::Peer("socket-client.js", {origin, LogIn()});
    // The lines are read in the order the client prints them: first the sealed account with a new
    // guest's chips, then the acknowledgement.
    EXPECT_EQ(Json::parse(cipher.Decrypt(client.ReadLine()).value())["nTotalChips"], 2500);
    EXPECT_EQ(client.ReadLine(), "acknowledged");
    EXPECT_EQ(ChildProcess::Peer("socket-client.js", {origin, "forged"}).ReadLine(), "authentication_error");
}

TEST_F(ServerProgram, AKillDropsTheSocketAndLosesNoAccount) {
    const std::string token = LogIn();
    SocketProbe probe(*network, origin, token, {"userData"});
    PollUntil([&] { return probe.Count("userData") == 1; });
    server.reset();
    PollUntil([&] { return probe.Count("disconnected") == 1; });
    // Moves the test's clock on instead of sleeping through the five seconds.
    clock.Advance(FromSeconds(5));
    PollUntil([&] { return probe.Count("failed") == 1; });

    Start();
    // Built after Start, since the new process listens on another port.
    const std::string url = origin + "/api/v1/player/profile";
    // Without a token the route refuses, so the 200 below shows that the restarted server still
    // knows the old token and its account.
    EXPECT_EQ(StatusOf({.url = url}), 401);
    EXPECT_EQ(StatusOf({.url = url, .headers = {{"authorization", "Bearer " + token}}}), 200);
}

TEST_F(ServerProgram, CutsOffOversizedMessagesAndServesOn) {
    const std::string huge(4 << 20, 'x');
    // Status 0 means that the 4 MiB body got no answer at all, not an error status.
    EXPECT_EQ(
        StatusOf({HttpMethod::Post, origin + "/api/v1/auth/guest", {{"Content-Type", "text/plain"}}, huge}),
        0);

    SocketProbe probe(*network, origin, LogIn(), {});
    PollUntil([&] { return probe.client.IsConnected(); });
    int answers = 0;
    for (int sent = 1; sent <= 10; ++sent) {
        probe.client.Emit("pingPong", huge.substr(0, 60'000),
                          {this, [&](const SocketMessage&) { ++answers; }});
        // A disconnection ends the wait too, so a server that cuts off too early fails the count
        // below instead of leaving the test waiting.
        PollUntil([&] { return answers == sent || !probe.client.IsConnected(); });
    }
    EXPECT_EQ(answers, 10) << "the limit is on each message, not on their sum";
    probe.client.Emit("pingPong", huge);
    PollUntil([&] { return !probe.client.IsConnected(); });
    EXPECT_EQ(StatusOf({.url = origin + "/health"}), 200);
}

TEST_F(ServerProgram, KeepsDescriptorsForItselfAndNeitherSpinsNorStopsWhenConnectionsWouldTakeThemAll) {
    server.reset();
    Start(100);
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    // 150 connections against 100 descriptors: the server cannot hold them all, whatever it keeps
    // open itself.
    for (int count = 0; count < 150; ++count) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QHostAddress::LocalHost, Port());
    }
    // Goes by the steady clock, because processor time below is set against real time.
    const auto wait = [&](std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        PollUntil([&] { return std::chrono::steady_clock::now() > end; });
    };
    // Lets the rush of connecting pass first, so that only the idle state is measured.
    wait(std::chrono::milliseconds(500));
    const std::chrono::milliseconds before = server->ProcessorTime();
    wait(std::chrono::milliseconds(2000));
    // A loop woken again and again by connections it cannot accept would use nearly all of the
    // 2000 ms; less than a quarter is allowed.
    EXPECT_LT(server->ProcessorTime() - before, std::chrono::milliseconds(500)) << "it spins";

    // Destroying the sockets closes them, which gives the server its descriptors back.
    crowd.clear();
    wait(std::chrono::milliseconds(1500));
    EXPECT_EQ(StatusOf({.url = origin + "/health"}), 200);
}

// Under TLS, what waits for a client is mostly enciphered already, where the socket's own count of what waits
// leaves it out. The game's data is some 11 kB for a request of 60 bytes.
TEST_F(ServerProgram, LetsGoOverTlsOfAClientThatAsksOnAndNeverReadsItsAnswers) {
    server.reset();
    Start(std::nullopt, true);
    // Qt's own client reads all that comes, wanted or not: this one is made of OpenSSL alone, and its kernel
    // takes in little.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                    &SSL_CTX_free);
    ASSERT_EQ(SSL_CTX_load_verify_locations(context.get(), kCertificate, nullptr), 1);
    // The handshake fails unless the server's certificate checks out against the one loaded above.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    // Set before connect, so that the window offered to the server is small from the start.
    setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), &SSL_free);
    SSL_set_fd(tls.get(), client);
    ASSERT_EQ(SSL_connect(tls.get()), 1);
    // The kernel tells of a connection let go by a signal, unless it is told not to.
    std::signal(SIGPIPE, SIG_IGN);

    constexpr std::string_view kData = "GET /api/v2/json/get/BV/1/android HTTP/1.1\r\nHost: server\r\n\r\n";
    // Far more than the kernel holds for both ends.
    constexpr int kRequests = 4000;
    // Counts requests written whole. No answer is ever read, so at some 11 kB each all 4000 would
    // leave about 44 MB waiting.
    int sent = 0;
    // A failed write is how the client learns that it was let go. One may still succeed just after
    // the server closes, so the count can run slightly past the cut.
    while (sent < kRequests &&
           SSL_write(tls.get(), kData.data(), static_cast<int>(kData.size())) == std::ssize(kData)) {
        ++sent;
        // Each is answered before the next comes, as a game asks: requests that piled up unread would be
        // taken for one too large.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SSL_set_fd leaves the descriptor to its caller, so SSL_free would not close it.
    close(client);
    EXPECT_LT(sent, kRequests) << "the client is still served";
    // The origin is now a TLS one, so the client is rebuilt to accept the test certificate.
    network.emplace(clock, MakeSystemTransport(origin, kCertificate));
    EXPECT_EQ(StatusOf({.url = origin + "/health"}), 200);
}

// Guests cost nothing to make, so the wrong codes of all that come from one address count together.
TEST_F(ServerProgram, WrongCodesFromOneAddressHoldUpAllItsAccounts) {
    // Connects as the guest of this device, sends the wrong code `times` times and returns the
    // status of the last answer.
    const auto guess = [&](const std::string& deviceId, int times) {
        SocketProbe probe(*network, origin, LogIn(deviceId), {});
        PollUntil([&] { return probe.client.IsConnected(); });
        Random random;
        const Json request{{"vPrivateCode", "20000000"}, {"iLobbyId", 1}, {"iLobbyChips", 100}};
        std::string status;
        for (int sent = 0; sent < times; ++sent) {
            // Cleared before each request, or the wait below would end at once on the previous
            // answer.
            status.clear();
            probe.client.Emit("LUDO_private_room", {{"data", cipher.Encrypt(JsonText(request), random)}},
                              {this, [&](const SocketMessage& message) {
                                   const std::string sealed = message.arguments.at(0);
                                   status = Json::parse(cipher.Decrypt(sealed).value()).at("status");
                               }});
            PollUntil([&] { return !status.empty(); });
        }
        return status;
    };
    const int eachGuesses = 2;  // Fewer than would hold up one account.
    // Guests times guesses reach the address's limit: were it 20, ten guests would guess twice
    // each, and all still get 404.
    for (int guest = 0; guest < StandIn::GuessLimit::kWrongPerAddress / eachGuesses; ++guest)
        EXPECT_EQ(guess("guesser-" + std::to_string(guest), eachGuesses), "404");
    // This guest has no wrong code of its own, so a 429 on its first can only come from the shared
    // count.
    EXPECT_EQ(guess("guesser-new", 1), "429");
}

}  // namespace
}  // namespace Tarvelo
