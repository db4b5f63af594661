/*
 * Tests stored or received numbers against fixed ranges and answers yes or no, changing nothing.
 * One check of the rules (game type, mode, seat count, pawn count) opens both public functions,
 * because their later steps work out seats and offsets from those numbers. One function then
 * covers the players and seat types, the other the pawns and the turn of a board state.
 */
#include "ludo/match/MatchChecks.h"

#include "ludo/match/InGameConstants.h"

namespace Tarvelo {

using namespace InGameConstants;

namespace {

// Both ends pass. Enumerations compare by their underlying numbers, so reordering GameMode,
// TokenColor, UserType or UserState changes what is accepted.
template <class T>
bool IsWithin(T value, T first, T last) {
    return value >= first && value <= last;
}

bool HasSoundRules(const APIInGameData& match) {
    return match.gameType == GameType::CLASSIC &&
           IsWithin(match.gameMode, GameMode::computer, GameMode::localTeamUp) &&
           IsWithin(match.numberOfUsers, 2, MAX_SEATS) && IsWithin(match.numberOfPawns, 1, MAX_PAWNS) &&
           (match.gameMode != GameMode::localTeamUp || match.numberOfUsers == FOUR_PLAYERS);
}

}  // namespace

// The rules come first because SeatOfSlot is given numberOfUsers. Two players still need max(2, 4)
// = 4 entries in listOfUserData, five need 5.
bool IsPlayable(const APIInGameData& match, const ModeDataArray& seats) {
    if (!HasSoundRules(match)) return false;
    // The board paints its empty seats too.
    const bool hasAllSeats =
        IsWithin<int>(std::ssize(match.listOfUserData), std::max(match.numberOfUsers, FOUR_PLAYERS),
                      MAX_SEATS) &&
        std::ssize(seats.modeData) > SeatOfSlot(match.numberOfUsers - 1, match.numberOfUsers);
    const UserType lastType = IsOnline(match.gameMode) ? UserType::SERVER : UserType::AI;
    const auto hasColor = [](const APIPlayerData& player) {
        return IsWithin(player.tokenColor, TokenColor::Blue, TokenColor::Violet);
    };
    const auto hasType = [=](const ModeData& seat) {
        return IsWithin(seat.userType, UserType::PLAYER, lastType);
    };
    return hasAllSeats && std::ranges::all_of(match.listOfUserData, hasColor) &&
           std::ranges::all_of(seats.modeData, hasType);
}

bool FitsMatch(const GameBoardState& state, const APIInGameData& match, int routeLength) {
    const int players = match.numberOfUsers;
    const int pawns = match.numberOfPawns;
    if (!HasSoundRules(match) || std::ssize(state.pawnData) != std::ptrdiff_t{players} * pawns) return false;
    for (int slot = 0; slot < players; ++slot) {
        // Records lie slot by slot: 4 players with 2 pawns make 8, of which slot 1 owns 2 and 3.
        // The slot's first record sets the user state that its others must repeat.
        const UserState userState = state.pawnData[static_cast<std::size_t>(slot) * pawns].userState;
        int atHome = 0;
        for (int pawnId = 0; pawnId < pawns; ++pawnId) {
            const PawnData& pawn = state.pawnData[slot * pawns + pawnId];
            const bool isSound = pawn.userId == SeatOfSlot(slot, players) && pawn.pawnId == pawnId &&
                                 pawn.userState == userState && IsWithin(pawn.winnerNumber, 1, players) &&
                                 IsWithin(pawn.currCell, PAWN_SPAWN_CELL_ID, routeLength - 1);
            if (!isSound) return false;
            atHome += pawn.currCell == routeLength - 1;
        }
        // A seat that is still playing with nothing left to move would never finish.
        const UserState first = atHome == pawns ? UserState::WON : UserState::ACTIVE;
        if (!IsWithin(userState, first, UserState::LEFT)) return false;
    }
    return IsWithin(state.turn, 0, players - 1);
}

}  // namespace Tarvelo
