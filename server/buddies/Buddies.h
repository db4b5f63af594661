// Buddies: a request, its acceptance, a decline or an unfriending, kept in the table buddies as one row for
// each pair. Sending and accepting are the same request: a player who asks someone who already asked him
// accepts. The identity of the one who acts is always the token's.
//
// An account asks a few a minute, and the requests that one player has sent or is yet to answer are a few
// dozen at most, so that its lists stay far within what the game reads.
#pragma once

#include "server/core/Context.h"
#include "server/core/Quota.h"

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
    // The requests that nobody answered yet, of those that `accountId` sent or of those sent to it.
    int OpenRequests(const std::string& accountId, bool isSender) const;
    Json Entry(const std::string& accountId, int status) const;

    HttpResponse Ask(const StandIn::Request& request);
    HttpResponse Decline(const StandIn::Request& request);
    HttpResponse List(const StandIn::Request& request);
    HttpResponse Pending(const StandIn::Request& request);

    Context& server;
    Quota asked;
};

}  // namespace Tarvelo::StandIn
