#include "offline/saves/SavedGames.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "ludo/board/GameModeData.h"
#include "ludo/match/InGameController.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo::SavedGames {

namespace {

constexpr int kBoardCorners = 4;

void Store(GameMode mode) {
    const PrefasDataManager& data = *Root().prefabsDataManager;
    mode == GameMode::localTeamUp ? data.SaveTeamupMode() : data.SaveLocalMultiPlayerMode();
}

template <class T>
bool IsBetween(T value, T low, T high) {
    return value >= low && value <= high;
}

// Two players sit opposite each other.
int SeatOf(int slot, int players) { return players == 2 ? 2 * slot : slot; }

bool HasSoundSeats(const APIInGameData& saved, const GameModeData& board) {
    const int players = saved.numberOfUsers;
    const auto hasColor = [](const APIPlayerData& user) {
        return IsBetween(user.tokenColor, TokenColor::Blue, TokenColor::Violet);
    };
    const auto isAtThisDevice = [](const ModeData& seat) {
        return IsBetween(seat.userType, UserType::PLAYER, UserType::AI);
    };
    return IsBetween<int>(players, 2, std::ssize(board.pathData)) &&
           std::ssize(saved.listOfUserData) == std::max(players, kBoardCorners) &&
           std::ssize(saved.modeDataArray->modeData) > SeatOf(players - 1, players) &&
           std::ranges::all_of(saved.listOfUserData, hasColor) &&
           std::ranges::all_of(saved.modeDataArray->modeData, isAtThisDevice);
}

// A board is recorded between turns, when every pawn is at rest.
bool StandsOnRoute(const PawnData& pawn, const PathData& route) {
    if (pawn.currCell == -1) return pawn.cellId == -1 && pawn.state == PawnState::SPAWN;
    const int home = static_cast<int>(route.pathId.size()) - 1;
    return IsBetween(pawn.currCell, 0, home) && pawn.cellId == route.pathId[pawn.currCell] &&
           pawn.state == (pawn.currCell == home ? PawnState::HOME : PawnState::IDLE);
}

bool IsSoundSeat(std::span<const PawnData> pawns, int seat, int players, const PathData& route) {
    const UserState state = pawns.front().userState;
    for (int pawnId = 0; const PawnData& pawn : pawns) {
        if (pawn.userId != seat || pawn.pawnId != pawnId++ || pawn.userState != state ||
            !IsBetween(pawn.winnerNumber, 1, players) || !StandsOnRoute(pawn, route))
            return false;
    }
    const bool isAllHome =
        std::ranges::all_of(pawns, [](const PawnData& pawn) { return pawn.state == PawnState::HOME; });
    return isAllHome ? state == UserState::WON : state == UserState::ACTIVE || state == UserState::LEFT;
}

bool HasSoundBoard(const APIInGameData& saved, const GameModeData& board) {
    const int players = saved.numberOfUsers;
    const int pawnsEach = saved.numberOfPawns;
    const std::span<const PawnData> pawns = saved.gameBoardState->pawnData;
    if (!IsBetween<int>(pawnsEach, 1, std::ssize(board.pathData[0].playerPos)) ||
        std::ssize(pawns) != players * pawnsEach || !IsBetween(saved.gameBoardState->turn, 0, players - 1))
        return false;

    int playing = 0;
    for (int slot = 0; slot < players; ++slot) {
        const int seat = SeatOf(slot, players);
        const auto own = pawns.subspan(slot * pawnsEach, pawnsEach);
        if (!IsSoundSeat(own, seat, players, board.pathData[seat])) return false;
        const bool isRemoved = saved.modeDataArray->modeData[seat].state == UserState::LEFT;
        // Nobody can leave a team, and the display data is what takes a seat off the board.
        if (isRemoved ? saved.gameMode == GameMode::localTeamUp : own.front().userState == UserState::LEFT)
            return false;
        if (!isRemoved && own.front().userState == UserState::ACTIVE) ++playing;
    }
    return playing >= 2;
}

}  // namespace

void ForgetResumedGame() {
    Run().currentGameId = 0;
    Run().currentGameName.clear();
}

std::vector<SaveGameData>& Of(GameMode mode) {
    PrefasDataManager& data = *Root().prefabsDataManager;
    return (mode == GameMode::localTeamUp ? data.saveGameOfTeamupMode : data.saveGameOfLocalMode).savedGames;
}

std::uint16_t TakeId(GameMode mode) {
    const bool isTeamUp = mode == GameMode::localTeamUp;
    const std::uint16_t mask = isTeamUp ? SaveGameConstants::TeamUpMask : SaveGameConstants::LocalMask;
    const std::uint16_t last = GamePlayPrefs::saveGameId();
    const auto id = static_cast<std::uint16_t>((last + (isTeamUp ? 0x0100 : 1)) & mask);
    GamePlayPrefs::SetSaveGameId(static_cast<std::uint16_t>((last & ~mask) | id));
    return id;
}

void Add(SaveGameData save) {
    const GameMode mode = save.PlayerStatics.gameMode;
    if (!CanSave(mode)) return;
    std::vector<SaveGameData>& saves = Of(mode);
    // A fresh match can meet an id in use, once the stored last id has been lost.
    if (Run().currentGameId != 0) {
        const auto old = std::ranges::find(saves, save.gameId, &SaveGameData::gameId);
        if (old != saves.end()) saves.erase(old);
    }
    saves.push_back(std::move(save));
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

std::string DateText(DateTime time) { return FormatDate(time, "%a, %d %b %Y"); }
std::string TimeText(DateTime time) { return FormatDate(time, "%H:%M:%S"); }

bool IsResumable(const APIInGameData& saved, GameMode mode, const GameModeData& board) {
    return saved.gameMode == mode && saved.gameType == GameType::CLASSIC && saved.gameBoardState &&
           saved.modeDataArray && (mode != GameMode::localTeamUp || saved.numberOfUsers == kBoardCorners) &&
           HasSoundSeats(saved, board) && HasSoundBoard(saved, board);
}

void DropDamaged(GameMode mode) {
    InGameController& match = BV::GameController::GetInstance()->inGameController();
    const auto isDamaged = [&](const SaveGameData& save) {
        const APIInGameData& saved = save.PlayerStatics;
        const GameModeData* board = match.GetGameModeData(GameType::CLASSIC, saved.numberOfUsers);
        if (board && IsResumable(saved, mode, *board)) return false;
        Log::Warning("The saved game {} is damaged and was dropped", save.gameId);
        return true;
    };
    if (std::erase_if(Of(mode), isDamaged) > 0) Store(mode);
}

}  // namespace Tarvelo::SavedGames
