/*
 * Turns buddy requests from the game into rows of one table and answers from those rows. Ask and
 * Decline first look up the row between the two players; its status and sender decide what changes
 * and whether the other player is told over his socket. List and Pending read the table from its
 * two sides, that of the sender and that of the receiver. The handlers run inside the transaction
 * that Router opens, so a Refusal undoes their writes.
 */
#include "server/buddies/Buddies.h"

namespace Tarvelo::StandIn {
namespace {

// How an answer to a buddy request names its outcome.
constexpr const char* kAccepted = "1";
// An open request is 0 in the table and in Entry, so a row's status cannot stand in for this text.
constexpr const char* kSent = "2";

// The tenth request in a minute passes and the eleventh gets 429, until the next minute of the
// clock begins.
constexpr int kMostAskedAMinute = 10;
constexpr int kMostOpenRequests = 50;

}  // namespace

Buddies::Buddies(Context& server) : server(server), asked(server.clock, kMostAskedAMinute) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS buddies (
        sender TEXT NOT NULL REFERENCES accounts, receiver TEXT NOT NULL REFERENCES accounts,
        status INTEGER NOT NULL, since TEXT NOT NULL, PRIMARY KEY (sender, receiver)))");
    // The key finds a sender's rows; this a receiver's.
    server.database.Run("CREATE INDEX IF NOT EXISTS buddies_by_receiver ON buddies (receiver)");
    server.routes.Add(HttpMethod::Post, "/api/v1/buddy/request", std::bind_front(&Buddies::Ask, this));
    server.routes.Add(HttpMethod::Delete, "/api/v1/buddy/decline", std::bind_front(&Buddies::Decline, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/buddy/list", std::bind_front(&Buddies::List, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/buddy/pending", std::bind_front(&Buddies::Pending, this));
}

// One row serves both players, so the CASE picks the side that is not accountId. Ask overwrites
// the date on acceptance, so the order is that of becoming buddies; rowid settles equal dates.
std::vector<std::string> Buddies::BuddiesOf(const std::string& accountId) const {
    std::vector<std::string> ids;
    for (const Database::Row& row :
         server.database.Run("SELECT CASE WHEN sender = ? THEN receiver ELSE sender END FROM buddies "
                             "WHERE status = 1 AND (sender = ? OR receiver = ?) ORDER BY since, rowid",
                             {accountId, accountId, accountId})) {
        ids.push_back(row[0]);
    }
    return ids;
}

// The table's key alone would allow a row from A to B beside one from B to A. Looking both ways
// before Ask inserts is what keeps each pair to one row.
std::optional<Buddies::Link> Buddies::LinkOf(const std::string& one, const std::string& other) const {
    const auto rows = server.database.Run(
        "SELECT sender, receiver, status FROM buddies WHERE (sender = ? AND receiver = ?) OR "
        "(sender = ? AND receiver = ?)",
        {one, other, other, one});
    if (rows.empty()) return std::nullopt;
    return Link{rows[0][0], rows[0][1], std::stoi(rows[0][2])};
}

int Buddies::CountOf(const std::string& accountId) const {
    return static_cast<int>(BuddiesOf(accountId).size());
}

int Buddies::OpenRequests(const std::string& accountId, bool isSender) const {
    return std::stoi(
        server.database.Run(isSender ? "SELECT COUNT(*) FROM buddies WHERE status = 0 AND sender = ?"
                                     : "SELECT COUNT(*) FROM buddies WHERE status = 0 AND receiver = ?",
                            {accountId})[0][0]);
}

Json Buddies::Entry(const std::string& accountId, int status) const {
    const Account account = server.accounts.Get(accountId);
    const bool isOnline = server.sockets.IsOnline(accountId);
    return {{"sName", account.sName},
            {"_buddyId", accountId},
            {"sImage", account.sImage},
            {"nPlayingCount", 0},
            {"eOnlineStatus", isOnline ? 1 : 0},
            {"eStatus", status}};
}

