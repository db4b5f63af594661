/*
 * Turns the settings into the server type, scheme, host and static data origin, then uses them to
 * complete what the document leaves open. All settings are checked in the constructor, so a
 * finished object holds only values that passed. The lookups change neither the object nor the
 * document.
 */
#include "data/static/ServerAddresses.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Http.h"

namespace Tarvelo {
namespace {

// The match is exact and case-sensitive: "live" throws.
ServerType ReadType(const Settings& settings) {
    const std::string& name = settings.Get("server.type");
    if (name == "Live") return ServerType::Live;
    if (name == "Staging") return ServerType::Staging;
    if (name == "Development") return ServerType::Development;
    if (name == "Local") return ServerType::Local;
    throw std::invalid_argument("The setting \"server.type\" must be Live, Staging, Development or Local");
}

// Only a bare origin passes; a value ending in /api is refused for its path.
Url ReadOrigin(const Settings& settings, std::string_view name) {
    const std::optional<Url> url = ParseUrl(settings.Get(name));
    if (!url || !url->scheme.starts_with("http") || url->path != "/" || !url->query.empty()) {
        throw std::invalid_argument(fmt::format("The setting \"{}\" must be http[s]://host[:port]", name));
    }
    return *url;
}

}  // namespace

ServerAddresses::ServerAddresses(const Settings& settings) : type(ReadType(settings)) {
    const Url server = ReadOrigin(settings, "server.url");
    scheme = server.scheme;
    host = server.host;
    // An empty "staticData.url" means the game server delivers the static data too.
    const bool isApart = !settings.Get("staticData.url").empty();
    staticDataOrigin = (isApart ? ReadOrigin(settings, "staticData.url") : server).Origin();
}

std::optional<ServerConfigDatum> ServerAddresses::Choose(const ServerConfig& config) const {
    if (config.configs.empty()) return std::nullopt;
    ServerConfigDatum chosen = config.configs.front();
    // There is no early exit, so the last match wins: for Live, a list of Live, Staging, Live
    // yields the third entry.
    for (const ServerConfigDatum& entry : config.configs) {
        if (entry.serverType == type) chosen = entry;
    }
    // The gaps are filled in a copy, so the document keeps them open.
    if (chosen.httpType.empty()) chosen.httpType = scheme;
    if (chosen.socketUrl.empty()) chosen.socketUrl = host;
    if (chosen.loginUrl.empty()) chosen.loginUrl = host;
    return chosen;
}

std::string ServerAddresses::Resolve(const std::string& address) const {
    return address.starts_with('/') ? scheme + "://" + host + address : address;
}

}  // namespace Tarvelo
