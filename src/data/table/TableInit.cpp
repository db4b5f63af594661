/*
 * Reads an online table from the server's record: which status a text names, who is on turn, which
 * entry is the local player and where the others sit as seen from this device. Both seat methods
 * go through GetUser and SeatsAfter, which put the local player at seat 0. The player lookups
 * return pointers into aPlayers, good only until that list changes.
 */
#include "data/table/TableInit.h"

#include <algorithm>
#include <array>

#include "data/profile/PlayerDataHandler.h"

namespace Tarvelo {
namespace {

template <class Enum>
std::optional<Enum> ByName(std::string_view name, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enum value, so the names must stand in the enum's
    // order.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

// Wide, and never negative, because both ids are the server's.
int SeatsAfter(const TableInitPlayerData* user, int turnId, int seats) {
    if (!user) return -1;
    // The + 1 is there because turnId counts from 0 and iTurnId from 1. For iTurnId 3, turnId 0
    // and 4 seats the distance is -2, and the wrap makes it seat 2. A user found in aPlayers means
    // at least one seat, so the division never meets zero.
    const std::int64_t distance = std::int64_t{turnId} - user->iTurnId + 1;
    return static_cast<int>((distance % seats + seats) % seats);
}

}  // namespace

int TableInitPlayerDataTokenInfo::GetTokenPathIndex(int tokenId) const {
    const std::array tokens{L0, L1, L2, L3};
    return tokenId >= 0 && tokenId < std::ssize(tokens) ? tokens[tokenId] : -1;
}

TableInitPlayerData::Status TableInitPlayerData::GetCurrStatus() const {
    return ByName<Status>(eStatus, {"Playing", "Won", "Exit", "AutoExit", "Lost"}).value_or(Status::Playing);
}

std::optional<TableInit::EStatusCode> TableInit::GetCurrStatus() const {
    return ByName<EStatusCode>(eStatus, {"Waiting", "Running", "Destroyed", "Finished"});
}

const TableInitPlayerData* TableInit::GetCurrPlayer() const {
    const auto found = std::ranges::find(aPlayers, iCurrentTurnId, &TableInitPlayerData::iTurnId);
    return found == aPlayers.end() ? nullptr : &*found;
}

const TableInitPlayerData* TableInit::GetUser() const {
    const auto found = std::ranges::find(aPlayers, Profile()._id, &TableInitPlayerData::_userId);
    return found == aPlayers.end() ? nullptr : &*found;
}

int TableInit::ProcessTurnId(int turnId) const {
    const bool isPair = GetTotalPlayers() == 2;
    // Three players are also counted round four seats, which leaves one empty.
    const int seat = SeatsAfter(GetUser(), turnId, isPair ? 2 : 4);
    return isPair && seat == 1 ? 2 : seat;
}

int TableInit::GetSequenceId(int turnId) const { return SeatsAfter(GetUser(), turnId, GetTotalPlayers()); }

void CarryOverLocalMarks(const std::vector<TableInitPlayerData>& before,
                         std::vector<TableInitPlayerData>& now) {
    for (TableInitPlayerData& player : now) {
        const auto old = std::ranges::find(before, player._userId, &TableInitPlayerData::_userId);
        if (old != before.end()) player.isPlayerReported = old->isPlayerReported;
    }
}

}  // namespace Tarvelo
