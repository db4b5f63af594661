/*
 * Drives each match as a small state machine in table.turn: BeginTurn draws the roll and opens
 * Rolling, Throw reveals it and opens Choosing, and Play moves a token and opens Showing until the
 * next BeginTurn. Two things push it along: messages from the player on turn, and OnDue, which
 * acts once table.dueAt has passed. Every step therefore has to leave a dueAt that suits its
 * phase. When no seat is playing any more, BeginTurn goes to Finish instead, which settles the
 * seats and closes the table.
 */
#include "server/tables/Referee.h"

#include <fmt/core.h>

#include "server/rules/LudoRules.h"

namespace Tarvelo::StandIn {
namespace {

using namespace std::chrono_literals;
using Phase = Turn::Phase;

// The game flies the stakes into the pot and introduces the players.
constexpr auto kOpeningTime = 6500ms;
constexpr auto kRollTime = 600ms;
constexpr auto kRestTime = 400ms;
constexpr auto kThinkingTime = 1s;
// Snakes and Ladders rolls by itself at the deadline, and that roll has to get here.
constexpr auto kGraceTime = 2s;
// The sixth miss puts the player out.
constexpr int kMissesAllowed = 5;

// Both bounds are compared as text, so with the length fixed at two just "L0" to "L3" pass, and
// "L2" gives 2.
std::optional<int> TokenNamed(const std::string& name) {
    if (name.size() != 2 || name < "L0" || name > "L3") return std::nullopt;
    return name[1] - '0';
}

std::optional<int> ServersPick(const Table& table) {
    return table.rules->BestToken(table.board, table.turn.seat, table.turn.roll);
}

// Once the roll is out, it is too late for an undo.
bool AsksForUndo(const Table& table, const Json& payload) {
    // In a later phase the flag is ignored rather than refused, so a move sent after the throw can
    // still carry it.
    if (table.turn.phase != Phase::Rolling || JsonField<int>(payload, "bUndoAction") != 1) return false;
    Require(table.terms.hasUndo, "the table has no undo");
    return true;
}

void Rank(Table& table, Seat& seat, SeatStatus status) {
    // Counted before the status changes, since a new winner would otherwise count itself and rank
    // one too low.
    seat.rank = table.Count(SeatStatus::Won) + 1;
    seat.status = status;
}

// Leaves the rank at 0 and takes the seat's tokens out of play through the rules.
void PutOut(Table& table, int seat, SeatStatus status) {
    table.seats[seat].status = status;
    table.rules->Withdraw(table.board[seat]);
}

// The match is decided when one player remains, or only computer players do, who rank by how far they came.
void RankTheRestIfDecided(Table& table) {
    std::vector<int> rest;
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) {
        if (table.seats[seat].IsPlaying()) rest.push_back(seat);
    }
    const auto isComputer = [&](int seat) { return table.seats[seat].isComputer; };
    if (rest.size() > 1 && !std::ranges::all_of(rest, isComputer)) return;

    // Ranks are handed out from the furthest down. If a human has won and three computers stand at
    // 40, 30 and 10, they become second and third as winners and fourth as the loser. A sole
    // survivor with no winner before it wins with rank 1.
    std::ranges::stable_sort(rest, std::greater(), [&](int seat) { return Progress(table.board[seat]); });
    for (const int seat : rest) {
        const bool hasLost = seat == rest.back() && table.Count(SeatStatus::Won) > 0;
        Rank(table, table.seats[seat], hasLost ? SeatStatus::Lost : SeatStatus::Won);
    }
}

bool IsDecided(const Table& table) { return table.Count(SeatStatus::Playing) == 0; }

int NextSeat(const Table& table) {
    const Turn& turn = table.turn;
    // The first turn and an earned roll start at the same seat, others at the next one; the loop
    // wraps round and skips seats that are out. With four seats, seat 3 is followed by 0, or by 1
    // if 0 is out. It needs at least one playing seat to end, which BeginTurn checks first.
    int seat = turn.counter == 0 || turn.earnsRoll ? turn.seat : turn.seat + 1;
    while (!table.seats[seat %= std::ssize(table.seats)].IsPlaying()) ++seat;
    return seat;
}

}  // namespace

