// An online table of either game, from the waiting room to the result.
#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "server/accounts/Account.h"
#include "server/rules/Rules.h"

namespace Tarvelo::StandIn {

enum class Game { Ludo, Snakes };
enum class TableStatus { Waiting, Running, Destroyed, Finished };
enum class SeatStatus { Playing, Won, Exit, AutoExit, Lost };

// "LUDO" or "SNL".
std::string NameOf(Game game);

// What a table is played for. Strangers who ask for the same terms meet.
struct Terms {
    Game game = Game::Ludo;
    bool isPrivate = false;
    int lobbyId = 0;
    std::int64_t stake = 0;
    int seatCount = 2;
    bool hasUndo = false;

    bool operator==(const Terms&) const = default;
};

struct Seat {
    // As it was before the stake; only the gems follow the match.
    Account player;
    bool isComputer = false;
    // The room request that led here, by which its repetition is known.
    std::string request;

    SeatStatus status = SeatStatus::Playing;
    int rank = 0;
    int misses = 0;
    int undos = 0;
    bool isAuto = false;
    // Has walked away, whatever the status: the result is booked and nothing more is sent.
    bool hasLeft = false;
    // When the turn's record is due again, after a resume.
    std::optional<DateTime> remindAt;

    bool IsPresent() const { return !isComputer && !hasLeft; }
    bool IsPlaying() const { return status == SeatStatus::Playing; }
};

struct Turn {
    // Showing also covers the start of the match, before the first turn.
    enum class Phase { Rolling, Choosing, Showing };

    int counter = 0;
    int seat = 0;
    Phase phase = Phase::Showing;
    int roll = 0;
    int replacement = 0;
    int sixesBefore = 0;
    bool isUndone = false;
    bool earnsRoll = false;
    DateTime deadline;
    // When the others have seen the dice land.
    DateTime landsAt;
};

struct Table {
    std::string id;
    Terms terms;
    std::string code;  // Of a private room, whose owner has the first seat.
    TableStatus status = TableStatus::Waiting;
    std::vector<Seat> seats;
    // When the server next acts by itself.
    DateTime dueAt;

    // Once it runs.
    std::unique_ptr<Rules> rules;
    int mapNumber = 0;
    Board board;
    Turn turn;

    // The seat of a player who has not left.
    std::optional<int> SeatOf(const std::string& accountId) const;
    int Count(SeatStatus seatStatus) const;
    bool IsOpen() const { return status == TableStatus::Waiting || status == TableStatus::Running; }
    bool IsFull() const { return std::ssize(seats) >= terms.seatCount; }
    // The payload of "tableInit".
    Json Record(DateTime now, bool startsTurn = false) const;
};

}  // namespace Tarvelo::StandIn
