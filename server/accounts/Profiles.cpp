#include "server/accounts/Profiles.h"

#include <algorithm>

#include "server/accounts/Appearance.h"

namespace Tarvelo::StandIn {
namespace {

// What happened on the device since its last exchange. The numbers are changes, not totals.
struct Report {
    int nChips = 0;
    int nGems = 0;
    int LCW = 0, LCL = 0, SCW = 0, SCL = 0;
    bool clearQueue = false;
    std::string location;  // The reply of the IP-country lookup, as it came.
    RECORD(nChips, nGems, LCW, LCL, SCW, SCL, clearQueue, location)

    bool operator==(const Report&) const = default;
};

void Book(const Report& report, Account& account) {
    Require(std::min({report.LCW, report.LCL, report.SCW, report.SCL}) >= 0, "a count of games is negative");
    account.AddReported(report.nChips, report.nGems);
    AddToTotal(account.LCW, report.LCW);
    AddToTotal(account.LCL, report.LCL);
    AddToTotal(account.SCW, report.SCW);
    AddToTotal(account.SCL, report.SCL);
    if (report.clearQueue) account.aNotifyQueue.clear();

    // The game passes on whatever the lookup said, so a useless text must not cost it the rest.
    const auto country = JsonField<std::string>(ParseJson(report.location).value_or(Json()), "countryCode");
    if (country && IsCountryCode(*country)) account.sIPCountry = country;
}

}  // namespace

Profiles::Profiles(Context& server) : server(server) {
    server.routes.Add(HttpMethod::Get, "/api/v1/player/profile", std::bind_front(&Profiles::Read, this));
    server.routes.Add(HttpMethod::Put, "/api/v1/player/profile", std::bind_front(&Profiles::Change, this));
    server.routes.Add(HttpMethod::Delete, "/api/v1/player/clearLastGame",
                      std::bind_front(&Profiles::ClearLastGame, this));
    server.sockets.OnConnect(std::bind_front(&Profiles::PushUserData, this));
}

void Profiles::PushUserData(const std::string& accountId) {
    if (beforePush) beforePush(accountId);
    Json profile = Describe(accountId);
    if (amendPush) amendPush(accountId, profile);
    server.sockets.PushAndConfirm(accountId, "userData", profile, [this, accountId, profile] {
        if (afterDelivery) afterDelivery(accountId, profile);
    });
}

HttpResponse Profiles::Read(const Request& request) const {
    Json profile = Describe(request.accountId);
    // The daily bonus travels in the pushes alone: a game that had it from a reply as well would show it
    // twice.
    profile["bonus"] = ParseJson(ToJson(DailyBonus{})).value();
    return TextResponse(server.payloads.Seal(profile));
}

HttpResponse Profiles::Change(const Request& request) {
    const Json fields = request.PayloadOrForm();
    const auto appearance = ReadRecord<Appearance>(fields);
    const auto report = ReadRecord<Report>(fields);
    Require(!appearance.IsEmpty() || report != Report{}, "there is nothing to change");
    server.accounts.Update(request.accountId, [&](Account& account) {
        appearance.ApplyTo(account);
        Book(report, account);
    });
    return Read(request);
}

HttpResponse Profiles::ClearLastGame(const Request& request) {
    server.accounts.Update(request.accountId, [](Account& account) { account.aLastGame = {}; });
    return Done();
}

Json Profiles::Describe(const std::string& accountId) const {
    Json profile = ParseJson(ToJson(server.accounts.Get(accountId))).value();
    for (const char* key : {"aLastGame", "aNotifyQueue", "aBuddyPackages"})
        profile[key] = JsonText(profile[key]);
    // The server's own bookkeeping.
    for (const char* key : {"nSpinsGranted", "nSpinWinUnreported", "nSpinWinRebooked", "nBonusStreak",
                            "dLastBonus", "nLevelRewarded"})
        profile.erase(key);
    const std::int64_t now = ToUnixMilliseconds(server.clock.UtcNow());
    profile["TS"] = now;
    profile["utcTimestamp"] = now;
    // One connection serves both games, so whoever is online counts for each.
    const int online = server.sockets.OnlineCount();
    profile["gs"] = {{"l", online}, {"lp", 0}, {"s", online}, {"sp", 0}};
    if (countPlayers) countPlayers(profile);
    return profile;
}

}  // namespace Tarvelo::StandIn
