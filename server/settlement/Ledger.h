// The coins and gems of online play. A stake is stored from the start of its match until its player's result
// is booked, so a result is booked once, and the stakes that a starting server finds are returned.
#pragma once

#include "server/core/Context.h"
#include "server/leaderboards/Leaderboards.h"
#include "server/settlement/Formulas.h"

namespace Tarvelo::StandIn {

class Ledger {
public:
    Ledger(Context& server, const Json& staticData, Leaderboards& leaderboards);

    bool CanPay(const std::string& accountId, std::int64_t stake) const;
    void TakeStakes(const Table& table);
    // Throws a Refusal when the player has no undo left or cannot pay for it.
    void ChargeUndo(Seat& seat);
    // Books the payout, counters, rating, experience and last game, unless they are booked already.
    void Settle(const Table& table, int seat);

private:
    void ReturnStakes();

    Context& server;
    const Json& staticData;
    Leaderboards& leaderboards;
};

}  // namespace Tarvelo::StandIn
