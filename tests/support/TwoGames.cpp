#include "tests/support/TwoGames.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "app/Application.h"
#include "cipher/PayloadCipher.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace Tarvelo {

namespace {

constexpr const char* kCertificate = BRIMVALE_SOURCE "/tests/support/loopback-cert.pem";
constexpr const char* kKey = BRIMVALE_SOURCE "/tests/support/loopback-key.pem";

}  // namespace

TwoGamesOnAServer::TwoGamesOnAServer(int startingChips, int firstSeed, bool isOverTls)
    : firstSeed(firstSeed), isOverTls(isOverTls) {
    std::ofstream(folder.Path() / "server.conf") << "standIn.startingChips = " << startingChips << "\n";
    std::ofstream(folder.Path() / "game.conf")
        << "server.caFile = " << (isOverTls ? kCertificate : "") << "\n";
    StartServer();
    if (isOverTls) network.emplace(clock, MakeSystemTransport(origin, kCertificate));
}

void TwoGamesOnAServer::StartServer() {
    std::vector<std::string> arguments{
        "--port", "0", "--data-dir", folder.Path() / "server", "--settings", folder.Path() / "server.conf"};
    if (isOverTls) arguments.insert(arguments.end(), {"--tls-cert", kCertificate, "--tls-key", kKey});
    server.emplace(BRIMVALE_SERVER, arguments);
    const std::string line = server->ReadLine();
    origin = line.substr(line.find("http"));
}

std::array<std::vector<Json>, 2> TwoGamesOnAServer::Play(const std::array<std::string, 2>& scripts) {
    std::string command = "cd '" + folder.Path().string() + "' && { ";
    for (int player = 0; player < 2; ++player) {
        std::ofstream(folder.Path() / fmt::format("script{}", player)) << scripts[player];
        command += fmt::format(
            "'{}' --data-dir data{} --seed {} --server {} --settings game.conf <script{} >answers{} "
            "2>/dev/null {}",
            BRIMVALE_DRIVE, player, firstSeed + player, origin, player, player,
            player == 0 ? "& " : "; wait; }");
    }
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::array<std::vector<Json>, 2> answers;
    for (int player = 0; player < 2; ++player) {
        std::ifstream file(folder.Path() / fmt::format("answers{}", player));
        for (std::string line; std::getline(file, line);) answers[player].push_back(ParseJson(line).value());
    }
    return answers;
}

Json TwoGamesOnAServer::Call(int player, HttpMethod method, const std::string& path, const Json& payload) {
    DataFolder data(folder.Path() / fmt::format("data{}", player));
    HttpRequest request{.method = method,
                        .url = origin + "/api/v1" + path,
                        .headers = {{"authorization", "Bearer " + SecretStore(data).Get("AccessToken")}}};
    Random random(7);
    if (method != HttpMethod::Get)
        request.SetForm({{"data", PayloadCipher(DefaultSettings()).Encrypt(JsonText(payload), random)}});
    const HttpResponse response = Fetch(request).response.value();
    EXPECT_EQ(response.status, 200) << path;
    return ParseJson(PayloadCipher(DefaultSettings()).Decrypt(response.body).value_or("{}")).value_or(Json{});
}

}  // namespace Tarvelo
