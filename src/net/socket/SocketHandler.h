// The real-time connection to the game server.
// PENDING: the connection
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SocketHandler final : public Component {
public:
    bool IsSocketConnected(bool /*showToast*/) const { return false; }
};

}  // namespace Tarvelo
