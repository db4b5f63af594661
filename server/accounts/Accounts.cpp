/*
 * Keeps each account as one JSON profile in SQLite, beside a table of access tokens. A device id
 * finds or founds an account, and a token leads back to the account's id; both are looked up by
 * their hash. Changes go through one read, change and write of the whole profile. Tokens are
 * pruned by age and by number whenever a new one is issued, so no separate clean-up has to run.
 */
#include "server/accounts/Accounts.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Crypto.h"
#include "server/core/SecureDraws.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kTokenBytes = 32;
constexpr int kTokensKept = 8;
// Long beside a game's absence: a game whose token has run out logs in again with its device id, which the
// player does not see.
constexpr std::chrono::days kTokenLifetime{30};
constexpr std::size_t kIdBytes = 12;

// In milliseconds, the unit of the `issued` column.
std::int64_t Lifetime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(kTokenLifetime).count();
}

// Equal secrets give equal text, which is what lets a query find a row by its hash.
std::string Hash(std::string_view secret) { return Crypto::ToHex(Crypto::Sha256(secret)); }

// No row means no such account. A profile that does not parse throws instead, since passing for
// absent would make a login try to create the account anew.
std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    std::optional<Account> account = FromJson<Account>(rows[0][0]);
    if (!account) throw std::runtime_error("A stored account is damaged");
    return account;
}

}  // namespace

Accounts::Accounts(Database& database, const Clock& clock, Random& random, std::int64_t startingChips)
    : database(database), clock(clock), random(random), startingChips(startingChips) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, profile TEXT NOT NULL))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS tokens (
        serial INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, account TEXT NOT NULL REFERENCES accounts,
        issued INTEGER NOT NULL DEFAULT 0))");
    database.Run("CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account)");
    // A token's time of issue, in milliseconds since 1970. The tokens of a store kept before there was one
    // start now.
    const auto columns = database.Run("SELECT 1 FROM pragma_table_info('tokens') WHERE name = 'issued'");
    // The column's default of 0 would make every token already stored count as run out, hence the
    // update. The index on `issued` comes after this, as it needs the column to exist.
    if (columns.empty()) {
        database.Run("ALTER TABLE tokens ADD COLUMN issued INTEGER NOT NULL DEFAULT 0");
        database.Run("UPDATE tokens SET issued = ?", {ToUnixMilliseconds(clock.UtcNow())});
    }
    database.Run("CREATE INDEX IF NOT EXISTS tokens_by_issue ON tokens (issued)");
}

Account Accounts::Create(std::string_view deviceId) {
    Account account{._id = UnusedId(),
                    .sName = fmt::format("Guest{}", random.Range(1000, 9999)),
                    .nTotalChips = startingChips,
                    .dNextSpinWheel = IsoDateText(clock.UtcNow()),
                    // The game passes over the bonus of a new player's first day.
                    .dLastBonus = ServerDayOf(clock.UtcNow())};
    database.Run("INSERT INTO accounts VALUES (?, ?, ?)", {account._id, Hash(deviceId), ToJson(account)});
    return account;
}

std::optional<Account> Accounts::Find(const std::string& id) const {
    return FirstAccount(database.Run("SELECT profile FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Accounts::FindByDevice(std::string_view deviceId) const {
    return FirstAccount(database.Run("SELECT profile FROM accounts WHERE device_hash = ?", {Hash(deviceId)}));
}

// An exception from `change` leaves the stored profile as it was. The whole profile is written
// back, so an update of the same account made inside `change` would be overwritten.
Account Accounts::Update(const std::string& id, const std::function<void(Account&)>& change) {
    Account account = Get(id);
    change(account);
    database.Run("UPDATE accounts SET profile = ? WHERE id = ?", {ToJson(account), id});
    return account;
}

std::vector<std::string> Accounts::Ids() const {
    std::vector<std::string> ids;
    for (const Database::Row& row : database.Run("SELECT id FROM accounts ORDER BY rowid"))
        ids.push_back(row[0]);
    return ids;
}

std::string Accounts::IssueToken(const std::string& id) {
    // Not from the injected source, whose draws can be foreseen.
    std::string token = Crypto::ToHex(Crypto::SecureRandom(kTokenBytes));
    const std::int64_t now = ToUnixMilliseconds(clock.UtcNow());
    // Clears the outdated tokens of all accounts; the bound is the exact complement of the one in
    // OwnerOfToken.
    database.Run("DELETE FROM tokens WHERE issued <= ?", {now - Lifetime()});
    database.Run("INSERT INTO tokens (hash, account, issued) VALUES (?, ?, ?)", {Hash(token), id, now});
    // LIMIT -1 sets no limit, and the offset passes over the newest: with nine tokens the eight
    // latest stay and the oldest goes. Running after the insert, it counts the new token among the
    // eight.
    database.Run(R"(DELETE FROM tokens WHERE serial IN (
                        SELECT serial FROM tokens WHERE account = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
                 {id, kTokensKept});
    // The last chance to hand the token out, as the table holds only its hash.
    return token;
}

// Tests the age itself, because an outdated row stays until the next token is issued.
std::optional<std::string> Accounts::OwnerOfToken(std::string_view token) const {
    const auto rows = database.Run("SELECT account FROM tokens WHERE hash = ? AND issued > ?",
                                   {Hash(token), ToUnixMilliseconds(clock.UtcNow()) - Lifetime()});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void Accounts::RevokeTokens(const std::string& id) {
    database.Run("DELETE FROM tokens WHERE account = ?", {id});
}

std::string Accounts::UnusedId() {
    std::string id = SecureId(kIdBytes);
    while (Find(id)) id = SecureId(kIdBytes);
    return id;
}

}  // namespace Tarvelo::StandIn
