// The gifts of an online match, in either game.
// PENDING: the screen
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class GiftScreen final : public Component {
public:
    // A gift has gone out, and its price with it.
    static inline Event<> onGiftSent;

    // At the start and the end of each online match.
    void Init() {}
    void RemoveListeners() {}
};

}  // namespace Tarvelo
