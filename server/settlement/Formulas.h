// What a result is worth. The game works out the same figures for its result screens, so the two must agree.
#pragma once

#include "server/tables/Table.h"

namespace Tarvelo::StandIn {

// The share of a private pot that its winner does not get.
struct Deduction {
    int PMP_win_deduction_on = 0;
    int PMP_win_deduction_persantage = 0;
    std::vector<int> LUDO_PMP_lobbyId_exclude;
    std::vector<int> SNL_PMP_lobbyId_exclude;
    RECORD(PMP_win_deduction_on, PMP_win_deduction_persantage, LUDO_PMP_lobbyId_exclude,
           SNL_PMP_lobbyId_exclude)
};

// How the match ended for one player.
struct Result {
    Terms terms;
    int players = 2;
    int leavers = 0;
    SeatStatus status = SeatStatus::Lost;
    int rank = 0;
    Side side;
};

std::int64_t Payout(const Result& result, const Deduction& deduction);
int RatingChange(const Result& result);
int Experience(const Result& result);
// Raises the level by one at most; an excess waits for the next match.
void AddExperience(Account& account, int experience);

}  // namespace Tarvelo::StandIn
