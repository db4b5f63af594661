/*
 * Turns a table into the JSON record that the game draws it from, and answers who sits where.
 * Record collects the table's terms, the current turn and one SeatRecord per seat; broadcasts,
 * resumed matches and the archive share this one shape. It only reads the table, and takes the
 * time as an argument so that all its clock fields agree. Seats count from 0 here and from 1 in
 * the record.
 */
#include "server/tables/Table.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace Tarvelo::StandIn {
namespace {

// The game reads deadlines in Indian Standard Time.
constexpr std::chrono::minutes kDeadlineZone{330};
// Indexed by the enum's value, so both lists must keep the order of their enums.
constexpr std::array kTableStatusNames{"Waiting", "Running", "Destroyed", "Finished"};
constexpr std::array kSeatStatusNames{"Playing", "Won", "Exit", "AutoExit", "Lost"};

Json SeatRecord(const Table& table, int index) {
    const Seat& seat = table.seats[index];
    const Account& player = seat.player;
    // The board is sized when the match starts; a waiting table shows a default side.
    const Side side = table.board.empty() ? Side() : table.board[index];
    Json record = Json::object();
    record["_userId"] = player._id;
    record["sName"] = player.sName;
    record["sCountryCode"] = player.sCountryCode.value_or("");
    record["sImage"] = player.sImage;
    record["sFacebookId"] = "";
    record["eStatus"] = kSeatStatusNames[static_cast<int>(seat.status)];
    // The common integer type turns the flags at the end into 0 or 1 instead of JSON booleans.
    const std::initializer_list<std::pair<const char*, std::int64_t>> numbers{
        {"iTurnId", index + 1},
        {"nLevel", player.nLevel},
        {"nTotalChips", player.nTotalChips},
        {"nTotalGems", player.nTotalGems},
        {"LMW", player.LMW},
        {"LML", player.LML},
        {"LCW", player.LCW},
        {"LCL", player.LCL},
        {"SCW", player.SCW},
        {"SCL", player.SCL},
        {"SMW", player.SMW},
        {"SML", player.SML},
        {"nTokenCaptured", player.nTokenCaptured},
        {"nTokenDied", player.nTokenDied},
        {"nLUDOWinStreak", player.nLUDOWinStreak},
        {"nLadderClimbed", player.nLadderClimbed},
        {"nSnakeBites", player.nSnakeBites},
        {"nSNLWinStreak", player.nSNLWinStreak},
        {"iMaxInitiateCount", 0},
        {"iInitiateFailCount", 0},
        {"iMissTurn", seat.misses},
        {"consecutiveSix", index == table.turn.seat ? table.turn.sixesBefore : 0},
        {"nGameTokenCaptured", side.captures},
        {"nGameTokenDied", side.deaths},
        {"nGameLadderClimbed", side.ladders},
        {"nGameSnakeBites", side.bites},
        {"iWonRank", seat.rank},
        {"bAutoStatus", seat.isAuto},
        {"bComputer", seat.isComputer}};
    for (const auto& [key, number] : numbers) record[key] = number;
    record["aTokens"] = {
        {"L0", side.tokens[0]}, {"L1", side.tokens[1]}, {"L2", side.tokens[2]}, {"L3", side.tokens[3]}};
    return record;
}

// ISO 8601 without the letter of the zone.
std::string DeadlineText(DateTime utc) {
    // Noon UTC becomes 17:30. The zone letter is then dropped, because it would mark the shifted
    // time as UTC.
    std::string text = IsoDateText(utc + kDeadlineZone);
    text.pop_back();
    return text;
}

}  // namespace

std::string NameOf(Game game) { return game == Game::Ludo ? "LUDO" : "SNL"; }

std::optional<int> Table::SeatOf(const std::string& accountId) const {
    // Skipping those who have left lets a player sit at a new table while the old match still
    // runs. Computer seats never match.
    const auto found = std::ranges::find_if(
        seats, [&](const Seat& seat) { return seat.IsPresent() && seat.player._id == accountId; });
    if (found == seats.end()) return std::nullopt;
    return static_cast<int>(found - seats.begin());
}

// Counts by status alone, so seats whose players have left are included.
int Table::Count(SeatStatus seatStatus) const {
    return static_cast<int>(std::ranges::count(seats, seatStatus, &Seat::status));
}

Json Table::Record(DateTime now, bool startsTurn) const {
    Json players = Json::array();
    for (int index = 0; index < std::ssize(seats); ++index) players.push_back(SeatRecord(*this, index));
    const bool hasOwner = terms.isPrivate && !seats.empty();
    // Before the first turn, dueAt is what everyone waits for. Afterwards it may hold a grace
    // period or a computer's thinking time, so the turn's own deadline is shown.
    const DateTime deadline = turn.counter == 0 ? dueAt : turn.deadline;
    // The time left is held at 0 once the deadline has passed. With undo, iDiceValue packs two
    // rolls into one number: a roll of 4 with replacement 2 gives 42, and after the throw, which
    // copies the roll over the replacement, 44. Without undo it is plain 4. bUserAction checks the
    // counter because Showing also covers the opening.
    return {{"_id", id},
            {"eGameType", NameOf(terms.game)},
            {"eRoomMode", terms.isPrivate ? "Private" : "Public"},
            {"iLobbyId", terms.lobbyId},
            {"iLobbyChips", terms.stake},
            {"iTotalPlayer", terms.seatCount},
            {"eStatus", kTableStatusNames[static_cast<int>(status)]},
            {"bUndo", int{terms.hasUndo}},
            {"iTurnCounter", turn.counter},
            {"_ownerId", hasOwner ? seats.front().player._id : ""},
            {"sOwnerName", hasOwner ? seats.front().player.sName : ""},
            {"vPrivateCode", code},
            {"iCurrentTurnId", turn.seat + 1},
            {"currentPlayerTimerleft", ToUnixMilliseconds(std::max(deadline, now)) - ToUnixMilliseconds(now)},
            {"timestamp", DeadlineText(deadline)},
            {"TS", ToUnixMilliseconds(now)},
            {"iDiceValue", terms.hasUndo ? 10 * turn.roll + turn.replacement : turn.roll},
            {"bUserAction", turn.counter > 0 && turn.phase == Turn::Phase::Showing},
            {"bUndoAction", int{turn.isUndone}},
            {"bNewTurnStart", startsTurn},
            {"iBoardNumber", mapNumber},
            {"aPlayers", std::move(players)}};
}

}  // namespace Tarvelo::StandIn
