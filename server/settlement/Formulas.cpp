/*
 * Works out from one player's Result what a match brings in coins, rating and experience. These
 * functions only compute and return; AddExperience alone changes an account. The ratings branch on
 * the seat's status first, and only then weigh rank and board counts.
 */
#include "server/settlement/Formulas.h"

#include "server/rules/LudoRules.h"
#include "server/rules/SnakesRules.h"

namespace Tarvelo::StandIn {
namespace {

using enum SeatStatus;

constexpr int kPublicPercentage = 5;
// What a whole game counts for in a rating: two for each of four tokens.
constexpr int kFullGame = 8;
constexpr int kExperienceStep = 15;

int DeductedPercentage(const Terms& terms, const Deduction& deduction) {
    if (!terms.isPrivate) return kPublicPercentage;
    const std::vector<int>& exempt =
        terms.game == Game::Ludo ? deduction.LUDO_PMP_lobbyId_exclude : deduction.SNL_PMP_lobbyId_exclude;
    const bool applies =
        deduction.PMP_win_deduction_on == 1 && std::ranges::count(exempt, terms.lobbyId) == 0;
    return applies ? deduction.PMP_win_deduction_persantage : 0;
}

int LudoRating(const Result& result) {
    // By the number of players who came after.
    constexpr std::array kMultipliers{-1.0, 1.0, 1.5, 2.0};
    const Side& side = result.side;
    const int home = LudoRules::TokensHome(side);
    const int merit = 2 * home + side.captures - side.deaths;
    // A loser never gains: three tokens home, 4 captures and 1 death make a merit of 9, and the 1
    // left after the full game is cut to 0.
    if (result.status == Lost || result.status == AutoExit) return std::min(merit - kFullGame, 0);
    if (result.status != Won) return -kFullGame - side.deaths;
    if (result.terms.isPrivate && home < std::ssize(side.tokens)) return 0;
    // Unranked counts as the last place.
    const int rank = result.rank == 0 ? result.players : result.rank;
    // The first of four with a merit of 10 gets 2.0 * 10 = 20. The floor gives a winner at least
    // the number of players, even where the factor or the merit is negative.
    return std::max(static_cast<int>(kMultipliers.at(result.players - rank) * merit), result.players);
}

int SnakesRating(const Result& result) {
    const Side& side = result.side;
    const int luck = side.ladders - side.bites;
    if (result.status == Lost || result.status == AutoExit) return std::min(luck - kFullGame, 0);
    if (result.status != Won) return -kFullGame - side.bites;
    if (side.tokens[0] == SnakesRules::kLastBox) return std::max(luck + kFullGame, result.players);
    return result.terms.isPrivate ? 0 : result.players + std::max(luck, 0);
}

}  // namespace

// With a stake of 100 at a public table of four, the first gets 300 less 5% of the pot of 400, so
// 280, and the second gets 100. At a table of two the first gets 200 - 10 = 190.
std::int64_t Payout(const Result& result, const Deduction& deduction) {
    const std::int64_t stake = result.terms.stake;
    if (result.rank > 2 || result.rank == result.players) return 0;
    const std::int64_t multiplier = result.rank != 1 ? 1 : result.players == 4 ? 3 : 2;
    const std::int64_t pot = result.players * stake;
    const std::int64_t deducted =
        result.rank == 1 ? pot * DeductedPercentage(result.terms, deduction) / 100 : 0;
    const std::int64_t amount = multiplier * stake - deducted;
    // Of two who stayed to the end, the second is also the last, and gets the stake back.
    const SeatStatus paid = result.rank >= 2 && result.players - result.leavers == 2 ? Lost : Won;
    return result.status == paid ? amount : 0;
}

int RatingChange(const Result& result) {
    return result.terms.game == Game::Ludo ? LudoRating(result) : SnakesRating(result);
}

int Experience(const Result& result) {
    if (result.terms.isPrivate || result.status == Exit) return 0;
    if (result.terms.game == Game::Snakes && result.status == AutoExit) return 0;
    // Whoever did not win counts as last: of four in lobby 3 the first gets (4 + 3 - 1) * 15 = 90,
    // a loser 45.
    const int place = result.status == Won ? result.rank : result.players;
    return (result.players + result.terms.lobbyId - place) * kExperienceStep;
}

void AddExperience(Account& account, int experience) {
    const int next = account.nLevel + 1;
    // The integer division takes 900 off at every fifteenth level: reaching level 14 costs 14 * 90
    // = 1260, level 15 only 5 * 90 = 450.
    const int limit = (next - 10 * (next / 15)) * 90;
    account.nExp += experience;
    if (account.nExp < limit) return;
    // What exceeds the limit is kept, and one call raises the level by one at most.
    account.nExp -= limit;
    account.nLevel = next;
}

}  // namespace Tarvelo::StandIn
