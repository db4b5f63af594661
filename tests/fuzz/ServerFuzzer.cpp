// The stand-in server's requests: HTTP calls to each of its routes and events on its socket, from players it
// knows and from strangers, with payloads that the fuzzer writes and the server's own cipher seals. Whatever
// comes, the server must answer without failing: a refusal is fine, an error line or a 500 is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "server/Server.h"

using namespace Tarvelo;

namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream file(std::string(BRIMVALE_SOURCE "/assets/") + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A socket that keeps nothing: what the server sends is of no interest here.
struct Silent final : StandIn::Peer {
    void Send(std::string_view) override {}
};

// The process's server, fed one input after another; a fresh one for each would spend the run in SQLite.
struct World {
    World() : folder(std::filesystem::temp_directory_path() / fmt::format("fuzz-server-{}", getpid())) {
        std::filesystem::remove_all(folder);
        Log::SetLevel(Log::Level::Error);
        server.emplace(StandIn::Environment{clock, Random(1), settings, folder, ReadSource});
        routes = server->routes.Patterns();
        events = server->sockets.EventNames();
        for (const char* device : {"fuzz-device-one", "fuzz-device-two"}) {
            const HttpResponse reply = server->routes.Handle({HttpMethod::Post,
                                                              origin + "/api/v1/auth/guest",
                                                              {},
                                                              "data=" + Seal(JsonText({{"did", device}}))});
            const Json profile = ParseJson(cipher.Decrypt(reply.body).value_or("")).value_or(Json());
            players.push_back(
                {JsonField<std::string>(profile, "_id").value_or(""), reply.Header("authorization")});
            sockets.push_back(Connect(players.back().token));
        }
        if (players[0].id.empty() || players[1].id.empty()) std::abort();
    }
    ~World() {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    StandIn::SocketHub::ConnectionId Connect(const std::string& token) {
        const auto id = server->sockets.Open(
            "/v1/socket.io/?EIO=4&transport=websocket&t=" + PercentEncode(token), std::make_unique<Silent>());
        server->sockets.Receive(id, "40");
        return id;
    }
    std::string Seal(std::string_view text) { return PercentEncode(cipher.Encrypt(text, random)); }

    struct Player {
        std::string id;
        std::string token;
    };

    const std::filesystem::path folder;
    VirtualClock clock{FromUnixMilliseconds(1'800'000'000'000)};
    const Settings settings{ReadSource("settings.conf")};
    const std::string origin = settings.Get("server.url");
    const PayloadCipher cipher{settings};
    Random random{2};
    std::optional<StandIn::Server> server;
    std::vector<std::pair<HttpMethod, std::string>> routes;
    std::vector<std::string> events;
    std::vector<Player> players;
    std::vector<StandIn::SocketHub::ConnectionId> sockets;
};

// A path of the pattern, with each parameter a player's id or a text of the input.
std::string PathOf(World& world, FuzzedDataProvider& input, const std::string& pattern) {
    std::string path;
    for (const std::string& piece : Split(pattern, '/')) {
        if (!path.empty() || !piece.empty()) path += '/';
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            path += piece;
        } else {
            path += piece.substr(0, colon);
            path += input.ConsumeBool() ? world.players[input.ConsumeIntegralInRange(0, 1)].id
                                        : PercentEncode(input.ConsumeRandomLengthString(40));
        }
    }
    return path;
}

std::string TokenOf(World& world, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return world.players[0].token;
        case 1: return world.players[1].token;
        case 2: return input.ConsumeRandomLengthString(60);
        default: return "";
    }
}

// Sealed so that the input reaches what reads the payload, or as it comes.
std::string BodyOf(World& world, FuzzedDataProvider& input) {
    const bool isSealed = input.ConsumeBool();
    const std::string text = input.ConsumeRandomLengthString(600);
    return isSealed ? "data=" + world.Seal(text) : text;
}

void Request(World& world, FuzzedDataProvider& input) {
    const auto& [method, pattern] =
        world.routes[input.ConsumeIntegralInRange<std::size_t>(0, world.routes.size() - 1)];
    HttpRequest request{method, world.origin + PathOf(world, input, pattern), {}};
    if (input.ConsumeBool()) request.url += "?" + input.ConsumeRandomLengthString(60);
    const std::string token = TokenOf(world, input);
    if (!token.empty()) request.headers.emplace_back("authorization", "Bearer " + token);
    request.body = BodyOf(world, input);
    const HttpResponse response = world.server->routes.Handle(request);
    if (response.status >= StandIn::Status::kServerError) {
        std::cerr << NameOf(method) << " " << pattern << " answered " << response.status << "\n";
        std::abort();
    }
}

void Event(World& world, FuzzedDataProvider& input) {
    const std::string& name =
        world.events[input.ConsumeIntegralInRange<std::size_t>(0, world.events.size() - 1)];
    const int player = input.ConsumeIntegralInRange(0, 1);
    // A socket that the input closed, or that fell silent for too long, is opened anew.
    if (!world.server->sockets.IsOnline(world.players[player].id))
        world.sockets[player] = world.Connect(world.players[player].token);
    const bool wantsAnswer = input.ConsumeBool();
    const bool isSealed = input.ConsumeBool();
    const std::string text = input.ConsumeRandomLengthString(600);
    Json argument = isSealed ? Json{{"data", world.cipher.Encrypt(text, world.random)}}
                             : ParseJson(text).value_or(Json(text));
    const std::string frame =
        fmt::format("42{}{}", wantsAnswer ? "7" : "", JsonText(Json::array({name, argument})));
    world.server->sockets.Receive(world.sockets[player], frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    FuzzedDataProvider input(data, size);
    const int errors = Log::ErrorCount();
    for (int step = 0; step < 8 && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1: Request(world, input); break;
            case 2:
            case 3: Event(world, input); break;
            case 4: {
                // A stranger's socket, with an address and a token of the input's.
                const auto id = world.server->sockets.Open(input.ConsumeRandomLengthString(100),
                                                           std::make_unique<Silent>());
                world.server->sockets.Receive(id, input.ConsumeRandomLengthString(100));
                world.server->sockets.Receive(id, input.ConsumeRandomLengthString(200));
                world.server->sockets.Close(id);
                break;
            }
            default:
                // Frames as they come, and time for the timers: rooms fill, turns expire, periods end.
                world.server->sockets.Receive(world.sockets[input.ConsumeIntegralInRange(0, 1)],
                                              input.ConsumeRandomLengthString(200));
                world.clock.Advance(FromSeconds(input.ConsumeIntegralInRange(0, 90)));
                world.server->Tick();
        }
    }
    if (Log::ErrorCount() != errors) std::abort();
    return 0;
}
