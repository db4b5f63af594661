// Serves the static game data, and the IP-country lookup that it points to.
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class StaticData {
public:
    explicit StaticData(Context& server);

    // The game's built-in document with its English part. Other features take their numbers from here.
    Json document;

private:
    HttpResponse Download(const Request& request) const;
    HttpResponse LookUpCountry(const Request& request) const;

    Context& server;
};

}  // namespace Tarvelo::StandIn