HttpResponse Buddies::Ask(const StandIn::Request& request) {
    const Json payload = request.Payload();
    const std::string me = request.accountId;
    const std::string other = JsonField<std::string>(payload, "_receiver").value_or("");
    Require(!other.empty() && other != me, "no other player is named");
    Require(server.accounts.Find(other).has_value(), "the player is unknown");
    const Account mine = server.accounts.Get(me);
    const auto answer = [&](const char* outcome) {
        return TextResponse(server.payloads.Seal({{"_receiver", other}, {"eStatus", outcome}}));
    };

    const std::optional<Link> link = LinkOf(me, other);
    // A repeated request changes nothing and uses up nothing: it gets the answer its row stands
    // for, before a limit below can refuse it.
    if (link && link->status == 1) return answer(kAccepted);
    if (link && link->sender == me) return answer(kSent);
    // Open requests do not count, so a player with 49 of 50 buddies may still ask several others.
    // His list can be full by the time one of them accepts, so the acceptance below checks it
    // again.
    Require(CountOf(me) < mine.iMaxBuddyCount, "the buddy list is full");
    // The count is kept in memory, so a request refused further down still uses one up, though the
    // database is rolled back.
    asked.Take(me);
    if (link) {
        // The other asked first: this accepts.
        Require(CountOf(other) < server.accounts.Get(other).iMaxBuddyCount, "the other buddy list is full");
        server.database.Run("UPDATE buddies SET status = 1, since = ? WHERE sender = ? AND receiver = ?",
                            {IsoDateText(server.clock.UtcNow()), other, me});
        server.sockets.PushPlain(other, "buddyRequest",
                                 {{"_buddyId", me}, {"status", 200}, {"type", "accept"}});
        server.sockets.Push(other, "buddyRequestAccepted", {{"buddyName", mine.sName}, {"_userId", me}});
        return answer(kAccepted);
    }
    // What the asker has sent and what the other has yet to answer are limited separately. With 49
    // open the request passes and makes 50; the next is refused until one is answered or
    // withdrawn.
    if (OpenRequests(me, true) >= kMostOpenRequests || OpenRequests(other, false) >= kMostOpenRequests)
        throw Refusal("as many requests are open as may be", Status::kTooMany);
    server.database.Run("INSERT INTO buddies (sender, receiver, status, since) VALUES (?, ?, 0, ?)",
                        {me, other, IsoDateText(server.clock.UtcNow())});
    server.sockets.Push(other, "newBuddyRequest", Entry(me, 0));
    return answer(kSent);
}

HttpResponse Buddies::Decline(const StandIn::Request& request) {
    const std::string me = request.accountId;
    const std::string other = JsonField<std::string>(request.Payload(), "_receiver").value_or("");
    Require(!other.empty() && other != me, "no other player is named");
    const std::optional<Link> link = LinkOf(me, other);
    Require(link.has_value(), "there is no request or buddy to decline");
    // Either player may decline, so the row is named by its own sender and receiver, not by who is
    // acting.
    server.database.Run("DELETE FROM buddies WHERE sender = ? AND receiver = ?",
                        {link->sender, link->receiver});
    // A request of one's own that is withdrawn tells nobody.
    if (link->status == 1 || link->sender == other) {
        server.sockets.PushPlain(other, "buddyRequest",
                                 {{"_buddyId", me}, {"status", 200}, {"type", "decline"}});
    }
    return Done();
}

HttpResponse Buddies::List(const StandIn::Request& request) {
    Json list = Json::array();
    for (const std::string& buddy : BuddiesOf(request.accountId)) list.push_back(Entry(buddy, 1));
    // The requests that this player sent and that nobody answered yet.
    for (const Database::Row& row : server.database.Run(
             "SELECT receiver FROM buddies WHERE status = 0 AND sender = ? ORDER BY since, rowid",
             {request.accountId})) {
        list.push_back(Entry(row[0], 0));
    }
    return TextResponse(server.payloads.Seal(list));
}

// The receiver's view of open requests: the same rows show in their senders' List, there with the
// receiver's entry.
HttpResponse Buddies::Pending(const StandIn::Request& request) {
    Json list = Json::array();
    for (const Database::Row& row : server.database.Run(
             "SELECT sender FROM buddies WHERE status = 0 AND receiver = ? ORDER BY since, rowid",
             {request.accountId})) {
        list.push_back(Entry(row[0], 0));
    }
    return TextResponse(server.payloads.Seal(list));
}

}  // namespace Tarvelo::StandIn
