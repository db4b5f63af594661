// Connects an online Snakes and Ladders match to the server. It sits on the node "Game".
// PENDING: the protocol
#pragma once

#include "engine/core/Component.h"
#include "menus/notices/GeneralNotificationStatus.h"

namespace Tarvelo::SNL {

class SNLSocketWrapper final : public Component {
public:
    // How the table ended, raised once the last-game notice is open.
    static inline Event<GeneralNotificationStatus> lastGameNoticePopupSNLEvent;

    void LoadServerPlayerProfiles() {}
    void GameInit() {}
    // Sends nothing unless it is the local player's turn.
    void EmitThrowDice() {}
    void LeaveGame() {}
};

}  // namespace Tarvelo::SNL
