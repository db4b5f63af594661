/*
 * Keeps score boards by game and period, turns a finished period into winners and prizes, and pays
 * out a prize when its owner picks an option. AddRating adds to the scores of the periods now
 * open. Tick notices that a period's name has changed and has Close rank the old one, store its
 * winners and prizes and drop its scores. The routes read those tables, and Claim marks a prize
 * and credits the account. The counts of waiting prizes on the account are copied from lb_prizes,
 * so CountPrizes must run after a change there.
 */
#include "server/leaderboards/Leaderboards.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "server/core/SecureDraws.h"

namespace Tarvelo::StandIn {
namespace {

constexpr Game kGames[] = {Game::Ludo, Game::Snakes};
constexpr Period kAllPeriods[] = {Period::Daily, Period::Weekly, Period::Monthly, Period::AllTime};
// A board's rows; further pages are empty.
constexpr int kMostRows = 100;

// Rows and query fields arrive as text, and what is missing or unreadable counts as 0. A caller
// that must tell 0 from nothing parses for itself, as Claim does with the option.
std::int64_t Number(const std::string& text) { return ParseNumber<std::int64_t>(text).value_or(0); }
// This number is stored in the `kind` columns and picks the column in NoticeKey, which needs
// daily, weekly and monthly to be 0, 1 and 2. Another order would give stored rows a different
// meaning.
int Index(Period period) { return static_cast<int>(period); }

std::optional<Game> GameNamed(std::string_view name) {
    if (name == "LUDO") return Game::Ludo;
    if (name == "SNL") return Game::Snakes;
    return std::nullopt;
}

// The profile's count of the prizes that wait, by game and period.
template <class Owner>
auto& CountOf(Owner& account, Game game, Period period) {
    const bool isLudo = game == Game::Ludo;
    // AllTime would fall into the monthly count, so it must not be passed. The result is a
    // reference because CountPrizes writes through it.
    switch (period) {
        case Period::Daily: return isLudo ? account.nLUDODaily : account.nSNLDaily;
        case Period::Weekly: return isLudo ? account.nLUDOWeekly : account.nSNLWeekly;
        default: return isLudo ? account.nLUDOMonthly : account.nSNLMonthly;
    }
}

const char* NoticeKey(Game game, Period period) {
    constexpr const char* kKeys[2][3] = {{"nLUDODaily", "nLUDOWeekly", "nLUDOMonthly"},
                                         {"nSNLDaily", "nSNLWeekly", "nSNLMonthly"}};
    return kKeys[game == Game::Ludo ? 0 : 1][Index(period)];
}

// Columns: id, game, period kind, rank, date, options, chosen option (-1 while unclaimed).
Json Describe(const Database::Row& row) {
    Json items = ParseJson(row[5]).value_or(Json::array());
    const std::int64_t chosen = Number(row[6]);
    // A claimed prize shows just the item that was taken: with three items and a choice of 1, the
    // list shrinks to the second. At -1 all of them remain on offer.
    if (chosen >= 0 && chosen < std::ssize(items)) items = Json::array({items[chosen]});
    return {{"_id", row[0]},           {"eGameType", row[1]}, {"eRewardType", Number(row[2])},
            {"nRank", Number(row[3])}, {"dDate", row[4]},     {"aItems", std::move(items)}};
}

// Twenty-four hexadecimal digits, as the game's records have them.
std::string PrizeId() { return SecureId(12); }

// Describe reads these by position, 0 to 6, and Claim finds the account behind them at 7, so a
// change to this list must be matched in both.
constexpr const char* kPrizeColumns = "id, game, kind, rank, date, items, chosen";

}  // namespace

Leaderboards::Leaderboards(Context& server, Profiles& profiles, const Json& staticData)
    : server(server), profiles(profiles), staticData(staticData) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS lb_scores (
        game TEXT NOT NULL, kind INTEGER NOT NULL, period TEXT NOT NULL, account TEXT NOT NULL,
        score INTEGER NOT NULL, PRIMARY KEY (game, kind, period, account)))");
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS lb_open (
        kind INTEGER PRIMARY KEY, period TEXT NOT NULL))");
    // Name, image, country and level are copied when the period closes, so later changes to an
    // account leave its past wins as they were.
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS lb_winners (
        kind INTEGER NOT NULL, game TEXT NOT NULL, period TEXT NOT NULL, rank INTEGER NOT NULL,
        account TEXT NOT NULL, name TEXT, image TEXT, country TEXT, level INTEGER, score INTEGER,
        PRIMARY KEY (kind, game, period, rank)))");
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS lb_prizes (
        id TEXT PRIMARY KEY, account TEXT NOT NULL, game TEXT NOT NULL, kind INTEGER NOT NULL,
        rank INTEGER NOT NULL, date TEXT NOT NULL, items TEXT NOT NULL, chosen INTEGER NOT NULL))");
    server.database.Run("CREATE INDEX IF NOT EXISTS lb_prizes_by_account ON lb_prizes (account)");

    // The longer path first, since both begin alike.
    server.routes.AddPublic(HttpMethod::Get, "/api/v1/lb/reward/claimed:player",
                            std::bind_front(&Leaderboards::Claimed, this));
    server.routes.AddPublic(HttpMethod::Get, "/api/v1/lb/reward:player",
                            std::bind_front(&Leaderboards::Won, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/lb/list/", std::bind_front(&Leaderboards::List, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/lb/winners/", std::bind_front(&Leaderboards::Winners, this));
    server.routes.Add(HttpMethod::Put, "/api/v1/reward/claim", std::bind_front(&Leaderboards::Claim, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/reward/:player",
                      std::bind_front(&Leaderboards::PrizeList, this));
}

// The change may be negative: 30 and then -10 leave 20 in each of the four periods. A total of 0
// or less stays stored but earns no rank.
void Leaderboards::AddRating(const std::string& accountId, Game game, int change) {
    const DateTime now = server.clock.UtcNow();
    for (const Period period : kAllPeriods) {
        server.database.Run(
            "INSERT INTO lb_scores VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT DO UPDATE SET score = score + excluded.score",
            {NameOf(game), Index(period), OpenPeriod(period, now), accountId, change});
    }
}

void Leaderboards::Tick() {
    const DateTime now = server.clock.UtcNow();
    for (const Period period : kClosingPeriods) {
        const std::string open = OpenPeriod(period, now);
        const auto stored = server.database.Run("SELECT period FROM lb_open WHERE kind = ?", {Index(period)});
        if (!stored.empty() && stored[0][0] == open) continue;
        // Each period closes in a transaction of its own. The new name is written after the close,
        // so if Close throws, the old name stays and the next tick tries again. With no name
        // stored yet, the open period is just recorded.
        server.sockets.Serve("leaderboards", [&] {
            if (!stored.empty()) Close(period, stored[0][0]);
            server.database.Run("INSERT OR REPLACE INTO lb_open VALUES (?, ?)", {Index(period), open});
        });
    }
}

void Leaderboards::Close(Period period, const std::string& name) {
    std::set<std::string> winners;
    for (const Game game : kGames) {
        // Equal scores are ordered by account, so winners get distinct ranks from 0 upwards; with
        // a shared rank, the key of lb_winners would keep just one of them.
        const auto best = server.database.Run(
            "SELECT account, score FROM lb_scores WHERE game = ? AND kind = ? AND period = ? AND score > 0 "
            "ORDER BY score DESC, account LIMIT ?",
            {NameOf(game), Index(period), name, kWinners});
        const Json& table = staticData.at("lb_rewards").at(NameOf(game)).at(KeyOf(period));
        for (int rank = 0; rank < std::ssize(best); ++rank) {
            const std::string& accountId = best[rank][0];
            const Account account = server.accounts.Get(accountId);
            server.database.Run(
                "INSERT OR REPLACE INTO lb_winners VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {Index(period), NameOf(game), name, rank, accountId, account.sName, account.sImage,
                 account.sCountryCode.value_or("EARTH"), account.nLevel, Number(best[rank][1])});
            // The table may hold fewer prizes than there are winners; those beyond its end are
            // listed as winners but get no prize.
            if (rank >= std::ssize(table)) continue;
            // The items are copied into the row, so a later change of the static data does not
            // alter a prize already won.
            server.database.Run("INSERT INTO lb_prizes VALUES (?, ?, ?, ?, ?, ?, ?, -1)",
                                {PrizeId(), accountId, NameOf(game), Index(period), rank, name,
                                 JsonText(table[rank].at("items"))});
            winners.insert(accountId);
        }
    }
    // This clears the period for both games at once, so it must wait until both are ranked.
    // Ratings added since the period changed carry the new name and are kept.
    server.database.Run("DELETE FROM lb_scores WHERE kind = ? AND period = ?", {Index(period), name});
    Log::Info("Server: the {} boards of {} are closed", KeyOf(period), name);

    // An account that won in both games is told once. The notice counts all its unclaimed prizes,
    // those of earlier periods included, and leaves out zeros, as in {"nLUDODaily": 2,
    // "nSNLWeekly": 1}.
    for (const std::string& accountId : winners) {
        CountPrizes(accountId);
        const Account account = server.accounts.Get(accountId);
        Json notice = Json::object();
        for (const Game game : kGames) {
            for (const Period counted : kClosingPeriods) {
                if (const int count = CountOf(account, game, counted); count > 0) {
                    notice[NoticeKey(game, counted)] = count;
                }
            }
        }
        server.sockets.Push(accountId, "lbWinnerDeclare", notice);
    }
}

