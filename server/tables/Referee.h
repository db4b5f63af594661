// Runs the matches of both games: rolls, checks and announces each turn, plays for computer players and for
// those who let the time run out, and ends the match. A table lives in memory, where a Refusal undoes
// nothing, so each handler makes all its checks before its first change.
#pragma once

#include "server/rules/Dice.h"
#include "server/rules/SnakesRules.h"
#include "server/settlement/Ledger.h"
#include "server/tables/Tables.h"

namespace Tarvelo::StandIn {

class Referee {
public:
    Referee(Context& server, const Json& staticData, Tables& tables, Ledger& ledger);

    bool CanPay(const std::string& accountId, const Terms& terms) const {
        return ledger.CanPay(accountId, terms.stake);
    }
    // For a waiting table of two or more, who can all pay.
    void Start(Table& table);
    // For a running table. Who still plays gives the match up.
    void Leave(Table& table, int seat);
    void Tick();

    Dice dice;

private:
    void OnThrowDice(Game game, const SocketEvent& event);
    void OnUserAction(const SocketEvent& event);
    void OnChangeAutoStatus(const SocketEvent& event);
    Table& TableOnTurn(Game game, const SocketEvent& event, const Json& payload);

    void OnDue(Table& table);
    void MissTurn(Table& table);
    void BeginTurn(Table& table);
    void Undo(Table& table);
    void Throw(Table& table);
    void Play(Table& table, std::optional<int> token, bool isAuto = false);
    void EndAuto(Seat& seat);
    void Finish(Table& table);
    TimeSpan TurnTime(const Terms& terms) const;

    Context& server;
    const Json& staticData;
    Tables& tables;
    Ledger& ledger;
    std::vector<SnakesMap> maps;
};

}  // namespace Tarvelo::StandIn
