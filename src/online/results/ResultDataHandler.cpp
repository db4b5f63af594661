/*
 * Works out coins and rating changes from plain figures passed in by the caller. The coin
 * functions first find the house's deduction, then take it from the winner's multiple of the
 * entry; private rooms get their percentage from PrivatePercentage, which drops to 0 for an exempt
 * lobby. The shorter overloads fetch the deduction settings, and for Snakes and Ladders the lobby
 * too, before they call the full ones. The rating functions branch on the status name and keep a
 * win at or above zero and a loss at or below it.
 */
#include "online/results/ResultDataHandler.h"

#include <algorithm>
#include <array>

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/base/Log.h"

namespace Tarvelo::ResultDataHandler {
namespace {

// What a whole Ludo game counts for: two for each of four tokens; in Snakes and Ladders the same eight.
constexpr float kFullGame = 8;
constexpr int kLastBox = 100;
// Of a public pot, the house keeps one twentieth in Ludo and a tenth of the entry in Snakes and Ladders.
constexpr std::uint64_t kPublicLudoShare = 20;
constexpr std::uint64_t kPublicSnlShare = 10;

// By rank + 4 - players; the first is also that of the losing branches.
constexpr std::array kRankMultipliers{-1.0f, 2.0f, 1.5f, 1.0f, -1.0f};
constexpr int kMostPlayers = 4;

// Negative ids are skipped before the cast: -1 would turn into 4294967295 and could match a lobby
// of that number.
bool IsExempt(const std::vector<int>& excluded, std::uint32_t lobbyNumber) {
    const bool isExempt = std::ranges::any_of(
        excluded, [&](int id) { return id >= 0 && static_cast<std::uint32_t>(id) == lobbyNumber; });
    if (isExempt) Log::Info("Detected : {0}", lobbyNumber);
    return isExempt;
}

// The private-room percentage that applies, or nothing.
std::uint64_t PrivatePercentage(const GameLobbiesDeduction& deduction, const std::vector<int>& excluded,
                                std::uint32_t lobbyNumber) {
    // The switch must be exactly 1. A negative percentage is raised to 0 first, since the unsigned
    // cast would make a huge number of it.
    if (deduction.PMP_win_deduction_on != 1 || IsExempt(excluded, lobbyNumber)) return 0;
    return static_cast<std::uint64_t>(std::max(deduction.PMP_win_deduction_persantage, 0));
}

}  // namespace

// The names stand in the order of the enum's values, so a change to the enum must be made here
// too. A value beyond the five makes at() throw.
std::string_view NameOf(Status status) {
    constexpr std::array<std::string_view, 5> kNames{"Playing", "Won", "Exit", "AutoExit", "Lost"};
    return kNames.at(static_cast<std::size_t>(status));
}

// In a public room with four players at 100 the pot is 400 and the deduction 400 / 20 = 20, so the
// first gets 3 * 100 - 20 = 280 and the second 100. With two players the first gets 200 - 10 =
// 190.
std::uint64_t CalculateCoinsAfterWon(std::uint32_t totalPlayers, std::uint64_t lobbyAmount,
                                     std::uint32_t winRank, int gameLeftCount, Status status,
                                     bool isPrivateRoom, std::uint32_t lobbyNumber,
                                     const GameLobbiesDeduction& deduction) {
    if (winRank > 2 || winRank == totalPlayers) return 0;
    const std::uint64_t multiplier = winRank != 1 ? 1 : totalPlayers == 4 ? 3 : 2;
    std::uint64_t deducted = 0;
    if (winRank == 1) {
        const std::uint64_t pot = totalPlayers * lobbyAmount;
        deducted =
            !isPrivateRoom
                ? pot / kPublicLudoShare
                : pot * PrivatePercentage(deduction, deduction.LUDO_PMP_lobbyId_exclude, lobbyNumber) / 100;
    }
    const std::uint64_t amount = multiplier * lobbyAmount - deducted;
    // With four players of whom two left, 4 - 2 = 2 stayed, and rank 2 gets its entry back under
    // the status Lost, not Won. In a game for two the second place has already returned 0 above.
    if (winRank >= 2 && static_cast<int>(totalPlayers) - gameLeftCount == 2) {
        const std::uint64_t repaid = status == Status::Lost ? amount : 0;
        Log::Debug("Second of two who stayed won : {0}", repaid);
        return repaid;
    }
    return status == Status::Won ? amount : 0;
}

std::uint64_t CalculateCoinsAfterWon(std::uint32_t totalPlayers, std::uint64_t lobbyAmount,
                                     std::uint32_t winRank, int gameLeftCount, Status status,
                                     bool isPrivateRoom, std::uint32_t lobbyNumber) {
    return CalculateCoinsAfterWon(totalPlayers, lobbyAmount, winRank, gameLeftCount, status, isPrivateRoom,
                                  lobbyNumber, GameData().GetGameLobbiesDeduction());
}

// With an entry of 100 a public win pays 200 - 10 = 190, and a private one at 10 percent 200 - 20
// = 180. The product is formed before the division by 100, because dividing the percentage first
// would truncate it to 0.
std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate,
                                        std::uint32_t lobbyNumber, const GameLobbiesDeduction& deduction) {
    const std::uint64_t deducted =
        !isPrivate ? entryAmount / kPublicSnlShare
                   : 2 * entryAmount *
                         PrivatePercentage(deduction, deduction.SNL_PMP_lobbyId_exclude, lobbyNumber) / 100;
    return winRank == 1 ? 2 * entryAmount - deducted : 0;
}

