// The free rewards that the server books: the spin wheel, the level reward and the daily bonus.
//
// A free spin is allowed when its time has come or a video has won one; its win is booked at once, twice over
// with the spin pack. A spin that names an id is booked once under it, and a copy of it is answered as the
// first was, so that a request handled twice on its way turns the wheel once. "/player/spinAgain" only
// grants a spin, as long as videos are left. A level is rewarded once. The daily bonus is booked when the
// player first connects on a day, and travels in the pushes of the profile until one of them is known to have
// reached the game: a push lost with its connection would leave coins that no popup ever tells of. A push
// reaches a game that cannot read it too, and such a game asks for its profile saying so: the bonus that the
// push brought comes with that profile, once.
#pragma once

#include "server/accounts/Profiles.h"

namespace Tarvelo::StandIn {

class Rewards {
public:
    static constexpr std::chrono::hours kFreeSpinEvery{4};
    static constexpr int kLevelCoins = 2000;
    static constexpr int kLevelGems = 5;

    Rewards(Context& server, Profiles& profiles, const Json& staticDocument);

    // The coin values of the wheel's sectors, in the wheel's order.
    const std::vector<int>& SectorValues() const { return sectorValues; }

private:
    HttpResponse FreeSpin(const Request& request);
    HttpResponse SpinAgain(const Request& request);
    HttpResponse RefreshSpin(const Request& request) const;
    HttpResponse LevelReward(const Request& request);
    void GrantDailyBonus(const std::string& accountId);
    void ClearDailyBonus(const std::string& accountId, const Json& pushed);
    void BringMissedBonus(const std::string& accountId, Json& profile);
    Json SpinFields(const Account& account, std::optional<int> slice) const;

    Context& server;
    Profiles& profiles;
    BookedIds spins;
    std::vector<int> sectorValues;
    std::vector<int> bonusAmounts;
    // The bonus that the last push to reach each account brought, until the game asks for it again or the
    // next push reaches it.
    std::map<std::string, DailyBonus> lastDelivered;
};

}  // namespace Tarvelo::StandIn
