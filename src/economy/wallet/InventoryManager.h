// The wallet: the one way to change the player's coins and gems. Every change saves the profile.
// Pass `isOfflineTransaction` for what happens on this device alone, which is then also booked as a
// pending amount; leave it false for what the server books itself. A balance stops at zero.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InventoryManager final : public Component {
public:
    void AddCoins(std::int64_t coinsToAdd, bool isOfflineTransaction);
    void RemoveCoins(std::uint64_t coinsToRemove, bool isOfflineTransaction);
    std::int64_t GetCoins() const;

    void AddDiamonds(std::int64_t diamonds, bool isOfflineTransaction);
    void RemoveDiamonds(std::uint64_t diamonds, bool isOfflineTransaction);
    std::int64_t GetDiamonds() const;

    void AddRating(int rating);
    int GetLudoRating() const;
};

}  // namespace Tarvelo
