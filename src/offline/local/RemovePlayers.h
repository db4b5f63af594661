// The panel on which players leave a running local game.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class RemovePlayers final : public Component {
public:
    // At each set-up of a match. A resumed one loses again the seats that its display data marks as left.
    // PENDING: all of it
    void Init(bool /*isLoadFromPreviousGame*/) {}
};

}  // namespace Tarvelo
