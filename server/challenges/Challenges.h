// Challenges: invitations to the private table at which the sender waits, kept in the table challenges
// until they are declined or their table starts or closes. The receiver is told with "newInvitation".
// Declining a challenge whose table has seated the receiver, and not yet started, frees that seat.
//
// A sender's new challenge replaces those it sent the same receiver before, a receiver holds a few dozen at
// most, and an account sends a few a minute, so that the list stays far within what the game reads.
#pragma once

#include "server/core/Quota.h"
#include "server/tables/Tables.h"

namespace Tarvelo::StandIn {

class Challenges {
public:
    Challenges(Context& server, Tables& tables);

    // Drops the challenges whose table is no longer waiting for players.
    void Tick();
    // Those that `accountId` received and may still accept, oldest first.
    Json ListOf(const std::string& accountId);

private:
    HttpResponse New(const Request& request);
    HttpResponse List(const Request& request);
    HttpResponse Decline(const Request& request);

    Context& server;
    Tables& tables;
    Quota sent;
};

}  // namespace Tarvelo::StandIn
