// Seats players at public tables and in private rooms, until the referee takes over. No coins are taken
// before the match starts.
#pragma once

#include "server/accounts/Profiles.h"
#include "server/rooms/GuessLimit.h"
#include "server/tables/Referee.h"

namespace Tarvelo::StandIn {

class Rooms {
public:
    Rooms(Context& server, Profiles& profiles, Tables& tables, Referee& referee);

    // Ends the waits that are due.
    void Tick();
    // Forgets the archive's old tables and the wrong codes of those who have been quiet; a second more or
    // less does not matter.
    void Prune();

private:
    void OnRequest(Game game, bool isPrivate, const SocketEvent& event);
    void Join(Game game, const SocketEvent& event, const Json& request, const std::string& code);
    void OnStart(const SocketEvent& event);
    void OnLeave(const SocketEvent& event);

    // Nothing when the request names no lobby with that stake, or no size of table that the game has.
    std::optional<Terms> TermsOf(Game game, bool isPrivate, const Json& request) const;
    void BookAmounts(const std::string& accountId, const Json& request);
    void Admit(const SocketEvent& event, const Json& request, const Terms& terms, Table* room);
    void Answer(const SocketEvent& event, int status, const Table* table = nullptr);
    Table& Open(const Terms& terms);
    void Leave(Table& table, const std::string& accountId);
    void DismissUnfit(Table& table);
    void StartIfFull(Table& table);
    void OnWaitOver(Table& table);
    void Announce(const Table& table);
    void Destroy(Table& table);

    Context& server;
    Profiles& profiles;
    Tables& tables;
    Referee& referee;
    // By lobby id, less one.
    std::vector<std::int64_t> ludoStakes;
    std::vector<std::int64_t> snakesStakes;
    GuessLimit guesses{server.clock};
    DateTime pruneAt;
};

}  // namespace Tarvelo::StandIn
