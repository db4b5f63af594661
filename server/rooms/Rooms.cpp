#include "server/rooms/Rooms.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "server/accounts/Appearance.h"
#include "server/core/SecureDraws.h"

namespace Tarvelo::StandIn {
namespace {

constexpr std::chrono::seconds kPublicWait{15};
constexpr std::chrono::minutes kPrivateWait{15};
constexpr std::string_view kNewRoom = "newTable";
// The first lobby of Ludo is for private rooms only.
constexpr int kFirstPublicLudoLobby = 2;
// How often those who guessed long enough ago are forgotten.
constexpr std::chrono::minutes kGuessPruneInterval{10};

std::vector<std::int64_t> StakesIn(const std::string& lobbyFile) {
    const Json document = Json::parse(lobbyFile);
    std::vector<std::int64_t> stakes;
    for (const Json& lobby : document.at("lobbyDatas")) stakes.push_back(lobby.at("entryAmount"));
    return stakes;
}

Seat ComputerSeat(int number, const Terms& terms) {
    return {.player = {._id = fmt::format("computer-{}", number),
                       .sName = fmt::format("Computer {}", number),
                       .sImage = std::to_string(number),
                       // A bankroll of a player who could sit at a few more tables, not one who stakes all.
                       .nTotalChips = 20 * terms.stake,
                       .nTotalGems = 0},
            .isComputer = true};
}

bool HasRoom(const Table& table) { return table.status == TableStatus::Waiting && !table.IsFull(); }

// Eight digits, of which the first is 0: the game's Ludo lobby takes no other code to join.
std::string NewCode() { return fmt::format("0{:07}", SecureBelow(10'000'000)); }

}  // namespace

Rooms::Rooms(Context& server, Profiles& profiles, Tables& tables, Referee& referee)
    : server(server),
      profiles(profiles),
      tables(tables),
      referee(referee),
      ludoStakes(StakesIn(server.readAsset("data/BvLobbyData/LobbyData.json"))),
      snakesStakes(StakesIn(server.readAsset("data/SNL/SNL_Lobbies.json"))) {
    for (const Game game : {Game::Ludo, Game::Snakes}) {
        server.sockets.On(NameOf(game) + "_public_room",
                          std::bind_front(&Rooms::OnRequest, this, game, false));
        server.sockets.On(NameOf(game) + "_private_room",
                          std::bind_front(&Rooms::OnRequest, this, game, true));
    }
    server.sockets.On("startPvtTableGame", std::bind_front(&Rooms::OnStart, this));
    // Also from a device that another has taken over: it has left the table that it showed, and a seat kept
    // there would start, and take the stake, where no screen shows it.
    server.sockets.On("leave", std::bind_front(&Rooms::OnLeave, this), SocketHub::HeardFrom::Any);
}

void Rooms::Tick() { tables.ForEachDue(TableStatus::Waiting, std::bind_front(&Rooms::OnWaitOver, this)); }

void Rooms::Prune() {
    tables.PruneArchive();
    if (server.clock.UtcNow() < pruneAt) return;
    pruneAt = server.clock.UtcNow() + kGuessPruneInterval;
    guesses.Prune();
}

// Refuses by its answer and never by a Refusal, which would undo the amounts that came with the request.
void Rooms::OnRequest(Game game, bool isPrivate, const SocketEvent& event) {
    const Json request = event.Payload();
    const std::string code = JsonField<std::string>(request, "vPrivateCode").value_or("");
    const Table* present = tables.TableOf(event.accountId);
    const bool awaitsPlay = present && present->terms.game == game && present->turn.counter == 0;
    const bool isRepeated =
        awaitsPlay && present->seats[*present->SeatOf(event.accountId)].request == JsonText(request);
    if (!isRepeated) BookAmounts(event.accountId, request);
    if (isRepeated || (awaitsPlay && isPrivate && !code.empty() && present->code == code)) {
        Answer(event, Status::kOk, present);
        return server.sockets.Push(event.accountId, "tableInit", present->Record(server.clock.UtcNow()));
    }

    if (isPrivate && code != kNewRoom) return Join(game, event, request, code);
    const std::optional<Terms> terms = TermsOf(game, isPrivate, request);
    terms ? Admit(event, request, *terms, nullptr) : Answer(event, Status::kNotFound);
}

// While the sender waits out its wrong codes, the room is not even looked up: a right code answered then
// would tell a guesser as much as a wrong one.
void Rooms::Join(Game game, const SocketEvent& event, const Json& request, const std::string& code) {
    if (!guesses.Allows(event.accountId, event.address)) return Answer(event, Status::kTooMany);
    Table* room = tables.Find([&](const Table& table) {
        return table.terms.isPrivate && table.terms.game == game && table.code == code && HasRoom(table);
    });
    if (room) return Admit(event, request, room->terms, room);
    guesses.NoteWrong(event.accountId, event.address);
    Answer(event, Status::kNotFound);
}

void Rooms::OnStart(const SocketEvent& event) {
    Table* table = tables.NamedBy(event, event.Payload());
    Require(table && table->terms.isPrivate && table->SeatOf(event.accountId) == 0,
            "the sender owns no such room");
    Require(table->status == TableStatus::Waiting, "the match has started already");
    Require(table->seats.size() > 1, "nobody has joined");
    DismissUnfit(*table);
    if (table->IsOpen() && table->seats.size() > 1) referee.Start(*table);
}

// The game also leaves a table that is over, which is no fault.
void Rooms::OnLeave(const SocketEvent& event) {
    if (Table* table = tables.NamedBy(event, event.Payload())) Leave(*table, event.accountId);
}

std::optional<Terms> Rooms::TermsOf(Game game, bool isPrivate, const Json& request) const {
    const bool isLudo = game == Game::Ludo;
    const std::vector<std::int64_t>& stakes = isLudo ? ludoStakes : snakesStakes;
    const int lobbyId = JsonField<int>(request, "iLobbyId").value_or(0);
    if (lobbyId < (isLudo && !isPrivate ? kFirstPublicLudoLobby : 1) || lobbyId > std::ssize(stakes))
        return std::nullopt;
    const std::int64_t stake = stakes[lobbyId - 1];
    // A private Ludo room shows four places, whatever its request says.
    const int seatCount = !isLudo ? 2 : isPrivate ? 4 : JsonField<int>(request, "iMaxPlayer").value_or(0);
    if (JsonField<std::int64_t>(request, "iLobbyChips") != stake || (seatCount != 2 && seatCount != 4))
        return std::nullopt;
    return Terms{game, isPrivate, lobbyId, stake, seatCount, isLudo && JsonField<int>(request, "bUndo") == 1};
}

// Amounts under a report id that the profile exchange or another room request has booked are not booked
// again. An unsound id is no id: the amounts are booked, as from a game that sends none. Amounts beyond
// what offline play earns are not booked, nor is their id, and the room is still asked for.
void Rooms::BookAmounts(const std::string& accountId, const Json& request) {
    const std::string reportId = JsonField<std::string>(request, "sReportId").value_or("");
    try {
        server.database.Transact([&] {
            if (Profiles::IsReportId(reportId) && !profiles.IsNewReport(accountId, reportId)) return;
            server.accounts.Update(accountId, [&](Account& account) {
                profiles.BookReported(account, JsonField<std::int64_t>(request, "nChipsToAdd").value_or(0),
                                      JsonField<std::int64_t>(request, "nGemsToAdd").value_or(0));
            });
        });
    } catch (const Refusal& refusal) {
        Log::Warning("Server: the amounts of a room request were not booked: {}", refusal.what());
    }
    const auto country = JsonField<std::string>(request, "sCountryCode");
    if (country && IsCountryCode(*country))
        server.accounts.Update(accountId, [&](Account& account) { account.sCountryCode = country; });
}

// Into `room` or, without one, wherever the terms lead. An earlier table is given up.
void Rooms::Admit(const SocketEvent& event, const Json& request, const Terms& terms, Table* room) {
    if (!referee.CanPay(event.accountId, terms)) return Answer(event, Status::kBadRequest);
    if (Table* earlier = tables.TableOf(event.accountId)) Leave(*earlier, event.accountId);
    if (!terms.isPrivate)
        room = tables.Find([&](const Table& table) { return table.terms == terms && HasRoom(table); });
    Table& table = room ? *room : Open(terms);
    table.seats.push_back({.player = server.accounts.Get(event.accountId), .request = JsonText(request)});
    Answer(event, Status::kOk, &table);
    Announce(table);
    if (!terms.isPrivate || terms.game == Game::Snakes) StartIfFull(table);
}

void Rooms::Answer(const SocketEvent& event, int status, const Table* table) {
    const Json answer{{"status", std::to_string(status)},
                      {"_tableId", table ? table->id : ""},
                      {"iTurnId", table ? *table->SeatOf(event.accountId) + 1 : 0}};
    event.acknowledge(Json::array({server.payloads.Seal(answer)}));
}

Table& Rooms::Open(const Terms& terms) {
    std::string code;
    const auto hasCode = [&](const Table& table) { return table.code == code; };
    while (terms.isPrivate && (code.empty() || tables.Find(hasCode))) code = NewCode();

    Table& table = tables.Open(terms);
    table.code = code;
    table.dueAt = server.clock.UtcNow() + (terms.isPrivate ? kPrivateWait : kPublicWait);
    return table;
}

void Rooms::Leave(Table& table, const std::string& accountId) {
    const int seat = table.SeatOf(accountId).value();
    if (table.status == TableStatus::Running) return referee.Leave(table, seat);
    // A private room goes with its owner.
    if (table.seats.size() == 1 || (table.terms.isPrivate && seat == 0)) {
        table.seats[seat].hasLeft = true;
        return Destroy(table);
    }
    table.seats.erase(table.seats.begin() + seat);
    Announce(table);
}

// Those who have spent their stake meanwhile, and strangers who have gone offline. For them the table is
// gone.
void Rooms::DismissUnfit(Table& table) {
    for (const Seat& seat : std::vector(table.seats)) {
        const std::string& id = seat.player._id;
        const bool isFit =
            referee.CanPay(id, table.terms) && (table.terms.isPrivate || server.sockets.IsOnline(id));
        if (isFit || !table.IsOpen()) continue;
        Json record = table.Record(server.clock.UtcNow());
        record["eStatus"] = "Destroyed";
        server.sockets.Push(id, "tableInit", record);
        Leave(table, id);
    }
}

void Rooms::StartIfFull(Table& table) {
    if (table.IsFull()) DismissUnfit(table);
    if (table.IsOpen() && table.IsFull()) referee.Start(table);
}

void Rooms::OnWaitOver(Table& table) {
    if (table.terms.isPrivate) return Destroy(table);
    DismissUnfit(table);
    if (!table.IsOpen()) return;
    for (int number = 1; !table.IsFull(); ++number) table.seats.push_back(ComputerSeat(number, table.terms));
    // The game shows its opponents from a waiting record only.
    Announce(table);
    referee.Start(table);
}

void Rooms::Announce(const Table& table) {
    tables.Archive(table);
    tables.PushRecord(table);
}

void Rooms::Destroy(Table& table) {
    table.status = TableStatus::Destroyed;
    Announce(table);
}

}  // namespace Tarvelo::StandIn