void Leaderboards::CountPrizes(const std::string& accountId) {
    server.accounts.Update(accountId, [&](Account& account) {
        for (const Game game : kGames) {
            for (const Period period : kClosingPeriods) {
                // Counted afresh from the table instead of stepped up or down, so calling this
                // twice gives the same result.
                const auto rows = server.database.Run(
                    "SELECT COUNT(*) FROM lb_prizes WHERE account = ? AND game = ? AND kind = ? AND chosen < "
                    "0",
                    {accountId, NameOf(game), Index(period)});
                CountOf(account, game, period) = static_cast<int>(Number(rows[0][0]));
            }
        }
    });
}

HttpResponse Leaderboards::List(const Request& request) const {
    const std::optional<Game> game = GameNamed(FormField(request.query, "gType").value_or(""));
    const std::optional<Period> period = PeriodNamed(FormField(request.query, "lType").value_or(""));
    Require(game && period, "no such board");
    const std::int64_t page = Number(FormField(request.query, "page").value_or(""));
    // A missing limit reads as 0 and becomes 1; 500 becomes 100.
    const std::int64_t limit =
        std::clamp<std::int64_t>(Number(FormField(request.query, "limit").value_or("")), 1, kMostRows);
    const std::string name = OpenPeriod(*period, server.clock.UtcNow());

    Json rows = Json::array();
    // A missing page reads as 0 and, like any page but the first, gets no rows; the player's own
    // standing is sent all the same.
    if (page == 1) {
        const auto best = server.database.Run(
            "SELECT account, score FROM lb_scores WHERE game = ? AND kind = ? AND period = ? AND score > 0 "
            "ORDER BY score DESC, account LIMIT ?",
            {NameOf(*game), Index(*period), name, limit});
        for (int i = 0; i < std::ssize(best); ++i) {
            const std::optional<Account> found = server.accounts.Find(best[i][0]);
            // Rank counts the rows written, so a skipped account leaves no gap: if the second of
            // three is not found, the other two get 1 and 2.
            if (!found) continue;
            const Account& account = *found;
            rows.push_back({{"Rank", std::ssize(rows) + 1},
                            {"nScore", Number(best[i][1])},
                            {"sName", account.sName},
                            {"sImage", account.sImage},
                            {"sCountryCode", account.sCountryCode.value_or("EARTH")},
                            {"nLevel", account.nLevel},
                            {"_id", account._id}});
        }
    }
    // The player's own rank counts the strictly higher scores, so equals share it: 50, 50 and 20
    // rank 1, 1 and 3 here, while the rows above number them 1, 2 and 3. Without a positive score
    // the rank is 0.
    const auto own = server.database.Run(
        "SELECT score, (SELECT COUNT(*) FROM lb_scores o WHERE o.game = s.game AND o.kind = s.kind AND "
        "o.period = s.period AND o.score > s.score) FROM lb_scores s "
        "WHERE game = ? AND kind = ? AND period = ? AND account = ?",
        {NameOf(*game), Index(*period), name, request.accountId});
    const std::int64_t score = own.empty() ? 0 : Number(own[0][0]);
    const std::int64_t rank = score > 0 ? Number(own[0][1]) + 1 : 0;
    const Json self = {{"nRank", std::to_string(rank)}, {"nScore", std::to_string(score)}};
    return TextResponse(server.payloads.Seal({{"lb", std::move(rows)}, {"self", self}}));
}

