/*
 * Remembers, for each account, the latest ids booked in a table whose name and id column the owner
 * chooses. A caller asks for an id's note first and books the id only if there is none. Older ids
 * fall away as new ones are booked.
 */
#include "server/accounts/BookedIds.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace Tarvelo::StandIn {
namespace {

constexpr std::size_t kLongestId = 64;

}  // namespace

// Both names become part of the SQL text, where placeholders cannot stand for them, so they must
// be plain identifiers fixed in code.
BookedIds::BookedIds(Database& database, std::string table, std::string idColumn, int kept)
    : database(database), table(std::move(table)), idColumn(std::move(idColumn)), kept(kept) {
    // The members are read through `this->`, because the parameters of the same names have been
    // moved from.
    database.Run(fmt::format(R"(CREATE TABLE IF NOT EXISTS {0} (
        serial INTEGER PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts, {1} TEXT NOT NULL,
        note TEXT NOT NULL DEFAULT '', UNIQUE (account, {1})))",
                             this->table, this->idColumn));
    const auto notes =
        database.Run(fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'note'", this->table));
    if (notes.empty())
        database.Run(fmt::format("ALTER TABLE {} ADD COLUMN note TEXT NOT NULL DEFAULT ''", this->table));
}

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 may be.
bool BookedIds::IsSound(std::string_view id) {
    return !id.empty() && id.size() <= kLongestId &&
           std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::string> BookedIds::NoteOf(const std::string& accountId, const std::string& id) const {
    const auto booked = database.Run(
        fmt::format("SELECT note FROM {} WHERE account = ? AND {} = ?", table, idColumn), {accountId, id});
    return booked.empty() ? std::nullopt : std::optional(booked[0][0]);
}

// The pair of account and id is unique, so booking an id that is still kept fails at the insert.
void BookedIds::Book(const std::string& accountId, const std::string& id, const std::string& note) {
    database.Run(fmt::format("INSERT INTO {} (account, {}, note) VALUES (?, ?, ?)", table, idColumn),
                 {accountId, id, note});
    // With 32 kept, the 33rd id pushes out the account's first, which would then pass for new
    // again. Other accounts' rows are not touched.
    database.Run(fmt::format("DELETE FROM {0} WHERE account = ? AND serial NOT IN "
                             "(SELECT serial FROM {0} WHERE account = ? ORDER BY serial DESC LIMIT ?)",
                             table),
                 {accountId, accountId, std::int64_t{kept}});
}

std::string BookedIds::Last(const std::string& accountId) const {
    const auto rows = database.Run(
        fmt::format("SELECT {} FROM {} WHERE account = ? ORDER BY serial DESC LIMIT 1", idColumn, table),
        {accountId});
    return rows.empty() ? "" : rows[0][0];
}

}  // namespace Tarvelo::StandIn
