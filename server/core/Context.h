// What every feature is made with.
#pragma once

#include "engine/base/Strings.h"
#include "server/accounts/Accounts.h"
#include "server/core/Router.h"
#include "server/core/SocketHub.h"

namespace Tarvelo::StandIn {

// All that the server takes from outside.
struct Environment {
    const Clock& clock;
    Random random;
    Settings settings;
    std::filesystem::path dataFolder;
    // The text of a built-in file, by its path below assets/.
    std::function<std::string(const std::string& path)> readAsset;
};

struct Context : Environment {
    explicit Context(Environment environment) : Environment(std::move(environment)) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Payloads payloads{settings};
    Database database{dataFolder / "server.sqlite"};
    Accounts accounts{database, clock, random,
                      ParseNumber<std::int64_t>(settings.Get("standIn.startingChips")).value()};
    Router routes{database, payloads, std::bind_front(&Accounts::OwnerOfToken, &accounts)};
    SocketHub sockets{clock, database, payloads, std::bind_front(&Accounts::OwnerOfToken, &accounts)};
};

}  // namespace Tarvelo::StandIn
