/*
 * Holds the tables in memory, finds them by player, sends their records and keeps closed ones in
 * the database for a while. A player's request first goes to NamedBy, which accepts only the open
 * table where that player sits; if there is none, the archive may answer. ForEachDue runs the
 * timers and drops closed tables, while DueAt tells when the next timer or reminder falls. The
 * constructor also hooks into the profiles, to add player counts and to adjust the data of a
 * player in a match.
 */
#include "server/tables/Tables.h"

#include <fmt/core.h>

#include "server/core/SecureDraws.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kIdBytes = 12;
constexpr std::chrono::days kArchiveTime{7};
// Pruning takes a bounded batch at a time, so that no request waits long behind it, however much has aged;
// after a full batch it takes the next at the next tick, so that it keeps up with tables closed at any pace.
constexpr std::chrono::minutes kPruneInterval{1};
constexpr int kPrunedAtOnce = 500;
// A resumed match of Snakes and Ladders is on screen by then, and waits for a record that starts a turn.
constexpr std::chrono::seconds kReminderDelay{5};

std::string TableIdIn(const Json& payload) {
    return JsonField<std::string>(payload, "_tableId").value_or("");
}

// The account must be present at the table, or value() throws; callers get the table from a search
// by that account. A winner may resume, a player put out for missed turns may not.
bool CanResume(const Table& table, const std::string& accountId) {
    return table.status == TableStatus::Running &&
           table.seats[table.SeatOf(accountId).value()].status != SeatStatus::AutoExit;
}

}  // namespace

Json RollMessage(const Table& table) {
    const Turn& turn = table.turn;
    // The id joins table and turn, so it repeats when the same roll is sent again after a
    // reconnect. Call this before the move is made, as bCanMove depends on the board.
    return {{"_id", fmt::format("{}-{}", table.id, turn.counter)},
            {"_tableId", table.id},
            {"_userId", table.seats[turn.seat].player._id},
            {"iTurnCounter", turn.counter},
            {"iCurrentTurnId", turn.seat + 1},
            {"iDiceValue", turn.roll},
            {"bCanMove", int{table.rules->BestToken(table.board, turn.seat, turn.roll).has_value()}},
            {"bUndoAction", int{turn.isUndone}}};
}

Tables::Tables(Context& server, Profiles& profiles) : server(server) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS closed_tables (
        id TEXT PRIMARY KEY, stored_at INTEGER NOT NULL, record TEXT NOT NULL))");
    server.database.Run("CREATE INDEX IF NOT EXISTS closed_tables_by_age ON closed_tables (stored_at)");
    // The handlers and hooks bind this object's address, so it must stay in place for as long as
    // they can be called.
    server.sockets.On("checkRunningGame", std::bind_front(&Tables::OnCheckRunningGame, this));
    server.sockets.On("assignSocket", std::bind_front(&Tables::OnAssignSocket, this));
    server.sockets.On("tableInit", std::bind_front(&Tables::OnTableInit, this));
    profiles.countPlayers = std::bind_front(&Tables::CountPlayers, this);
    profiles.amendPush = std::bind_front(&Tables::AmendUserData, this);
}

Table& Tables::Open(const Terms& terms) {
    // Not from the injected source, which may repeat itself after a restart.
    return tables.emplace_back(Table{.id = SecureId(kIdBytes), .terms = terms});
}

// Closed tables can linger in the list until the next ForEachDue, so they are filtered out here
// for every search.
Table* Tables::Find(const std::function<bool(const Table&)>& fits) {
    const auto found =
        std::ranges::find_if(tables, [&](const Table& table) { return table.IsOpen() && fits(table); });
    return found == tables.end() ? nullptr : &*found;
}

Table* Tables::TableOf(const std::string& accountId) {
    return Find([&](const Table& table) { return table.SeatOf(accountId).has_value(); });
}

Table* Tables::NamedBy(const SocketEvent& event, const Json& payload) {
    Table* table = TableOf(event.accountId);
    // The id in the payload is only compared, never searched for, so nobody reaches a table by
    // naming it without a seat there.
    return table && table->id == TableIdIn(payload) ? table : nullptr;
}

