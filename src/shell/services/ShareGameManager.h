// Invitations for the share sheet, and the mail of a blocked player.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ShareGameManager final : public Component {
public:
    void OnShare() {}
    void OnShareRoomCode() {}
    void OnBlockContactUs() {}
};

}  // namespace Tarvelo
