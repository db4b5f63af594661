// The ids under which the requests of an account that a game may send again were booked: a request under an
// id booked before books nothing more and is answered as the first was. Each kind has a table of its own,
// which keeps an account's latest ids, each with a note of what its answer needs to be given again; a game
// sends again only the last of a kind, so a few are enough.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/core/Database.h"

namespace Tarvelo::StandIn {

class BookedIds {
public:
    // Makes `table`, with the ids in `idColumn`, unless it is there; one kept before notes were is given
    // them.
    BookedIds(Database& database, std::string table, std::string idColumn, int kept);

    // Up to 64 letters and digits.
    static bool IsSound(std::string_view id);

    // The note of `id` when it was booked before, and otherwise nothing.
    std::optional<std::string> NoteOf(const std::string& accountId, const std::string& id) const;
    // From now on `id` is booked, with `note`.
    void Book(const std::string& accountId, const std::string& id, const std::string& note = "");
    // The id booked last, or empty.
    std::string Last(const std::string& accountId) const;

private:
    Database& database;
    std::string table;
    std::string idColumn;
    int kept;
};

}  // namespace Tarvelo::StandIn
