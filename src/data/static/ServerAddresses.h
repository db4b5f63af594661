// Where the servers are. The static game data may name its hosts; whatever it leaves open is the setting
// "server.url". The built-in and the stand-in server's documents leave everything open, so a cached copy
// never points at the server of an earlier run. Resolve at each use and cache only the document as it came.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/base/Settings.h"

namespace Tarvelo {

class ServerAddresses {
public:
    // Throws std::invalid_argument, with a message for the user, when a setting is malformed.
    explicit ServerAddresses(const Settings& settings);

    ServerType Type() const { return type; }
    // The scheme and host that serve the static game data.
    const std::string& StaticDataOrigin() const { return staticDataOrigin; }
    // The last entry of our type or else the first, with its gaps filled; nothing when there is no entry.
    std::optional<ServerConfigDatum> Choose(const ServerConfig& config) const;
    // An address of the document. One that begins with a slash lies on the game server.
    std::string Resolve(const std::string& address) const;

private:
    ServerType type;
    std::string scheme;
    std::string host;
    std::string staticDataOrigin;
};

}  // namespace Tarvelo