void Tables::ForEachDue(TableStatus status, const std::function<void(Table&)>& act) {
    // Done before the loop, not in it: a table that act closes stays in the list until the next
    // call, and references to it hold while act runs.
    std::erase_if(tables, [](const Table& table) { return !table.IsOpen(); });
    for (Table& table : tables) {
        // The status is tested at each table's turn, so one closed by an earlier act is skipped.
        // Each act has its own Serve call.
        if (table.status == status && table.dueAt <= server.clock.UtcNow())
            server.sockets.Serve("of a table's timer", [&] { act(table); });
    }
}

// Empty when no table is open. Reminders count too, since they may fall before the table's own
// time.
std::optional<DateTime> Tables::DueAt() const {
    std::optional<DateTime> earliest;
    const auto consider = [&](DateTime time) {
        if (!earliest || time < *earliest) earliest = time;
    };
    for (const Table& table : tables) {
        if (!table.IsOpen()) continue;
        consider(table.dueAt);
        for (const Seat& seat : table.seats) {
            if (seat.remindAt) consider(*seat.remindAt);
        }
    }
    return earliest;
}

void Tables::Broadcast(const Table& table, std::string_view eventName, const Json& payload) {
    for (const Seat& seat : table.seats) {
        if (seat.IsPresent()) server.sockets.Push(seat.player._id, eventName, payload);
    }
}

void Tables::PushRecord(const Table& table, bool startsTurn) {
    Broadcast(table, "tableInit", table.Record(server.clock.UtcNow(), startsTurn));
}

void Tables::Archive(const Table& table) {
    const DateTime now = server.clock.UtcNow();
    // Clears the row first, so a table can be archived again under the same key, and a running one
    // has none.
    server.database.Run("DELETE FROM closed_tables WHERE id = ?", {table.id});
    // Of a match that a restart calls off, its players learn from their last game.
    if (table.status == TableStatus::Running) return;
    Json record = table.Record(now);
    // A waiting table is stored in advance as destroyed, which is what it will be if the server
    // stops before the match begins. Live records still say Waiting.
    if (table.status == TableStatus::Waiting) record["eStatus"] = "Destroyed";
    server.database.Run("INSERT INTO closed_tables VALUES (?, ?, ?)",
                        {table.id, ToUnixMilliseconds(now), JsonText(record)});
}

void Tables::PruneArchive() {
    const DateTime now = server.clock.UtcNow();
    if (now < pruneAt) return;
    // Moved on before the work, so a batch that fails is not tried again at once.
    pruneAt = now + kPruneInterval;
    server.sockets.Serve("of the archive's pruning", [&] {
        server.database.Run(
            "DELETE FROM closed_tables WHERE id IN "
            "(SELECT id FROM closed_tables WHERE stored_at < ? ORDER BY stored_at LIMIT ?)",
            {ToUnixMilliseconds(now - kArchiveTime), std::int64_t{kPrunedAtOnce}});
        // SQLite's changes() reports the latest delete, so no other write may come between. With
        // 1200 aged rows the batches are 500, 500 and 200; the last is short, and the one-minute
        // wait set above stands.
        if (server.database.Run("SELECT changes()").at(0).at(0) == std::to_string(kPrunedAtOnce))
            pruneAt = now;
    });
}

void Tables::SendReminders() {
    for (Table& table : tables) {
        for (Seat& seat : table.seats) {
            // The reminder is cleared before it is sent, so it goes out once; for a closed table
            // or a player who has left it is just cleared.
            if (!seat.remindAt || *seat.remindAt > server.clock.UtcNow()) continue;
            seat.remindAt.reset();
            if (table.IsOpen() && seat.IsPresent()) SendRecord(table, seat.player._id);
        }
    }
}

void Tables::OnCheckRunningGame(const SocketEvent& event) {
    const Table* table = NamedBy(event, event.Payload());
    // The null test has to come first, as CanResume takes a reference.
    const bool isRunning = table && CanResume(*table, event.accountId);
    Json answer = isRunning ? table->Record(server.clock.UtcNow()) : Json::object();
    // An answer goes out either way: the full record with the status added, or the status alone.
    answer["status"] = std::to_string(isRunning ? Status::kOk : Status::kNotFound);
    server.sockets.Push(event.accountId, "checkRunningGame", answer);
}

