/*
 * Reaches a player by two paths: Notify pushes to the socket and stores nothing, while Enqueue
 * appends to the account's queue, from which ClearQueue erases by flag. ClearWarning instead moves
 * the account's status on.
 */
#include "server/notices/Notices.h"

#include "engine/base/Strings.h"

namespace Tarvelo::StandIn {

Notices::Notices(Context& server) : server(server) {
    // The routes hold a bare `this`, so this object must stay in place for as long as they can be
    // called.
    server.routes.Add(HttpMethod::Put, "/api/v1/player/clearNotifyQueue/:flag",
                      std::bind_front(&Notices::ClearQueue, this));
    server.routes.Add(HttpMethod::Post, "/api/v1/report/clearWarning",
                      std::bind_front(&Notices::ClearWarning, this));
}

void Notices::Notify(const std::string& accountId, const GeneralNotification& notification) {
    server.sockets.Push(accountId, "generalNotification",
                        {{"title", notification.title},
                         {"message", notification.message},
                         {"sysFlag", notification.sysFlag},
                         {"type", notification.type}});
}

void Notices::Enqueue(const std::string& accountId, const QueuedNotice& notice) {
    server.accounts.Update(accountId, [&](Account& account) { account.aNotifyQueue.push_back(notice); });
}

HttpResponse Notices::ClearQueue(const Request& request) {
    const std::optional<int> flag = ParseNumber<int>(request.parameters.at("flag"));
    Require(flag.has_value(), "the flag is no number");
    server.accounts.Update(request.accountId, [&](Account& account) {
        // Takes out every notice with this flag; when none matches, the queue stays as it is and
        // the answer is the same.
        std::erase_if(account.aNotifyQueue,
                      [&](const QueuedNotice& notice) { return notice.sSysFlag == flag; });
    });
    return Done();
}

HttpResponse Notices::ClearWarning(const Request& request) {
    server.accounts.Update(request.accountId, [](Account& account) {
        // Any other status is left alone, so a repeated request changes nothing.
        if (account.eStatus == AccountStatus::Warned) account.eStatus = AccountStatus::WarningCleared;
    });
    return Done();
}

}  // namespace Tarvelo::StandIn
