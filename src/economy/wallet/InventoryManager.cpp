/*
 * Changes the profile's balances and saves after each change. Coins and diamonds share one path:
 * the remove methods negate their amount and call the add methods, which hand balance and pending
 * counter to Change. Ratings bypass that path and are never booked as pending.
 */
#include "economy/wallet/InventoryManager.h"

#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(InventoryManager);

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// Capping at the signed maximum also lets callers negate the result without overflow.
std::int64_t Signed(std::uint64_t amount) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(amount, kMost));
}

// Only what really moved is booked, so that the server takes no more than the player had.
void Change(std::uint64_t& balance, std::int64_t amount, const PendingAmount& pending,
            bool isOfflineTransaction) {
    const std::int64_t held = Signed(balance);
    // Keeps the new balance between zero and the signed maximum: with 100 held, -250 moves only
    // -100. Both bounds stay ordered because `held` is never negative.
    const std::int64_t moved = std::clamp(amount, -held, kMost - held);
    balance = held + moved;
    if (isOfflineTransaction) pending.Add(moved);
    PlayerDataHandler::SavePlayerProfile();
}

}  // namespace

void InventoryManager::AddCoins(std::int64_t coinsToAdd, bool isOfflineTransaction) {
    Change(Profile().nTotalChips, coinsToAdd, PlayerConstants::ChipsToAdd, isOfflineTransaction);
}

void InventoryManager::RemoveCoins(std::uint64_t coinsToRemove, bool isOfflineTransaction) {
    AddCoins(-Signed(coinsToRemove), isOfflineTransaction);
}

std::int64_t InventoryManager::GetCoins() const { return Signed(Profile().nTotalChips); }

void InventoryManager::AddDiamonds(std::int64_t diamonds, bool isOfflineTransaction) {
    Change(Profile().nTotalGems, diamonds, PlayerConstants::GemsToAdd, isOfflineTransaction);
}

void InventoryManager::RemoveDiamonds(std::uint64_t diamonds, bool isOfflineTransaction) {
    AddDiamonds(-Signed(diamonds), isOfflineTransaction);
}

std::int64_t InventoryManager::GetDiamonds() const { return Signed(Profile().nTotalGems); }

void InventoryManager::AddRating(int rating) {
    // Added without a clamp, unlike the balances; a negative rating lowers the total.
    Profile().nLUDORatings += rating;
    PlayerDataHandler::SavePlayerProfile();
}

int InventoryManager::GetLudoRating() const { return Profile().nLUDORatings; }

}  // namespace Tarvelo
