#include "online/results/ResultDataHandler.h"

#include <algorithm>

#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "online/table/TableInit.h"

namespace Tarvelo::ResultDataHandler {
namespace {

constexpr int kLastBox = 100;
constexpr int kFinishBonus = 8;
constexpr std::uint64_t kPublicShare = 10;

}  // namespace

std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate) {
    const std::uint32_t lobbyId = GamePlayPrefs::GetTableInit().iLobbyId;
    Log::Debug("SNLConstants.selectedLobbyIndex: {}", lobbyId);
    std::uint64_t deduction = 0;
    if (!isPrivate) {
        deduction = entryAmount / kPublicShare;
    } else if (const GameLobbiesDeduction& rule = GameData().GetGameLobbiesDeduction();
               rule.PMP_win_deduction_on == 1) {
        const auto isThisLobby = [&](int id) { return id >= 0 && static_cast<std::uint32_t>(id) == lobbyId; };
        if (std::ranges::any_of(rule.SNL_PMP_lobbyId_exclude, isThisLobby)) {
            Log::Debug("<color=yellow>Detected : </color>{}", lobbyId);
        } else {
            const auto percentage =
                static_cast<std::uint64_t>(std::max(rule.PMP_win_deduction_persantage, 0));
            deduction = 2 * entryAmount * percentage / 100;
            Log::Debug("FirstWinnerAmountToBeDeducted: {}", deduction);
        }
    }
    return winRank == 1 ? 2 * entryAmount - deduction : 0;
}

float CalculatePerformanceRatingSNL(std::uint32_t totalPlayers, int tokenPosition, int laddersClimbed,
                                    int snakeBites, std::string_view status, bool isPrivate) {
    const int balance = laddersClimbed - snakeBites;
    const auto players = static_cast<float>(totalPlayers);
    if (status == "Won") {
        if (tokenPosition == kLastBox) return std::max(static_cast<float>(balance + kFinishBonus), players);
        return isPrivate ? 0 : std::max(players + static_cast<float>(balance), players);
    }
    if (status == "Lost" || status == "AutoExit")
        return static_cast<float>(std::min(balance - kFinishBonus, 0));
    return static_cast<float>(-kFinishBonus - snakeBites);
}

}  // namespace Tarvelo::ResultDataHandler
