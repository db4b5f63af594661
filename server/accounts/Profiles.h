// The profile exchange: books what the game reports of offline play and answers with the whole profile, which
// is also pushed as "userData" on each connect. A report with an id is booked once, however often it comes;
// the profile names the id of the last one booked as "sLastReportId". A room request may carry the pending
// amounts as such a report too, and its id is kept here with the rest. What reports bring is bounded by what
// offline play can earn; the rest is refused, 400 for a report that no game sends and 429 for one that comes
// too soon after the others, which a game may send again later.
#pragma once

#include "server/accounts/BookedIds.h"
#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class Profiles {
public:
    explicit Profiles(Context& server);

    void PushUserData(const std::string& accountId);

    // For another feature: the one adds to each profile, the other changes a "userData" before it is pushed.
    std::function<void(Json& profile)> countPlayers;
    std::function<void(const std::string& accountId, Json& profile)> amendPush;
    // Changes the account before a "userData" is made of it, and again once the game is known to have it,
    // with the profile that it was.
    std::function<void(const std::string& accountId)> beforePush;
    std::function<void(const std::string& accountId, const Json& pushed)> afterDelivery;
    // Adds to a profile that the game asks for because it could not read the last "userData", with
    // `sMissed=userData`, what that push brought beside the totals.
    std::function<void(const std::string& accountId, Json& profile)> amendMissed;

    // Whether the amounts of a report are to be booked: those of a report without an id always, those of
    // one whose id was booked before never. The id is then booked.
    bool IsNewReport(const std::string& accountId, const std::string& reportId);
    // Up to 64 letters and digits.
    static bool IsReportId(std::string_view reportId);
    // The stamp of the account's state as a booking leaves it, as a profile's "utcTimestamp": later than that
    // of every profile and booking before, so that the game can tell which of them holds which.
    std::int64_t NextStamp();
    // Books the coins and gems of a report of offline play within what such play earns in one report, and
    // in the reports of one minute and of one day. Throws a Refusal, and books nothing, beyond that.
    void BookReported(Account& account, std::int64_t chips, std::int64_t gems) const;

private:
    HttpResponse Read(const Request& request);
    HttpResponse Change(const Request& request);
    HttpResponse ClearLastGame(const Request& request);
    Json Describe(const std::string& accountId);

    Context& server;
    BookedIds reports;
    // The stamp of the last profile or booking made: each is later than the one before, so that the game can
    // tell which of two it was given came first, also when both were made in the same millisecond.
    std::int64_t lastStamp = 0;
};

}  // namespace Tarvelo::StandIn