HttpResponse Leaderboards::Winners(const Request& request) const {
    const std::int64_t kind = Number(FormField(request.query, "lType").value_or(""));
    // A missing type reads as 0, the daily boards. The bound needs the closing periods to come
    // first in the numbering.
    Require(kind >= 0 && kind < std::ssize(kClosingPeriods), "no such period");
    const std::string since = FormField(request.query, "date").value_or("");
    Require(ParseDate(since).has_value(), "the date is unreadable");
    // A week is named by the Sunday that closes it, and the game asks from that Sunday on.
    const char* comparison = kind == Index(Period::Weekly) ? ">=" : ">";
    // Periods are compared as text, so their names must sort in the order of time. Just the
    // operator is formatted in; the values are bound.
    const auto rows = server.database.Run(
        fmt::format("SELECT account, name, image, country, level, score, period FROM lb_winners "
                    "WHERE kind = ? AND period {} ? ORDER BY period DESC, game, rank",
                    comparison),
        {kind, since});
    Json data = Json::array();
    for (const Database::Row& row : rows) {
        data.push_back({{"_id", row[0]},
                        {"sName", row[1]},
                        {"sImage", row[2]},
                        {"sCountryCode", row[3]},
                        {"nLevel", row[4]},
                        {"nScore", row[5]},
                        {"dDate", row[6]}});
    }
    // The newest period found, which the descending order puts first. Sent back as `date`, it asks
    // for what closed later and, for weeks, for that last week once more.
    const std::string reached = rows.empty() ? since : rows.front()[6];
    return TextResponse(server.payloads.Seal({{"data", std::move(data)}, {"date", reached}}));
}

