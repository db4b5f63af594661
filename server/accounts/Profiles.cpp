#include "server/accounts/Profiles.h"

#include <algorithm>

#include "server/accounts/Appearance.h"

namespace Tarvelo::StandIn {
namespace {

// The ids of the latest reports booked for each account; a game retries only its last one.
constexpr int kReportsKept = 32;

// What offline play can bring. A game's win against the computer is at most a few hundred coins, and the game
// holds no more pending coins than the account's nTempChipsLimit, which bounds one report; its gems come of
// the rewarded videos and the social login's reward alone. A day holds many games and rewards, and a game
// reports a few times a minute at most. Losses are the player's own and stop at nothing; they are bounded
// only so that no sum overflows.
constexpr std::int64_t kMostGemsAReport = 200;
constexpr std::int64_t kMostLossAReport = 1'000'000'000;
constexpr std::int64_t kMostChipsADay = 50'000;
constexpr std::int64_t kMostGemsADay = 400;
constexpr int kMostReportsAMinute = 10;

// What happened on the device since its last exchange. The numbers are changes, not totals.
struct Report {
    int nChips = 0;
    int nGems = 0;
    int LCW = 0, LCL = 0, SCW = 0, SCL = 0;
    bool clearQueue = false;
    std::string location;  // The reply of the IP-country lookup, as it came.
    // Set by a game that may send the same report again: it is booked once. Without it, each is booked.
    std::string sReportId;
    RECORD(nChips, nGems, LCW, LCL, SCW, SCL, clearQueue, location, sReportId)

