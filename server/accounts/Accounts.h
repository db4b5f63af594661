// The stored accounts and their access tokens. A token or a device id is enough to act as a player, so only
// their hashes are kept.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "server/accounts/Account.h"
#include "server/core/Database.h"

namespace Tarvelo::StandIn {

// The server's days close at midnight in India: "YYYY-MM-DD".
inline std::string ServerDayOf(DateTime utc) {
    return FormatDate(utc + std::chrono::seconds(19800), "%Y-%m-%d");
}

class Accounts {
public:
    // A new guest's wallet holds `startingChips`.
    Accounts(Database& database, const Clock& clock, Random& random, std::int64_t startingChips);

    Account Create(std::string_view deviceId);
    std::optional<Account> Find(const std::string& id) const;
    std::optional<Account> FindByDevice(std::string_view deviceId) const;
    // For an id that is known to exist, such as that of a token; throws otherwise.
    Account Get(const std::string& id) const { return Find(id).value(); }
    // Stores what `change` makes of the account, and returns it.
    Account Update(const std::string& id, const std::function<void(Account&)>& change);
    // Oldest first.
    std::vector<std::string> Ids() const;

    // The account's few latest tokens stay valid, for a month from their issue.
    std::string IssueToken(const std::string& id);
    std::optional<std::string> OwnerOfToken(std::string_view token) const;
    void RevokeTokens(const std::string& id);

private:
    std::string UnusedId();

    Database& database;
    const Clock& clock;
    Random& random;
    std::int64_t startingChips;
};

}  // namespace Tarvelo::StandIn
