// Plays an online Ludo match over the socket: turns the server's messages into steps for the turn engine,
// and sends the local player's throws and picks.
// PENDING: the protocol
#pragma once

#include "engine/core/Component.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "online/table/TableMessages.h"

namespace Tarvelo {

class InGameSocketWrapper final : public Component {
public:
    // How the table ended, raised once the last-game notice is open.
    static inline Event<GeneralNotificationStatus> lastGameNoticePopupEvent;

    void LoadServerPlayerProfiles() {}
    // Starts the match, or without a record starts it again.
    void GameInit(const std::optional<Tarvelo::GameInit>& /*data*/) {}
    // Sends only on the local player's turn, and once.
    void EmitUserAction(int /*pawnId*/) {}
    void LeaveGame() {}
    void RemoveExternalListeners() {}
};

}  // namespace Tarvelo
