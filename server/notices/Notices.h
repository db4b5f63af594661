// What the server has to tell a player: at once over the socket, through the profile's queue, or as a warning
// about conduct (the account's eStatus).
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

struct GeneralNotification {
    std::string title;
    std::string message;
    std::string sysFlag;        // "maintenance" sends the player to the main menu.
    std::string type = "info";  // Or "warning" or "danger".
};

class Notices {
public:
    explicit Notices(Context& server);

    // Lost on a player who is offline.
    void Notify(const std::string& accountId, const GeneralNotification& notification);
    // Travels with the profile until the game clears the queue.
    void Enqueue(const std::string& accountId, const QueuedNotice& notice);

private:
    HttpResponse ClearQueue(const Request& request);
    HttpResponse ClearWarning(const Request& request);

    Context& server;
};

}  // namespace Tarvelo::StandIn
