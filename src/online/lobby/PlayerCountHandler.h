// Keeps the counts of players online, which come with the user-data reply.
// PENDING: reading and working out the counts
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PlayerCountHandler final : public Component {
public:
    // GamePlayPrefs::GetOnlinePlayerCount has new counts.
    static inline Event<> playerCountSetEvent;
};

}  // namespace Tarvelo