Referee::Referee(Context& server, const Json& staticData, Tables& tables, Ledger& ledger)
    : dice(server.random), server(server), staticData(staticData), tables(tables), ledger(ledger) {
    maps = ReadRecord<std::vector<SnakesMap>>(Json::parse(server.readAsset("data/SNL/Maps.json")).at("maps"));
    server.sockets.On("throwDice", std::bind_front(&Referee::OnThrowDice, this, Game::Ludo));
    server.sockets.On("throwDiceSNL", std::bind_front(&Referee::OnThrowDice, this, Game::Snakes));
    server.sockets.On("userAction", std::bind_front(&Referee::OnUserAction, this));
    server.sockets.On("changeAutoStatus", std::bind_front(&Referee::OnChangeAutoStatus, this));
}

void Referee::Start(Table& table) {
    for (Seat& seat : table.seats) {
        if (!seat.isComputer) seat.player = server.accounts.Get(seat.player._id);
    }
    // Stakes are taken before the table is changed to Running, so a failure here leaves it
    // waiting.
    ledger.TakeStakes(table);
    if (table.terms.game == Game::Ludo) {
        table.rules = std::make_unique<LudoRules>();
    } else {
        table.mapNumber = server.random.Range(0, static_cast<int>(maps.size()));
        table.rules = std::make_unique<SnakesRules>(maps.at(table.mapNumber));
    }
    table.board.resize(table.seats.size());
    table.status = TableStatus::Running;
    // The turn still has its initial phase, Showing, so OnDue begins the first turn when this time
    // has passed.
    table.dueAt = server.clock.UtcNow() + kOpeningTime;
    tables.Archive(table);
    tables.PushRecord(table);
}

void Referee::Leave(Table& table, int seat) {
    Seat& leaver = table.seats[seat];
    // Read before PutOut changes the status. A player who has already won or been put out just
    // gets the result booked, and the match goes on undisturbed.
    const bool givesUp = leaver.IsPlaying();
    leaver.hasLeft = true;
    if (givesUp) PutOut(table, seat, SeatStatus::Exit);
    ledger.Settle(table, seat);
    if (!givesUp) return;

    RankTheRestIfDecided(table);
    tables.Broadcast(table, "leave", {{"_userId", leaver.player._id}});
    // What is being shown runs to its end, and the record that follows tells the rest.
    if (table.turn.phase == Phase::Showing) return;
    // Outside Showing, a turn that belongs to the leaver would otherwise wait for its deadline; a
    // decided match ends through the same call.
    if (IsDecided(table) || table.turn.seat == seat) return BeginTurn(table);
    tables.PushRecord(table);
}

void Referee::Tick() {
    tables.ForEachDue(TableStatus::Running, std::bind_front(&Referee::OnDue, this));
    tables.SendReminders();
}

void Referee::OnThrowDice(Game game, const SocketEvent& event) {
    const Json payload = event.Payload();
    Table& table = TableOnTurn(game, event, payload);
    Require(table.turn.phase == Phase::Rolling, "the dice is thrown already");
    // The undo may be refused for want of gems, so it precedes the steps that change the table.
    if (AsksForUndo(table, payload)) Undo(table);
    if (Seat& seat = table.seats[table.turn.seat]; seat.isAuto) EndAuto(seat);
    Throw(table);
}