std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate) {
    // The lobby comes from the stored table record, so this has to run before that record is
    // reset.
    const std::uint32_t lobby = GamePlayPrefs::GetTableInit().iLobbyId;
    Log::Debug("Lobby of the table : {0}", lobby);
    return CalculateCoinsAfterWinSNL(winRank, entryAmount, isPrivate, lobby,
                                     GameData().GetGameLobbiesDeduction());
}

bool IsSettledInProfile(const TableInit& table) {
    // Without the check for an empty id, a blank table record would match a profile that has no
    // last table.
    return !table._id.empty() && Profile().lastGameData()._tableId == table._id;
}

float CalculatePerformanceRating(int totalPlayers, int totalTokens, std::string_view status, int myRank,
                                 int totalCaptured, int totalDeath, int tokenInHome, bool isPrivateRoom) {
    const float players = static_cast<float>(totalPlayers);
    const int rank = myRank == 0 ? totalPlayers : myRank;
    // A rank or player count that the table cannot hold (a malformed table record) is refused: it
    // takes the losing multiplier, so that a win is worth no more than the floor.
    const auto multiplier = [&] {
        const int index = rank + 4 - totalPlayers;
        // The index is 1 for the first of four (2.0), 2 for the second of four or the first of
        // three (1.5), and 4 for the last place (-1.0). The lambda runs for wins alone, so other
        // results do not log the warning.
        if (rank < 1 || rank > totalPlayers || totalPlayers > kMostPlayers || index < 0 ||
            index >= std::ssize(kRankMultipliers)) {
            Log::Warning("No rank multiplier for rank {} of {} players", rank, totalPlayers);
            return kRankMultipliers[0];
        }
        return kRankMultipliers[static_cast<std::size_t>(index)];
    };
    const float captured = static_cast<float>(totalCaptured), died = static_cast<float>(totalDeath);
    // The first of four with all tokens home, 3 captures and 1 death gets 2 * (8 + 3 - 1) = 20.
    // The floor is the number of players, which also lifts the negative result of a losing
    // multiplier. A private win with fewer than four tokens home scores 0.
    if (status == "Won") {
        if (!isPrivateRoom)
            return std::max(multiplier() * (2.0f * static_cast<float>(tokenInHome) + captured - died),
                            players);
        if (tokenInHome != 4) return 0;
        return std::max(multiplier() * (kFullGame + captured - died), players);
    }
    // With 4 tokens, 1 home, 2 deaths and 3 captures this gives -(6 + 2 - 3) = -5. Many captures
    // can lift a loss to 0, but not above.
    if (status == "Lost" || status == "AutoExit")
        return std::min(-(2.0f * static_cast<float>(totalTokens - tokenInHome) + died - captured), 0.0f);
    // The remaining statuses, such as Exit, get no credit for captures or tokens at home: 4 tokens
    // and 2 deaths give -10.
    return -(2.0f * static_cast<float>(totalTokens) + died);
}

float CalculatePerformanceRatingSNL(std::uint32_t totalPlayers, int tokenPosition, int laddersClimbed,
                                    int snakeBites, std::string_view status, bool isPrivate) {
    const float players = static_cast<float>(totalPlayers);
    const float luck = static_cast<float>(laddersClimbed - snakeBites);
    if (status == "Won") {
        // A win on the last square with 3 ladders and 5 snakes gives -2 + 8 = 6. A public win
        // short of that square starts from the number of players instead of 8, with the same
        // floor.
        if (tokenPosition == kLastBox) return std::max(luck + kFullGame, players);
        return isPrivate ? 0 : std::max(players + luck, players);
    }
    if (status == "Lost" || status == "AutoExit")
        return static_cast<float>(std::min(laddersClimbed - snakeBites - 8, 0));
    // Ladders do not count here: 4 ladders and 2 snakes cost 10, where a loss would cost 6.
    return -kFullGame - static_cast<float>(snakeBites);
}

}  // namespace Tarvelo::ResultDataHandler
