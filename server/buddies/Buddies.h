// Buddies: a request, its acceptance, a decline or an unfriending, kept in the table buddies as one row for
// each pair. Sending and accepting are the same request: a player who asks someone who already asked him
// accepts. The identity of the one who acts is always the token's.
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class Buddies {
public:
    explicit Buddies(Context& server);

    // The buddies of `accountId`.
    std::vector<std::string> BuddiesOf(const std::string& accountId) const;

private:
    struct Link {
        std::string sender;
        std::string receiver;
        int status = 0;  // 0 asked, 1 buddies.
    };

    std::optional<Link> LinkOf(const std::string& one, const std::string& other) const;
    int CountOf(const std::string& accountId) const;
    Json Entry(const std::string& accountId, int status) const;

    HttpResponse Ask(const StandIn::Request& request);
    HttpResponse Decline(const StandIn::Request& request);
    HttpResponse List(const StandIn::Request& request);
    HttpResponse Pending(const StandIn::Request& request);

    Context& server;
};

}  // namespace Tarvelo::StandIn