Json Leaderboards::Prizes(const std::string& accountId, bool claimed) const {
    // `chosen` is -1 until the claim and the option's index afterwards, so its sign parts the two
    // lists; rowid puts them in the order they were won.
    const auto rows = server.database.Run(
        fmt::format("SELECT {} FROM lb_prizes WHERE account = ? AND chosen {} 0 ORDER BY rowid",
                    kPrizeColumns, claimed ? ">=" : "<"),
        {accountId});
    Json data = Json::array();
    for (const Database::Row& row : rows) data.push_back(Describe(row));
    return {{"data", std::move(data)}};
}

HttpResponse Leaderboards::Won(const Request& request) const {
    return TextResponse(server.payloads.Seal(Prizes(request.parameters.at("player"), false)));
}

HttpResponse Leaderboards::Claimed(const Request& request) const {
    return TextResponse(server.payloads.Seal(Prizes(request.parameters.at("player"), true)));
}

HttpResponse Leaderboards::PrizeList(const Request& request) const {
    // Asking for another player's prizes gives an empty list, not an error. The answer is plain
    // JSON, whereas Won and Claimed seal theirs.
    const bool isOwn = request.parameters.at("player") == request.accountId;
    return JsonResponse(isOwn ? Prizes(request.accountId, false) : Json{{"data", Json::array()}});
}

HttpResponse Leaderboards::Claim(const Request& request) {
    const auto refuse = [&](const char* reason) {
        Log::Warning("Server: a prize claim was refused: {}", reason);
        return TextResponse(server.payloads.Seal({{"status", Status::kBadRequest}, {"error", reason}}),
                            Status::kBadRequest);
    };
    const std::string id = FormField(request.form, "_rewardId").value_or("");
    // Stays optional, because reading a missing option as 0 would take the first item.
    const std::optional<std::int64_t> option =
        ParseNumber<std::int64_t>(FormField(request.form, "option").value_or(""));
    const auto rows = server.database.Run(
        fmt::format("SELECT {}, account FROM lb_prizes WHERE id = ?", kPrizeColumns), {id});
    if (rows.empty() || rows[0][7] != request.accountId) return refuse("no such prize of the player");
    if (Number(rows[0][6]) >= 0) return refuse("the prize is claimed already");
    const Json items = ParseJson(rows[0][5]).value_or(Json::array());
    if (!option || *option < 0 || *option >= std::ssize(items)) return refuse("no such option");

    const Json& item = items[*option];
    // Marking and paying share the request's one transaction. Once the mark is set, a second claim
    // of the same prize stops at the check above.
    server.database.Run("UPDATE lb_prizes SET chosen = ? WHERE id = ?", {*option, id});
    const Account account = server.accounts.Update(request.accountId, [&](Account& owner) {
        // An amount that the item lacks counts as 0, and so does a negative one: {"chips": 500}
        // adds 500 chips and leaves gems and buddies alone.
        AddToTotal(owner.nTotalChips, std::max<std::int64_t>(0, item.value("chips", 0)));
        AddToTotal(owner.nTotalGems, std::max<std::int64_t>(0, item.value("gems", 0)));
        AddToTotal(owner.iMaxBuddyCount, std::max<std::int64_t>(0, item.value("buddies", 0)));
    });
    // Has to follow the mark, or this prize would still be counted as waiting.
    CountPrizes(request.accountId);
    // The row was read before the update and still says -1. With the choice filled in, Describe
    // shows the one item that was taken.
    Database::Row claimed = rows[0];
    claimed[6] = std::to_string(*option);
    const Json data = {{"nTotalChips", account.nTotalChips},
                       {"nTotalGems", account.nTotalGems},
                       {"iMaxBuddyCount", account.iMaxBuddyCount},
                       {"_id", id},
                       {"history", Describe(claimed)},
                       // So that the game tells the profiles made before this claim, which lack it.
                       {"utcTimestamp", profiles.NextStamp()}};
    return TextResponse(server.payloads.Seal({{"status", Status::kOk}, {"data", data}}));
}

}  // namespace Tarvelo::StandIn
