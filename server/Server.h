// The stand-in game server, without its sockets. Whoever runs it hands requests to `routes` and WebSockets to
// `sockets`, and calls Tick() several times a second; or else TickTables() at TablesDueAt(), which any
// request, event or tick may bring nearer, and TickSlowly() once a second.
//
// A feature is a class in a folder of its own whose constructor creates its tables and registers its routes
// and events. To add one, make it a member here.
#pragma once

#include "server/accounts/GuestLogin.h"
#include "server/accounts/Profiles.h"
#include "server/buddies/Buddies.h"
#include "server/challenges/Challenges.h"
#include "server/core/Context.h"
#include "server/leaderboards/Leaderboards.h"
#include "server/notices/Notices.h"
#include "server/pictures/Pictures.h"
#include "server/purchases/Purchases.h"
#include "server/rewards/Rewards.h"
#include "server/rooms/Rooms.h"
#include "server/staticdata/StaticData.h"
#include "server/support/Support.h"
#include "server/tabletalk/TableTalk.h"

namespace Tarvelo::StandIn {

class Server : public Context {
public:
    // Throws when a setting is unusable or the database cannot be opened.
    explicit Server(Environment environment) : Context(std::move(environment)) {
        routes.AddPublic(HttpMethod::Get, "/health",
                         [](const Request&) { return TextResponse("brimvale-server\n"); });
    }

    void Tick() {
        sockets.Tick();
        TickTables();
        rooms.Prune();
        leaderboards.Tick();
        challenges.Tick();
    }
    // What the turns wait for: the end of a room's wait, of a turn or of a move, and a resumed seat's
    // reminder.
    void TickTables() {
        rooms.Tick();
        referee.Tick();
    }
    std::optional<DateTime> TablesDueAt() const { return tables.DueAt(); }
    // What a second more or less does not change: heartbeats, what ages, periods of the leaderboards,
    // challenges.
    void TickSlowly() {
        sockets.Tick();
        rooms.Prune();
        leaderboards.Tick();
        challenges.Tick();
    }

    StaticData staticData{*this};
    GuestLogin guestLogin{*this};
    Profiles profiles{*this};
    Notices notices{*this};
    Support support{*this};
    Pictures pictures{*this};
    Leaderboards leaderboards{*this, profiles, staticData.document};
    Ledger ledger{*this, staticData.document, leaderboards};
    Tables tables{*this, profiles};
    Referee referee{*this, staticData.document, tables, ledger};
    Rooms rooms{*this, profiles, tables, referee};
    Rewards rewards{*this, profiles, staticData.document};
    Purchases purchases{*this, profiles, staticData.document};
    TableTalk tableTalk{*this, tables};
    Buddies buddies{*this};
    Challenges challenges{*this, tables};
};

}  // namespace Tarvelo::StandIn
