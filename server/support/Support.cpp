/*
 * Checks a contact form, stores it as one JSON record and trims the account's older messages, all
 * within a single request. The checks of the form come before the quota, and the quota before the
 * insert. MessagesOf reads the same records back in the order of their serials.
 */
#include "server/support/Support.h"

#include "engine/base/Strings.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kShortestText = 15;
constexpr int kLongestText = 250;
constexpr std::size_t kLargestRecord = 4096;
constexpr int kMostAMinute = 3;
constexpr std::int64_t kMostKept = 50;

}  // namespace

Support::Support(Context& server) : server(server), received(server.clock, kMostAMinute) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS support_messages (
        serial INTEGER PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts,
        received TEXT NOT NULL, message TEXT NOT NULL))");
    server.database.Run(
        "CREATE INDEX IF NOT EXISTS support_messages_by_account ON support_messages (account)");
    server.routes.Add(HttpMethod::Post, "/api/v1/contact/new", std::bind_front(&Support::Receive, this));
}

std::vector<SupportMessage> Support::MessagesOf(const std::string& accountId) const {
    std::vector<SupportMessage> messages;
    for (const Database::Row& row : server.database.Run(
             "SELECT message FROM support_messages WHERE account = ? ORDER BY serial", {accountId})) {
        messages.push_back(FromJson<SupportMessage>(row[0]).value());
    }
    return messages;
}

HttpResponse Support::Receive(const Request& request) {
    const auto message = ReadRecord<SupportMessage>(request.PayloadOrForm());
    // Counted in UTF-16 units, so an emoji outside the basic plane counts as two.
    const int length = Utf16Length(message.sMessage);
    const std::string record = ToJson(message);
    Require(!message.sEmail.empty() && !message.nTopic.empty(), "the address or the topic is missing");
    Require(length >= kShortestText && length <= kLongestText, "the text is too short or too long");
    // Bounds, in bytes, the fields that have no limit of their own.
    Require(record.size() <= kLargestRecord, "a field is too long");
    // Taken after the checks, so a refused form uses up none of the quota.
    received.Take(request.accountId);
    server.database.Run("INSERT INTO support_messages (account, received, message) VALUES (?, ?, ?)",
                        {request.accountId, IsoDateText(server.clock.UtcNow()), record});
    // The subquery skips the account's newest 50 and yields the rest; SQLite wants a LIMIT before
    // OFFSET, and -1 stands for no limit. With 51 stored, just the oldest goes.
    server.database.Run(R"(DELETE FROM support_messages WHERE serial IN (
                               SELECT serial FROM support_messages WHERE account = ?
                               ORDER BY serial DESC LIMIT -1 OFFSET ?))",
                        {request.accountId, kMostKept});
    return Done();
}

}  // namespace Tarvelo::StandIn