    bool operator==(const Report&) const = default;
};

void Book(const Profiles& profiles, const Report& report, bool isRepeat, Account& account) {
    Require(std::min({report.LCW, report.LCL, report.SCW, report.SCL}) >= 0, "a count of games is negative");
    if (!isRepeat) {
        profiles.BookReported(account, report.nChips, report.nGems);
        AddToTotal(account.LCW, report.LCW);
        AddToTotal(account.LCL, report.LCL);
        AddToTotal(account.SCW, report.SCW);
        AddToTotal(account.SCL, report.SCL);
    }
    if (report.clearQueue) account.aNotifyQueue.clear();

    // The game passes on whatever the lookup said, so a useless text must not cost it the rest.
    const auto country = JsonField<std::string>(ParseJson(report.location).value_or(Json()), "countryCode");
    if (country && IsCountryCode(*country)) account.sIPCountry = country;
}

}  // namespace

Profiles::Profiles(Context& server)
    : server(server), reports(server.database, "booked_reports", "report_id", kReportsKept) {
    server.routes.Add(HttpMethod::Get, "/api/v1/player/profile", std::bind_front(&Profiles::Read, this));
    server.routes.Add(HttpMethod::Put, "/api/v1/player/profile", std::bind_front(&Profiles::Change, this));
    server.routes.Add(HttpMethod::Delete, "/api/v1/player/clearLastGame",
                      std::bind_front(&Profiles::ClearLastGame, this));
    server.sockets.OnConnect(std::bind_front(&Profiles::PushUserData, this));
}

void Profiles::PushUserData(const std::string& accountId) {
    const auto describe = [&] {
        Json profile = Describe(accountId);
        if (amendPush) amendPush(accountId, profile);
        return profile;
    };
    Json profile = describe();
    // The day's bonus is in the totals, and the game shows it as in its wallet already; so it is granted and
    // sent only with them. A push made while the player sits at a table that the game resumes leaves the
    // totals out, and the bonus waits for the next push that carries them.
    if (!profile.contains("nTotalChips")) {
        profile["bonus"] = ParseJson(ToJson(DailyBonus{})).value();
    } else if (beforePush) {
        beforePush(accountId);
        profile = describe();
    }
    server.sockets.PushAndConfirm(accountId, "userData", profile, [this, accountId, profile] {
        if (afterDelivery) afterDelivery(accountId, profile);
    });
}

HttpResponse Profiles::Read(const Request& request) {
    Json profile = Describe(request.accountId);
    // The daily bonus travels in the pushes alone: a game that had it from a reply as well would show it
    // twice.
    profile["bonus"] = ParseJson(ToJson(DailyBonus{})).value();
    // But a push that the game could not read has brought it nothing, though it reached the game.
    if (FormField(request.query, "sMissed") == "userData" && amendMissed)
        amendMissed(request.accountId, profile);
    return TextResponse(server.payloads.Seal(profile));
}

HttpResponse Profiles::Change(const Request& request) {
    const Json fields = request.PayloadOrForm();
    const auto appearance = ReadRecord<Appearance>(fields);
    const auto report = ReadRecord<Report>(fields);
    Require(!appearance.IsEmpty() || report != Report{}, "there is nothing to change");
    Require(report.sReportId.empty() || IsReportId(report.sReportId), "the report's id is unsound");
    // A repeat is answered as the first was, with the profile, so that the game settles it.
    const bool isRepeat = !IsNewReport(request.accountId, report.sReportId);
    server.accounts.Update(request.accountId, [&](Account& account) {
        appearance.ApplyTo(account);
        Book(*this, report, isRepeat, account);
    });
    return Read(request);
}

bool Profiles::IsReportId(std::string_view reportId) { return BookedIds::IsSound(reportId); }

std::int64_t Profiles::NextStamp() {
    return lastStamp = std::max(ToUnixMilliseconds(server.clock.UtcNow()), lastStamp + 1);
}

void Profiles::BookReported(Account& account, std::int64_t chips, std::int64_t gems) const {
    // Also without amounts a report tells that the game has taken in the last spin's win.
    if (chips == 0 && gems == 0) return void(account.AddReported(0, 0));
    Require(chips >= -kMostLossAReport && chips <= account.nTempChipsLimit && gems >= -kMostLossAReport &&
                gems <= kMostGemsAReport,
            "a report brings more than offline play earns");
    const DateTime now = server.clock.UtcNow();
    ReportTally& tally = account.reported;
    if (const std::string today = ServerDayOf(now); tally.dDay != today) {
        tally.dDay = today;
        tally.nChips = tally.nGems = 0;
    }
    if (const std::int64_t minute = ToUnixMilliseconds(now) / 60'000; tally.iMinute != minute) {
        tally.iMinute = minute;
        tally.nReports = 0;
    }
    if (tally.nReports >= kMostReportsAMinute)
        throw Refusal("too many reports in a minute", Status::kTooMany);
    if (tally.nChips + chips > kMostChipsADay || tally.nGems + gems > kMostGemsADay)
        throw Refusal("the day's reports would bring more than offline play earns", Status::kTooMany);
    ++tally.nReports;
    const auto [movedChips, movedGems] = account.AddReported(chips, gems);
    tally.nChips += movedChips;
    tally.nGems += movedGems;
}

bool Profiles::IsNewReport(const std::string& accountId, const std::string& reportId) {
    if (reportId.empty()) return true;
    if (reports.NoteOf(accountId, reportId)) return false;
    reports.Book(accountId, reportId);
    return true;
}

HttpResponse Profiles::ClearLastGame(const Request& request) {
    server.accounts.Update(request.accountId, [](Account& account) { account.aLastGame = {}; });
    return Done();
}

Json Profiles::Describe(const std::string& accountId) {
    Json profile = ParseJson(ToJson(server.accounts.Get(accountId))).value();
    for (const char* key : {"aLastGame", "aNotifyQueue", "aBuddyPackages"})
        profile[key] = JsonText(profile[key]);
    // The server's own bookkeeping.
    for (const char* key : {"nSpinsGranted", "nSpinWinUnreported", "nSpinWinRebooked", "nBonusStreak",
                            "dLastBonus", "nLevelRewarded", "reported"})
        profile.erase(key);
    const std::int64_t now = NextStamp();
    // So that a game with a report under way can tell whether this profile holds it.
    if (const std::string last = reports.Last(accountId); !last.empty()) profile["sLastReportId"] = last;
    profile["TS"] = now;
    profile["utcTimestamp"] = now;
    // One connection serves both games, so whoever is online counts for each.
    const int online = server.sockets.OnlineCount();
    profile["gs"] = {{"l", online}, {"lp", 0}, {"s", online}, {"sp", 0}};
    if (countPlayers) countPlayers(profile);
    return profile;
}

}  // namespace Tarvelo::StandIn
