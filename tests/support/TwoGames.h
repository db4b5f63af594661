// For tests where two copies of the game, each a process of its own, play against brimvale-server over real
// sockets. Each copy keeps its data in "data0" or "data1" of the test's folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "tests/support/Loopback.h"
#include "tests/support/TempFolder.h"

namespace Tarvelo {

class TwoGamesOnAServer : public LoopbackTest {
protected:
    // A server whose new players start with `startingChips`; the two games draw from the seeds `firstSeed`
    // and the one after it. Over TLS, the server has the certificate of loopback in tests/support, and the
    // games and Call() trust it.
    TwoGamesOnAServer(int startingChips, int firstSeed, bool isOverTls = false);

    void StartServer();

    // Runs both players' scripts at once, each in a game of its own, and returns their answers.
    std::array<std::vector<Json>, 2> Play(const std::array<std::string, 2>& scripts);

    // A request of a player's own, as its game would make it; the deciphered answer.
    Json Call(int player, HttpMethod method, const std::string& path, const Json& payload = Json::object());

    TempFolder folder;
    std::optional<ChildProcess> server;
    std::string origin;

private:
    int firstSeed;
    bool isOverTls;
};

}  // namespace Tarvelo
