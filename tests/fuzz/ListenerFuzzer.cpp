// The stand-in server's listener over real sockets of loopback: clients that the input opens from two
// addresses, writes to in pieces, lets fall silent and closes. What they write is a head of the input's, a
// well-formed head with headers of the input's, a chunked body, or an upgrade to WebSocket followed by
// frames. The caps and times are small, so that the input meets them. Whatever comes, no error line is
// logged, and once the input's clients are gone the listener serves a newcomer: a connection it lost count of
// would keep it full.
#include <fuzzer/FuzzedDataProvider.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "server/program/Listener.h"

using namespace Tarvelo;
using namespace std::chrono_literals;

namespace {

constexpr int kMostClients = 6;

std::string ReadSource(const std::string& path) {
    std::ifstream file(std::string(BRIMVALE_SOURCE "/assets/") + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Pump(std::chrono::milliseconds time) {
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (elapsed.elapsed() < time.count());
}

struct World {
    World() : folder(std::filesystem::temp_directory_path() / fmt::format("fuzz-listener-{}", getpid())) {
        std::filesystem::remove_all(folder);
        Log::SetLevel(Log::Level::Error);
        server.emplace(StandIn::Environment{clock, Random(1), settings, folder, ReadSource});
        listener.emplace(*server, QHostAddress::LocalHost, 0,
                         StandIn::ConnectionLimits{.most = kMostClients - 1,
                                                   .mostPerAddress = kMostClients / 2,
                                                   .headTime = 20ms,
                                                   .bodyTime = 20ms,
                                                   .idleTime = 20ms});
    }
    ~World() {
        listener.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    int argc = 1;
    char name[16] = "fuzz-listener";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    const std::filesystem::path folder;
    VirtualClock clock{FromUnixMilliseconds(1'800'000'000'000)};
    const Settings settings{ReadSource("settings.conf")};
    std::optional<StandIn::Server> server;
    std::optional<StandIn::Listener> listener;
};

// Closed at once, with a reset, so that a long run leaves no ports waiting.
void Abort(QTcpSocket& socket) {
    if (socket.socketDescriptor() >= 0) {
        const linger immediately{.l_onoff = 1, .l_linger = 0};
        setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately,
                   sizeof immediately);
    }
    socket.abort();
}

std::string HeadLines(FuzzedDataProvider& input) {
    std::string lines;
    for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) {
        lines += input.ConsumeRandomLengthString(20) + ": " + input.ConsumeRandomLengthString(40) + "\r\n";
    }
    return lines;
}

// A WebSocket frame from a client, masked as clients must, of the input's kind and payload.
std::string Frame(FuzzedDataProvider& input) {
    const std::string payload = input.ConsumeRandomLengthString(200);
    std::string frame;
    frame += static_cast<char>(input.ConsumeBool() ? 0x81 : input.ConsumeIntegral<std::uint8_t>());
    frame += static_cast<char>(0x80 | std::min<std::size_t>(payload.size(), 125));
    const std::string mask = input.ConsumeBytesAsString(4) + std::string(4, '\0');
    frame += mask.substr(0, 4);
    for (std::size_t index = 0; index < std::min<std::size_t>(payload.size(), 125); ++index)
        frame += static_cast<char>(payload[index] ^ mask[index % 4]);
    return frame;
}

std::string Bytes(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: return input.ConsumeRandomLengthString(300);
        case 1: {
            const std::string method = input.ConsumeBool() ? "GET" : input.ConsumeRandomLengthString(8);
            return fmt::format("{} /{} HTTP/1.1\r\nHost: server\r\n{}\r\n", method,
                               input.ConsumeRandomLengthString(40), HeadLines(input));
        }
        case 2: {
            std::string chunks;
            for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
                const std::string chunk = input.ConsumeRandomLengthString(40);
                chunks += fmt::format(
                    "{:x}\r\n{}\r\n",
                    input.ConsumeBool() ? chunk.size() : input.ConsumeIntegral<std::uint16_t>(), chunk);
            }
            return "POST /api/v1/auth/guest HTTP/1.1\r\nHost: server\r\nTransfer-Encoding: chunked\r\n" +
                   HeadLines(input) + "\r\n" + chunks + (input.ConsumeBool() ? "0\r\n\r\n" : "");
        }
        case 3:
            return "GET /v1/socket.io/?EIO=4&transport=websocket&t=" + input.ConsumeRandomLengthString(20) +
                   " HTTP/1.1\r\nHost: server\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
                   HeadLines(input) + "\r\n";
        default: return Frame(input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    FuzzedDataProvider input(data, size);
    const int errors = Log::ErrorCount();
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int step = 0; step < 16 && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                if (std::ssize(clients) < kMostClients) {
                    clients.push_back(std::make_unique<QTcpSocket>());
                    clients.back()->bind(QHostAddress(input.ConsumeBool() ? "127.0.0.1" : "127.0.0.2"));
                    clients.back()->connectToHost(QHostAddress::LocalHost, world.listener->Port());
                }
                break;
            case 1:
                if (!clients.empty()) {
                    QTcpSocket& client =
                        *clients[input.ConsumeIntegralInRange<std::size_t>(0, clients.size() - 1)];
                    const std::string bytes = Bytes(input);
                    client.write(bytes.data(), std::ssize(bytes));
                }
                break;
            case 2:
                if (!clients.empty())
                    Abort(*clients[input.ConsumeIntegralInRange<std::size_t>(0, clients.size() - 1)]);
                break;
            default:
                // Sometimes past the limits of time.
                Pump(std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 30)));
        }
        Pump(0ms);
    }
    for (const auto& client : clients) Abort(*client);

    // A newcomer from a third address, which no cap of the input's clients holds back once they are gone.
    QElapsedTimer patience;
    patience.start();
    for (bool isServed = false; !isServed;) {
        Pump(1ms);
        QTcpSocket newcomer;
        newcomer.bind(QHostAddress("127.0.0.3"));
        newcomer.connectToHost(QHostAddress::LocalHost, world.listener->Port());
        newcomer.write("GET /health HTTP/1.1\r\nHost: server\r\n\r\n");
        QElapsedTimer wait;
        wait.start();
        while (!newcomer.canReadLine() && newcomer.state() != QAbstractSocket::UnconnectedState &&
               wait.elapsed() < 500)
            Pump(0ms);
        isServed = newcomer.readLine().startsWith("HTTP/1.1 200");
        Abort(newcomer);
        if (!isServed && patience.elapsed() > 2000) {
            std::cerr << "The listener serves nobody once the input's clients are gone\n";
            std::abort();
        }
    }
    if (Log::ErrorCount() != errors) std::abort();
    return 0;
}