void Referee::OnUserAction(const SocketEvent& event) {
    const Json payload = event.Payload();
    Table& table = TableOnTurn(Game::Ludo, event, payload);
    const Turn& turn = table.turn;
    const bool undoes = AsksForUndo(table, payload);
    const std::optional<int> token = TokenNamed(JsonField<std::string>(payload, "iTokenId").value_or(""));
    // An undo has not swapped the rolls yet, so the token is checked against the replacement that
    // will count. This must stay ahead of Undo, which takes the gems.
    Require(
        token && table.rules->CanMove(table.board[turn.seat], *token, undoes ? turn.replacement : turn.roll),
        "that token cannot move");
    if (undoes) Undo(table);
    if (Seat& seat = table.seats[turn.seat]; seat.isAuto) EndAuto(seat);
    // A move may arrive without a throw before it; the throw is then made here first. The
    // reference turn sees the phase that Throw sets.
    if (turn.phase == Phase::Rolling) Throw(table);
    Play(table, token);
}

void Referee::OnChangeAutoStatus(const SocketEvent& event) {
    Table* table = tables.NamedBy(event, event.Payload());
    Require(table, "the sender is at no such table");
    EndAuto(table->seats[*table->SeatOf(event.accountId)]);
}

Table& Referee::TableOnTurn(Game game, const SocketEvent& event, const Json& payload) {
    Table* table = tables.NamedBy(event, payload);
    Require(table && table->terms.game == game, "the sender is at no such table");
    const Turn& turn = table->turn;
    // A sender without a seat gives an empty optional, which equals no seat number. The counter
    // check below then stops late or repeated messages from acting on a newer turn.
    Require(table->SeatOf(event.accountId) == turn.seat, "it is not the sender's turn");
    Require(JsonField<int>(payload, "iTurnCounter") == turn.counter && turn.phase != Phase::Showing,
            "that turn is over");
    return *table;
}

void Referee::OnDue(Table& table) {
    const Turn& turn = table.turn;
    if (turn.phase == Phase::Showing) return BeginTurn(table);
    if (!table.seats[turn.seat].isComputer) return MissTurn(table);
    // A computer player is due twice in a Ludo turn: first to throw, then, at the time that Throw
    // sets, to move.
    turn.phase == Phase::Rolling ? Throw(table) : Play(table, ServersPick(table));
}

void Referee::MissTurn(Table& table) {
    Turn& turn = table.turn;
    Seat& seat = table.seats[turn.seat];
    if (++seat.misses > kMissesAllowed) {
        PutOut(table, turn.seat, SeatStatus::AutoExit);
        RankTheRestIfDecided(table);
        return BeginTurn(table);
    }
    // A Snakes and Ladders throw plays itself out, so it needs no automatic mode.
    if (table.terms.game == Game::Snakes) return Throw(table);
    seat.isAuto = true;
    // The move brings its roll with it.
    if (turn.phase == Phase::Rolling) turn.landsAt = server.clock.UtcNow() + kRollTime;
    // Sent as one automatic move, without a throwDice before it. If the player had thrown already,
    // landsAt is past and adds no wait.
    Play(table, ServersPick(table), true);
}

// Or ends a match that is decided.
void Referee::BeginTurn(Table& table) {
    if (IsDecided(table)) return Finish(table);
    const DateTime now = server.clock.UtcNow();
    // A copy, since table.turn is replaced as a whole below; that also clears the undo, the earned
    // roll and the landing time.
    const Turn last = table.turn;
    const int seat = NextSeat(table);
    // Counts the sixes in a row that led to this turn. After a first six the same seat starts with
    // 1, after a second with 2; another roll or another seat brings it back to 0.
    const int sixes = seat == last.seat && last.roll == kSix ? last.sixesBefore + 1 : 0;
    table.turn = {.counter = last.counter + 1,
                  .seat = seat,
                  .phase = Phase::Rolling,
                  .roll = dice.Roll(sixes),
                  .replacement = table.terms.hasUndo ? dice.Roll(sixes) : 0,
                  .sixesBefore = sixes,
                  .deadline = now + TurnTime(table.terms)};
    table.dueAt = table.turn.deadline + (table.terms.game == Game::Snakes ? kGraceTime : 0s);
    // Overrides the deadline as the time to act, but the record still shows the full turn time.
    if (table.seats[seat].isComputer) table.dueAt = now + kThinkingTime;
    tables.PushRecord(table, true);
}

