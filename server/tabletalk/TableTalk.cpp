/*
 * Passes chat and gifts between the seats of a running table and stores reports about players.
 * Socket events arrive at Relay, which finds the table by the sender's account, checks the
 * message, rebuilds it from the checked fields and broadcasts it. Reports arrive by HTTP at Report
 * and are read back through Reports. Each path has its own quota per account, and a failed Require
 * must not return, since the lines after it rely on the condition.
 */
#include "server/tabletalk/TableTalk.h"

#include "engine/base/Strings.h"
#include "server/accounts/Appearance.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kLongestMessage = 200;
constexpr int kGiftCount = 64;
constexpr int kMostSaidAMinute = 60;
constexpr int kMostReportsAMinute = 10;

// Matches whole texts, so the combined reason passes in this order alone; the same two reasons
// swapped are refused.
bool IsKnownReason(std::string_view reason) {
    return reason == "offensivePhoto" || reason == "offensiveName" ||
           reason == "offensivePhoto,offensiveName";
}

}  // namespace

TableTalk::TableTalk(Context& server, Tables& tables)
    : server(server),
      tables(tables),
      said(server.clock, kMostSaidAMinute),
      reported(server.clock, kMostReportsAMinute) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS player_reports (
        serial INTEGER PRIMARY KEY, reporter TEXT NOT NULL REFERENCES accounts,
        culprit TEXT NOT NULL, reason TEXT NOT NULL, received TEXT NOT NULL))");
    // This index serves the lookup in Report. It is not unique, so that lookup is what keeps a
    // repeated report out.
    server.database.Run(
        "CREATE INDEX IF NOT EXISTS player_reports_by_reporter ON player_reports (reporter, culprit, "
        "reason)");
    // The handlers keep `this` and a view of the event name. The view stays valid because the
    // names are literals; the object must outlive its registrations.
    for (const char* eventName : {"pc", "cc", "gc"}) {
        server.sockets.On(eventName, std::bind_front(&TableTalk::Relay, this, std::string_view(eventName)));
    }
    server.routes.Add(HttpMethod::Post, "/api/v1/report/player", std::bind_front(&TableTalk::Report, this));
}

std::vector<PlayerReport> TableTalk::Reports() const {
    std::vector<PlayerReport> reports;
    for (const Database::Row& row :
         server.database.Run("SELECT reporter, culprit, reason FROM player_reports ORDER BY serial")) {
        reports.push_back({row[0], row[1], row[2]});
    }
    return reports;
}

void TableTalk::Relay(std::string_view eventName, const SocketEvent& event) {
    const Json payload = event.Payload();
    const Table* table = tables.TableOf(event.accountId);
    Require(table != nullptr && table->status == TableStatus::Running, "the sender is at no running table");
    const std::optional<int> seat = table->SeatOf(event.accountId);
    Require(seat.has_value(), "the sender has left the table");
    // Seats count from 0 here and from 1 in messages: the player in seat 2 must send 3 as "a".
    const int turnId = *seat + 1;
    Require(JsonField<int>(payload, "a") == turnId, "the message names another seat as its sender");
    // Taken before the content is checked, so a malformed message uses up quota too, while one
    // that names another seat does not.
    said.Take(event.accountId);

    Json relayed = {{"a", turnId}};
    if (eventName == "gc") {
        const std::optional<int> receiver = JsonField<int>(payload, "b");
        const std::optional<int> gift = JsonField<int>(payload, "c");
        // With four seats, receivers 1 to 4 pass; gifts run from 0 to 63. Both are read as numbers
        // but sent on as text.
        Require(receiver && *receiver >= 1 && *receiver <= std::ssize(table->seats),
                "the receiver has no seat");
        Require(gift && *gift >= 0 && *gift < kGiftCount, "the gift does not exist");
        relayed["b"] = std::to_string(*receiver);
        relayed["c"] = std::to_string(*gift);
        relayed["d"] = "";
    } else {
        const std::optional<std::string> text = JsonField<std::string>(payload, "b");
        // The length counts UTF-16 units, so a character outside the basic plane, such as most
        // emoji, takes two of the 200.
        Require(text && !text->empty() && Utf16Length(*text) <= kLongestMessage && IsPlainText(*text),
                "the message is empty, too long or not plain text");
        relayed["b"] = *text;
        if (eventName == "cc") relayed["isCustomMsg"] = true;
    }
    if (event.acknowledge) event.acknowledge(Json::array({server.payloads.Seal({{"status", "200"}})}));
    tables.Broadcast(*table, eventName, relayed);
}

HttpResponse TableTalk::Report(const Request& request) {
    const Json payload = request.PayloadOrForm();
    const std::string culprit = JsonField<std::string>(payload, "_culpritId").value_or("");
    const std::string reason = JsonField<std::string>(payload, "reason").value_or("");
    Require(IsKnownReason(reason), "the reason is unknown");
    Require(culprit != request.accountId && server.accounts.Find(culprit).has_value(),
            "the reported player is unknown");
    // Taken before the search for an earlier report, so repeats count against the quota as well.
    reported.Take(request.accountId);
    // A repeat gets the same answer as a new report but adds no row.
    if (!server.database
             .Run("SELECT 1 FROM player_reports WHERE reporter = ? AND culprit = ? AND reason = ?",
                  {request.accountId, culprit, reason})
             .empty())
        return Done();
    server.database.Run(
        "INSERT INTO player_reports (reporter, culprit, reason, received) VALUES (?, ?, ?, ?)",
        {request.accountId, culprit, reason, IsoDateText(server.clock.UtcNow())});
    return Done();
}

}  // namespace Tarvelo::StandIn
