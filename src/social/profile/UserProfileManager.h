// A player's profile in an online match, in either game.
// PENDING: the popup
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UserProfileManager final : public Component {
public:
    // At the start and the end of each online match.
    void Init() {}
    void RemoveListners() {}
};

}  // namespace Tarvelo
