/*
 * Keeps the saved games in two lists, one for team-up and one for local games, and writes a list
 * back after changing it. Run holds the id and name of the game being resumed, which decide
 * whether a new save replaces an old one. DropDamaged applies IsResumable to a whole list and
 * discards the saves that fail.
 */
#include "offline/saves/SavedGames.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "ludo/board/GameModeData.h"
#include "ludo/match/InGameConstants.h"
#include "ludo/match/MatchChecks.h"
#include "shell/Shell.h"

namespace Tarvelo::SavedGames {

namespace {

using InGameConstants::FOUR_PLAYERS;

void Store(GameMode mode) {
    const PrefasDataManager& data = *Root().prefabsDataManager;
    mode == GameMode::localTeamUp ? data.SaveTeamupMode() : data.SaveLocalMultiPlayerMode();
}

int RouteLength(int players) {
    // There is no smaller board than the one for four, so two or three players load "4P" and five
    // load "5P". The first path stands for the length of all.
    const GameModeData board = GameModeData::Load(fmt::format("{}P", std::max(players, FOUR_PLAYERS)));
    return static_cast<int>(board.pathData.at(0).path.size());
}

// The removals agree with the board, and leave a match to be played.
bool HasOpponentsLeft(const APIInGameData& saved) {
    int playing = 0;
    for (const PawnData& pawn : saved.gameBoardState->pawnData) {
        // Each user is looked at once, through the pawn numbered 0.
        if (pawn.pawnId != 0) continue;
        const bool isRemoved = saved.modeDataArray->modeData[pawn.userId].state == UserState::LEFT;
        // A seat marked as removed is accepted only in a local game. Without the mark, the board
        // must not say that the user has left.
        if (isRemoved ? saved.gameMode != GameMode::local : pawn.userState == UserState::LEFT) return false;
        if (!isRemoved && pawn.userState == UserState::ACTIVE) ++playing;
    }
    // Four seats with one removed, one finished and two active give 2, which is enough; with only
    // one active the save is refused.
    return playing >= 2;
}

}  // namespace

void ForgetResumedGame() {
    Run().currentGameId = 0;
    Run().currentGameName.clear();
}

// Gives the live list itself, so a caller that changes it must also see to its storing.
std::vector<SaveGameData>& Of(GameMode mode) {
    PrefasDataManager& data = *Root().prefabsDataManager;
    return (mode == GameMode::localTeamUp ? data.saveGameOfTeamupMode : data.saveGameOfLocalMode).savedGames;
}

std::uint16_t TakeId(GameMode mode) {
    const bool isTeamUp = mode == GameMode::localTeamUp;
    const std::uint16_t mask = isTeamUp ? SaveGameConstants::TeamUpMask : SaveGameConstants::LocalMask;
    const std::uint16_t last = GamePlayPrefs::saveGameId();
    // Both modes count within one stored number, each in the bits of its mask; team-up steps by
    // 0x0100, local by 1. The mask drops any carry, so a full counter wraps round. The next line
    // puts the other mode's bits back unchanged.
    const auto id = static_cast<std::uint16_t>((last + (isTeamUp ? 0x0100 : 1)) & mask);
    GamePlayPrefs::SetSaveGameId(static_cast<std::uint16_t>((last & ~mask) | id));
    return id;
}

void Add(SaveGameData save) {
    // Taken before the save is moved into the list, since Store still needs it afterwards.
    const GameMode mode = save.PlayerStatics.gameMode;
    if (!CanSave(mode)) return;
    std::vector<SaveGameData>& saves = Of(mode);
    // A fresh match can meet an id in use, once the stored last id has been lost.
    if (Run().currentGameId != 0) {
        const auto old = std::ranges::find(saves, save.gameId, &SaveGameData::gameId);
        if (old != saves.end()) saves.erase(old);
    }
    saves.push_back(std::move(save));
    // Saves are appended, so the first is the oldest. One is added at a time, so dropping one is
    // enough.
    if (saves.size() > kMostPerMode) saves.erase(saves.begin());
    Store(mode);
}

void Remove(const SaveGameData& save) {
    const GameMode mode = save.PlayerStatics.gameMode;
    if (!CanSave(mode)) return;
    // Ids wrap around, so only the whole record tells two saves apart.
    const auto stored = std::ranges::find(Of(mode), ToJson(save), ToJson<SaveGameData>);
    if (stored != Of(mode).end()) Of(mode).erase(stored);
    Store(mode);
}

bool IsResumable(const APIInGameData& saved, GameMode mode) {
    // The order matters: both optional parts are tested before they are dereferenced, and
    // HasOpponentsLeft, which relies on both, comes last.
    return saved.gameMode == mode && saved.modeDataArray && IsPlayable(saved, *saved.modeDataArray) &&
           saved.gameBoardState &&
           FitsMatch(*saved.gameBoardState, saved, RouteLength(saved.numberOfUsers)) &&
           HasOpponentsLeft(saved);
}

void DropDamaged(GameMode mode) {
    const auto isDamaged = [mode](const SaveGameData& save) {
        if (IsResumable(save.PlayerStatics, mode)) return false;
        Log::Warning("The saved game {} is damaged and was dropped", save.gameId);
        return true;
    };
    // Storage is written only if a save was dropped. A save whose own mode differs from this
    // list's counts as damaged too.
    if (std::erase_if(Of(mode), isDamaged) > 0) Store(mode);
}

}  // namespace Tarvelo::SavedGames
