// The leaderboards of both games and their prizes. A score is the rating that a player earned in the
// period. When a period closes, its three best become its winners, each is given a prize from the static
// data's tables ("lb_rewards") and is told so by "lbWinnerDeclare"; the game then fetches the prize list
// and claims one option of a prize. A prize is credited once.
#pragma once

#include "server/accounts/Profiles.h"
#include "server/core/Context.h"
#include "server/leaderboards/Periods.h"
#include "server/tables/Table.h"

namespace Tarvelo::StandIn {

class Leaderboards {
public:
    static constexpr int kWinners = 3;

    Leaderboards(Context& server, Profiles& profiles, const Json& staticData);

    void AddRating(const std::string& accountId, Game game, int change);
    // Closes the periods that have ended since the last call, also those that ended while the server was
    // down.
    void Tick();

private:
    HttpResponse List(const Request& request) const;
    HttpResponse Winners(const Request& request) const;
    HttpResponse Won(const Request& request) const;
    HttpResponse Claimed(const Request& request) const;
    HttpResponse PrizeList(const Request& request) const;
    HttpResponse Claim(const Request& request);

    void Close(Period period, const std::string& name);
    void CountPrizes(const std::string& accountId);
    Json Prizes(const std::string& accountId, bool claimed) const;

    Context& server;
    Profiles& profiles;
    const Json& staticData;
};

}  // namespace Tarvelo::StandIn
