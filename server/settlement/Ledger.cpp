/*
 * Moves the chips and gems of online matches and books results into the players' accounts.
 * TakeStakes charges the human players and stores one row per stake; Settle consumes that row,
 * which makes it both the proof of payment and the guard against booking twice. Rows still there
 * when a ledger is constructed belong to matches that are no longer in memory, and their chips go
 * back. The amounts come from the formulas, and the rating change goes to the leaderboards as well
 * as the account.
 */
#include "server/settlement/Ledger.h"

namespace Tarvelo::StandIn {
namespace {

// An exit counts as a loss for the counters, the streak and the rating, but returns before
// captures, ladders and experience are added. A seat put out for missed turns has the status
// AutoExit, so it still gets these.
void BookCareer(const Result& result, Account& account) {
    const bool isLudo = result.terms.game == Game::Ludo;
    const bool hasWon = result.status == SeatStatus::Won;
    int& wins = isLudo ? account.LMW : account.SMW;
    int& losses = isLudo ? account.LML : account.SML;
    int& streak = isLudo ? account.nLUDOWinStreak : account.nSNLWinStreak;
    ++(hasWon ? wins : losses);
    streak = hasWon ? streak + 1 : 0;
    (isLudo ? account.nLUDORatings : account.nSNLRatings) += RatingChange(result);
    if (result.status == SeatStatus::Exit) return;

    account.nTokenCaptured += result.side.captures;
    account.nTokenDied += result.side.deaths;
    account.nLadderClimbed += result.side.ladders;
    account.nSnakeBites += result.side.bites;
    if (!result.terms.isPrivate) AddExperience(account, Experience(result));
}

}  // namespace

Ledger::Ledger(Context& server, const Json& staticData, Leaderboards& leaderboards)
    : server(server), staticData(staticData), leaderboards(leaderboards) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS stakes (
        account TEXT NOT NULL REFERENCES accounts, game_table TEXT NOT NULL, game TEXT NOT NULL,
        chips INTEGER NOT NULL, PRIMARY KEY (account, game_table)))");
    server.database.Transact([this] { ReturnStakes(); });
}

bool Ledger::CanPay(const std::string& accountId, std::int64_t stake) const {
    return server.accounts.Get(accountId).nTotalChips >= stake;
}

void Ledger::TakeStakes(const Table& table) {
    for (const Seat& seat : table.seats) {
        if (seat.isComputer) continue;
        server.accounts.Update(
            seat.player._id, [&](Account& account) { AddToTotal(account.nTotalChips, -table.terms.stake); });
        server.database.Run("INSERT INTO stakes VALUES (?, ?, ?, ?)",
                            {seat.player._id, table.id, NameOf(table.terms.game), table.terms.stake});
    }
}

void Ledger::ChargeUndo(Seat& seat) {
    const Json& prices = staticData.at("undoReqGems").at("bvPopular4p");
    // The undos used so far index the price list: the first costs prices[0], and with three prices
    // a fourth request is refused.
    Require(seat.undos < std::ssize(prices), "no undo is left");
    const int price = prices[seat.undos];
    const Account charged = server.accounts.Update(seat.player._id, [&](Account& account) {
        Require(account.nTotalGems >= price, "the gems do not cover the undo");
        account.nTotalGems -= price;
    });
    // Reached only if Update has not thrown, so a refusal leaves the seat's gems and its count of
    // undos as they were.
    seat.player.nTotalGems = charged.nTotalGems;
    ++seat.undos;
}

void Ledger::Settle(const Table& table, int seat) {
    const Seat& settled = table.seats[seat];
    const std::string& accountId = settled.player._id;
    // Deleting and reading the row in one statement makes it the ticket for this booking. Computer
    // seats have no row, and a player settled on leaving has none left when Finish settles the
    // whole table.
    const auto stakes = server.database.Run(
        "DELETE FROM stakes WHERE account = ? AND game_table = ? RETURNING chips", {accountId, table.id});
    if (stakes.empty()) return;

    const Result result{.terms = table.terms,
                        .players = static_cast<int>(table.seats.size()),
                        .leavers = table.Count(SeatStatus::Exit),
                        .status = settled.status,
                        .rank = settled.rank,
                        .side = table.board[seat]};
    const std::int64_t payout =
        Payout(result, ReadRecord<Deduction>(staticData.at("game_lobbies_deduction")));
    server.accounts.Update(accountId, [&](Account& account) {
        AddToTotal(account.nTotalChips, payout);
        BookCareer(result, account);
        account.aLastGame = {._tableId = table.id,
                             .iWonRank = result.rank,
                             .iWonAmount = static_cast<int>(payout),
                             .eGameType = NameOf(table.terms.game),
                             .sSysFlag = result.status == SeatStatus::Won ? "won_game" : "lost_game"};
    });
    leaderboards.AddRating(accountId, table.terms.game, RatingChange(result));
}

void Ledger::ReturnStakes() {
    // The indexes below follow the order of the RETURNING list, and the chips arrive as text.
    for (const Database::Row& row :
         server.database.Run("DELETE FROM stakes RETURNING account, game_table, game, chips")) {
        server.accounts.Update(row[0], [&](Account& account) {
            AddToTotal(account.nTotalChips, std::stoll(row[3]));
            account.aLastGame = {._tableId = row[1], .eGameType = row[2], .sSysFlag = "game_called_off"};
        });
    }
}

}  // namespace Tarvelo::StandIn
