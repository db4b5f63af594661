// Gives a device its account, a new one the first time, and a fresh access token.
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class GuestLogin {
public:
    explicit GuestLogin(Context& server);

private:
    HttpResponse LogIn(const Request& request);

    Context& server;
};

}  // namespace Tarvelo::StandIn
