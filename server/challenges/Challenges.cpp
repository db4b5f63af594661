/*
 * Lets a player who waits at his own private table invite another, and keeps the invitation until
 * it is answered or the table stops waiting. Each challenge names its table by id, and Tick
 * deletes those whose table is no longer found waiting; ListOf calls it before reading and New
 * before counting. Challenges are rows in the database while seats belong to Tables, so Decline
 * may have to change both.
 */
#include "server/challenges/Challenges.h"

#include "engine/base/Strings.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kMostSentAMinute = 10;
constexpr int kMostHeld = 30;

}  // namespace

Challenges::Challenges(Context& server, Tables& tables)
    : server(server), tables(tables), sent(server.clock, kMostSentAMinute) {
    // A new row gets a serial above the highest one there, so ordering by serial puts the oldest
    // first.
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS challenges (
        serial INTEGER PRIMARY KEY, sender TEXT NOT NULL REFERENCES accounts,
        receiver TEXT NOT NULL REFERENCES accounts, tableId TEXT NOT NULL, record TEXT NOT NULL))");
    server.routes.Add(HttpMethod::Post, "/api/v1/challenge/new", std::bind_front(&Challenges::New, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/challenge/list", std::bind_front(&Challenges::List, this));
    server.routes.Add(HttpMethod::Delete, "/api/v1/challenge/decline",
                      std::bind_front(&Challenges::Decline, this));
    server.database.Run("CREATE INDEX IF NOT EXISTS challenges_by_receiver ON challenges (receiver, sender)");
}

void Challenges::Tick() {
    std::vector<std::string> gone;
    for (const Database::Row& row : server.database.Run("SELECT DISTINCT tableId FROM challenges")) {
        const std::string& id = row[0];
        // A table that has started and one that is gone look the same here, as Find gives nothing
        // for either.
        if (!tables.Find(
                [&](const Table& table) { return table.id == id && table.status == TableStatus::Waiting; })) {
            gone.push_back(id);
        }
    }
    for (const std::string& id : gone) server.database.Run("DELETE FROM challenges WHERE tableId = ?", {id});
}

Json Challenges::ListOf(const std::string& accountId) {
    Tick();
    Json list = Json::array();
    for (const Database::Row& row : server.database.Run(
             "SELECT record FROM challenges WHERE receiver = ? ORDER BY serial", {accountId})) {
        list.push_back(Json::parse(row[0]));
    }
    return list;
}

HttpResponse Challenges::New(const Request& request) {
    const Json payload = request.Payload();
    const std::string me = request.accountId;
    const auto field = [&](const char* key) { return JsonField<std::string>(payload, key).value_or(""); };
    Require(field("_userId").empty() || field("_userId") == me, "a challenge in another player's name");
    const std::string receiver = field("_receiverId");
    Require(!receiver.empty() && receiver != me && server.accounts.Find(receiver), "the player is unknown");
    const std::string code = field("vPrivateCode");
    // SeatOf gives an empty optional for a player without a seat, which never equals 0, so only a
    // table whose first seat is the sender's fits.
    const Table* table = tables.Find([&](const Table& candidate) {
        return candidate.terms.isPrivate && candidate.code == code && !code.empty() &&
               candidate.status == TableStatus::Waiting && candidate.SeatOf(me) == 0;
    });
    Require(table != nullptr, "the sender owns no waiting private table of that code");
    sent.Take(me);
    // Both deletions come before the count, so that neither this sender's older challenge nor a
    // dead one takes up room: with 30 held, one of them his, the count is 29 and the new one
    // passes. A refusal rolls the deletions back.
    server.database.Run("DELETE FROM challenges WHERE receiver = ? AND sender = ?", {receiver, me});
    Tick();
    if (std::stoi(server.database.Run("SELECT COUNT(*) FROM challenges WHERE receiver = ?",
                                      {receiver})[0][0]) >= kMostHeld)
        throw Refusal("the player holds as many challenges as may be", Status::kTooMany);

    const Account sender = server.accounts.Get(me);
    // The record carries the serial as its "_id", which is known only after the insert, so the row
    // starts with an empty object and is completed below, within the same transaction.
    const std::string serial = server.database
                                   .Run(
                                       "INSERT INTO challenges (sender, receiver, tableId, record) VALUES "
                                       "(?, ?, ?, '{}') RETURNING serial",
                                       {me, receiver, table->id})
                                   .at(0)
                                   .at(0);
    // Stored as sent: a later list shows the name and image that the sender had at this moment,
    // even if the account has changed since.
    const Json record = {{"_id", serial},
                         {"_tableId", table->id},
                         {"_receiverId", receiver},
                         {"_senderId", me},
                         {"eGameType", table->terms.game == Game::Ludo ? "LUDO" : "SNL"},
                         {"vPrivateCode", code},
                         {"iLobbyChips", table->terms.stake},
                         {"sName", sender.sName},
                         {"sImage", sender.sImage},
                         {"bUndo", table->terms.hasUndo ? 1 : 0},
                         {"dCreatedDate", IsoDateText(server.clock.UtcNow())}};
    server.database.Run("UPDATE challenges SET record = ? WHERE serial = ?", {JsonText(record), serial});
    server.sockets.Push(receiver, "newInvitation", record);
    return Done();
}

HttpResponse Challenges::List(const Request& request) {
    return TextResponse(server.payloads.Seal(ListOf(request.accountId)));
}

HttpResponse Challenges::Decline(const Request& request) {
    const std::string id = JsonField<std::string>(request.Payload(), "_id").value_or("");
    // Asking for the receiver too means that a challenge sent to somebody else gets 404, just like
    // an unknown id.
    const auto rows = server.database.Run("SELECT tableId FROM challenges WHERE serial = ? AND receiver = ?",
                                          {id, request.accountId});
    if (rows.empty()) throw Refusal("no such challenge was sent to this player", Status::kNotFound);
    server.database.Run("DELETE FROM challenges WHERE serial = ?", {id});
    // A receiver who has been seated at the table meanwhile withdraws the acceptance too, before the match
    // takes the stake: its answer may have come too late for the game, or never.
    Table* table = tables.Find([&](const Table& candidate) { return candidate.id == rows[0][0]; });
    const std::optional<int> seat = table ? table->SeatOf(request.accountId) : std::nullopt;
    // An empty optional is less than any number, so this also passes over a receiver without a
    // seat.
    if (table && table->status == TableStatus::Waiting && seat > 0) {
        // Those behind move up: when seat 1 of three is freed, seat 2 becomes seat 1. Archive and
        // PushRecord come after this, so that they work on the table without the receiver.
        table->seats.erase(table->seats.begin() + *seat);
        tables.Archive(*table);
        tables.PushRecord(*table);
    }
    return Done();
}

}  // namespace Tarvelo::StandIn
