// A player's profile in an online match, in either game.
// PENDING: the popup
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct TableInitPlayerData;

class UserProfileManager final : public Component {
public:
    // At the start and the end of each online match.
    void Init() {}
    void RemoveListners() {}

    // The block switches of the popup: a player's chat or gifts switched off (true) or on again, by user id.
    static inline Event<bool, const std::string&> OnToggleChat;
    static inline Event<bool, const std::string&> OnToggleGift;
    // A seat card's picture was selected.
    void OnProfileClickReceive(const TableInitPlayerData& /*player*/, const std::string& /*picture*/) {}
};

}  // namespace Tarvelo
