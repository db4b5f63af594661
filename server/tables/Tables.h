// The open tables, which live in memory, and the last records of the closed ones, which are stored. Answers
// the questions of a player who comes back. A player is at one open table at most.
#pragma once

#include <list>

#include "server/accounts/Profiles.h"
#include "server/tables/Table.h"

namespace Tarvelo::StandIn {

class Tables {
public:
    Tables(Context& server, Profiles& profiles);

    Table& Open(const Terms& terms);
    // The first open table that fits, or null.
    Table* Find(const std::function<bool(const Table&)>& fits);
    Table* TableOf(const std::string& accountId);
    // The sender's table, if it is the one that the payload names.
    Table* NamedBy(const SocketEvent& event, const Json& payload);
    // Runs `act` in a transaction of its own for each table of that status that is due. A table stays in
    // place until the next call, also when it is closed.
    void ForEachDue(TableStatus status, const std::function<void(Table&)>& act);
    // The earliest moment at which ForEachDue or SendReminders has something to do, if any.
    std::optional<DateTime> DueAt() const;

    // To all who have not left.
    void Broadcast(const Table& table, std::string_view eventName, const Json& payload);
    void PushRecord(const Table& table, bool startsTurn = false);
    // Stores what its players are told once the table is gone.
    void Archive(const Table& table);
    // Drops the oldest of what was stored a week ago or earlier, a few at a time. Call it often.
    void PruneArchive();
    // Repeats the turn's record for those who asked to resume a while ago.
    void SendReminders();

private:
    void OnCheckRunningGame(const SocketEvent& event);
    void OnAssignSocket(const SocketEvent& event);
    void OnTableInit(const SocketEvent& event);
    void CountPlayers(Json& profile) const;
    void AmendUserData(const std::string& accountId, Json& profile);
    void SendRecord(const Table& table, const std::string& accountId);
    void SendArchived(const std::string& accountId, const Json& payload);

    Context& server;
    std::list<Table> tables;
    DateTime pruneAt;
};

// The payload of "throwDice" and "throwDiceSNL", and the beginning of that of "userAction".
Json RollMessage(const Table& table);

}  // namespace Tarvelo::StandIn
