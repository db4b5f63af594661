// What the players of a running table say to one another: preset and custom chat and gifts, relayed to
// everyone at the table with the sender's own seat; and the reports of players, kept in the table
// player_reports. Gifts cost nothing here: the game books their price as a pending amount of its own.
// A player says a few things a second at most, and reports a player for a reason once.
#pragma once

#include "server/core/Quota.h"
#include "server/tables/Tables.h"

namespace Tarvelo::StandIn {

struct PlayerReport {
    std::string reporter;
    std::string culprit;
    std::string reason;
};

class TableTalk {
public:
    TableTalk(Context& server, Tables& tables);

    // Oldest first.
    std::vector<PlayerReport> Reports() const;

private:
    void Relay(std::string_view eventName, const SocketEvent& event);
    HttpResponse Report(const Request& request);

    Context& server;
    Tables& tables;
    Quota said;
    Quota reported;
};

}  // namespace Tarvelo::StandIn