void Tables::OnAssignSocket(const SocketEvent& event) {
    const Json payload = event.Payload();
    const Table* table = NamedBy(event, payload);
    if (!table) return SendArchived(event.accountId, payload);
    // The roll that follows can always be named throwDice, since a Snakes and Ladders throw passes
    // through Choosing without stopping there.
    SendRecord(*table, event.accountId);
    // The game replays the turn, and needs the roll again to show the move that follows.
    if (table->turn.phase == Turn::Phase::Choosing)
        server.sockets.Push(event.accountId, "throwDice", RollMessage(*table));
}

void Tables::OnTableInit(const SocketEvent& event) {
    const Json payload = event.Payload();
    Table* table = NamedBy(event, payload);
    if (!table) return SendArchived(event.accountId, payload);
    SendRecord(*table, event.accountId);
    // A repeated request moves the reminder on to five seconds after the latest one.
    if (table->terms.game == Game::Snakes && table->status == TableStatus::Running)
        table->seats[*table->SeatOf(event.accountId)].remindAt = server.clock.UtcNow() + kReminderDelay;
}

void Tables::CountPlayers(Json& profile) const {
    for (const Table& table : tables) {
        if (!table.IsOpen()) continue;
        const Terms& terms = table.terms;
        // An undo table of Ludo lobby 7 counts under LUDO_UNDO_lobby_7, a Snakes and Ladders table
        // of lobby 3 under SNL_lobby_3. Private tables share one count per game under gs.
        const std::string lobby =
            fmt::format("{}{}_lobby_{}", NameOf(terms.game), terms.hasUndo ? "_UNDO" : "", terms.lobbyId);
        Json& count =
            terms.isPrivate ? profile["gs"][terms.game == Game::Ludo ? "lp" : "sp"] : profile[lobby];
        // A missing key starts as null and counts as 0; later tables with the same key add to it.
        // Computer players and those who have left are not counted.
        count =
            (count.is_null() ? 0 : count.get<int>()) + std::ranges::count_if(table.seats, &Seat::IsPresent);
    }
}

// The game takes the stake off its own wallet, and would take it twice from a figure that lacks it already.
void Tables::AmendUserData(const std::string& accountId, Json& profile) {
    const Table* table = TableOf(accountId);
    // TableOf finds a seat for the account, as CanResume needs. Without a match to resume, the
    // figures stay in the profile.
    if (!table || !CanResume(*table, accountId)) return;
    profile.erase("nTotalChips");
    profile.erase("nTotalGems");
    profile["_tableId"] = table->id;
}

// Ludo replays the turn by itself after a reconnect; Snakes and Ladders has to be told to.
void Tables::SendRecord(const Table& table, const std::string& accountId) {
    // Only a turn still waiting for its throw is marked as starting; in other phases the flag
    // would announce a turn that is already under way.
    const bool startsTurn = table.terms.game == Game::Snakes && table.turn.phase == Turn::Phase::Rolling;
    server.sockets.Push(accountId, "tableInit", table.Record(server.clock.UtcNow(), startsTurn));
}

void Tables::SendArchived(const std::string& accountId, const Json& payload) {
    const auto rows =
        server.database.Run("SELECT record FROM closed_tables WHERE id = ?", {TableIdIn(payload)});
    Require(!rows.empty(), "the sender is at no such table");
    Json record = Json::parse(rows[0][0]);
    // A player who gave the match up is treated as not having been there; one put out for missed
    // turns still gets the record.
    const auto isSender = [&](const Json& seat) {
        return seat.at("_userId") == accountId && seat.at("eStatus") != "Exit";
    };
    const Json& seats = record.at("aPlayers");
    Require(std::any_of(seats.begin(), seats.end(), isSender), "the sender was not at that table");
    // Only the clock is brought up to date; the other fields stay as they were when the table was
    // stored.
    record["TS"] = ToUnixMilliseconds(server.clock.UtcNow());
    server.sockets.Push(accountId, "tableInit", record);
}

}  // namespace Tarvelo::StandIn
