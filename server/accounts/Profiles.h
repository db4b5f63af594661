// The profile exchange: books what the game reports of offline play and answers with the whole profile, which
// is also pushed as "userData" on each connect.
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class Profiles {
public:
    explicit Profiles(Context& server);

    void PushUserData(const std::string& accountId);

private:
    HttpResponse Read(const Request& request) const;
    HttpResponse Change(const Request& request);
    HttpResponse ClearLastGame(const Request& request);
    Json Describe(const std::string& accountId) const;

    Context& server;
};

}  // namespace Tarvelo::StandIn