void Referee::Undo(Table& table) {
    Turn& turn = table.turn;
    // Comes first because it throws when the player cannot pay, and the roll must then stand.
    ledger.ChargeUndo(table.seats[turn.seat]);
    turn.roll = turn.replacement;
    turn.isUndone = true;
}

void Referee::Throw(Table& table) {
    Turn& turn = table.turn;
    const bool isLudo = table.terms.game == Game::Ludo;
    turn.phase = Phase::Choosing;
    // A game that replays the turn shows the roll that stands, whatever its player presses.
    turn.replacement = turn.roll;
    turn.landsAt = server.clock.UtcNow() + kRollTime;
    tables.Broadcast(table, isLudo ? "throwDice" : "throwDiceSNL", RollMessage(table));

    const std::optional<int> pick = ServersPick(table);
    // Snakes and Ladders, or a Ludo roll that moves nothing, is played out at once. Otherwise a
    // human has until the deadline already in dueAt.
    if (!isLudo || !pick) return Play(table, pick);
    if (table.seats[turn.seat].isComputer) table.dueAt = turn.landsAt + kRestTime;
}

// Without a token the turn passes.
void Referee::Play(Table& table, std::optional<int> token, bool isAuto) {
    Turn& turn = table.turn;
    const Side& side = table.board[turn.seat];
    // Built before the move, because its bCanMove is worked out from the board as it stands.
    Json action = RollMessage(table);
    const Move move = token ? table.rules->Play(table.board, turn.seat, *token, turn.roll) : Move();
    turn.phase = Phase::Showing;
    turn.earnsRoll = move.earnsRoll;
    // Waits for the dice to land if they have not yet, then for the move. With a move of 1 s,
    // playing right at the throw gives 600 ms + 1 s + 400 ms = 2 s; playing long after it gives
    // 1.4 s.
    table.dueAt = std::max(server.clock.UtcNow(), turn.landsAt) + FromSeconds(move.seconds) + kRestTime;
    // The ranks are settled now, but the match ends at the next BeginTurn, so the last move is
    // shown first.
    if (table.rules->HasFinished(side)) {
        Rank(table, table.seats[turn.seat], SeatStatus::Won);
        RankTheRestIfDecided(table);
    }

    // A Ludo roll that moves nothing was already announced by Throw with bCanMove 0. An automatic
    // turn skipped that message, so it is sent even without a token.
    if (table.terms.game != Game::Ludo || (!token && !isAuto)) return;
    action["bUserAction"] = true;
    action["bAutoStatus"] = int{isAuto};
    action["iTokenId"] = token ? fmt::format("L{}", *token) : "";
    action["iTokenNewIndex"] = token ? side.tokens[*token] : kYard;
    tables.Broadcast(table, "userAction", action);
}

void Referee::EndAuto(Seat& seat) {
    seat.isAuto = false;
    server.sockets.PushPlain(seat.player._id, "changeAutoStatus", {{"bAutoStatus", 0}});
}

void Referee::Finish(Table& table) {
    table.turn.phase = Phase::Showing;
    // Seats already settled on leaving, and computer seats, have no stake row and are passed over.
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) ledger.Settle(table, seat);
    // Set before Archive, which stores nothing for a running table. The table itself stays in the
    // list until the next ForEachDue, as that loop may be the caller.
    table.status = TableStatus::Finished;
    tables.Archive(table);
    tables.PushRecord(table);
}

TimeSpan Referee::TurnTime(const Terms& terms) const {
    // For a private table the undo makes no difference to the time.
    const char* ludo = terms.isPrivate ? "pvt_4p" : terms.hasUndo ? "pub_pl" : "pub_cl";
    const char* snakes = terms.isPrivate ? "pvt_snl" : "pub_snl";
    return FromSeconds(staticData.at("turn_timers").at(terms.game == Game::Ludo ? ludo : snakes));
}

}  // namespace Tarvelo::StandIn
