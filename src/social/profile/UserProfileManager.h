// A player's profile in an online match, in either game.
// PENDING: the popup
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UserProfileManager final : public Component {
public:
    // The local player has switched a player's chat or gifts off (true) or on again, by user id.
    static inline Event<bool, const std::string&> OnToggleChat;
    static inline Event<bool, const std::string&> OnToggleGift;

    // At the start and the end of each online match.
    void Init() {}
    void RemoveListners() {}
};

}  // namespace Tarvelo
