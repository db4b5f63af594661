// The gifts of an online match, in either game.
// PENDING: the screen
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct TableInitPlayerData;

class GiftScreen final : public Component {
public:
    // At the start and the end of each online match.
    void Init() {}
    void RemoveListeners() {}

    // With the price, once a gift has gone.
    static inline Event<std::uint64_t> onGiftSent;
    void OnGiftBtnClicked(const TableInitPlayerData& /*receiver*/) {}
};

}  // namespace Tarvelo
