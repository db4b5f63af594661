// The records that describe a Ludo match: to start it, and to store and resume it.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

// Describes a match in nested layers: APIInGameData holds the set-up, the seats and, for a saved
// game, the board; APIStoreGameStatics groups such set-ups by game type, and SaveGameData puts an
// id, a date and a name around one. The same type thus serves as preset and as save, told apart by
// its two optional members. Each struct names its fields in RECORD, which gives its JSON form.
enum class GameMode { computer, local, publicMP, privateMP, localTeamUp };
enum class GameType { CLASSIC, FAST, QUICK };
// The kind of a public online table.
enum class GameTypeOMP { CLASSIC, POPULAR };
enum class BoardType { none, classic12x12, classic8x8, quick9x9 };
// The underlying values start at 0 for P2, so a value is the number of players less 2: P4 is 2.
enum class GamePlayerCount { P2, P3, P4, P5, P6 };
// StoredSetups accepts the colours from Blue to Violet, so these two must stay the first and the
// last.
enum class TokenColor { Blue, Red, Green, Yellow, Orange, Violet };
enum class UserType { PLAYER, AI, SERVER };
enum class UserState { INACTIVE, ACTIVE, WON, LEFT };
enum class PawnState { SPAWN, IDLE, HOME, KILLED, MOVING };

constexpr bool IsOnline(GameMode mode) { return mode == GameMode::publicMP || mode == GameMode::privateMP; }

struct APIPlayerData {
    std::string playerName;
    int level = 0;
    int picID = 0;
    std::string fbID;
    std::string countryCode;
    std::string countryName;
    TokenColor tokenColor = TokenColor::Blue;
    RECORD(playerName, level, picID, fbID, countryCode, countryName, tokenColor)
};

struct ModeData {
    std::string name;
    UserType userType = UserType::PLAYER;
    UserState state = UserState::ACTIVE;
    RECORD(name, userType, state)
};

// What the seats show, by seat.
struct ModeDataArray {
    std::vector<ModeData> modeData;
    RECORD(modeData)
};

struct PawnData {
    int userId = 0;
    UserState userState = UserState::INACTIVE;
    int pawnId = 0;
    int currCell = 0;
    int cellId = 0;
    int previousCellId = 0;
    PawnState state = PawnState::SPAWN;
    int multiple = 0;
    int winnerNumber = 0;
    RECORD(userId, userState, pawnId, currCell, cellId, previousCellId, state, multiple, winnerNumber)
};

struct GameBoardState {
    std::vector<PawnData> pawnData;
    int turn = 0;
    bool bonusTurn = false;
    std::vector<int> winners;
    RECORD(pawnData, turn, bonusTurn, winners)
};

// For the local and team-up modes, a stored preset must agree with the built-in one in mode, type,
// user count, pawn count and length of the user list, and must carry no gameBoardState; see
// StoredSetups.
struct APIInGameData {
    GameMode gameMode = GameMode::computer;
    GameType gameType = GameType::CLASSIC;
    GameTypeOMP gameTypeOMP = GameTypeOMP::CLASSIC;
    BoardType boardType = BoardType::none;
    // Filled by the match, from numberOfUsers.
    GamePlayerCount playerCount = GamePlayerCount::P2;
    int numberOfUsers = 0;
    int numberOfPawns = 0;
    bool isBotActive = false;
    int selectedLobbyIndex = 0;
    std::uint64_t selectedLobbyValue = 0;
    std::vector<APIPlayerData> listOfUserData;
    // These two are there in a saved game.
    std::optional<GameBoardState> gameBoardState;
    std::optional<ModeDataArray> modeDataArray;
    RECORD(gameMode, gameType, gameTypeOMP, boardType, playerCount, numberOfUsers, numberOfPawns, isBotActive,
           selectedLobbyIndex, selectedLobbyValue, listOfUserData, gameBoardState, modeDataArray)
};

// The preset matches of one mode, and the choice last made among them.
struct APIStoreGameStatics {
    std::vector<APIInGameData> quickData;
    // StoredSetups compares this list entry by entry with the built-in one, so adding a built-in
    // entry makes older stored records give way.
    std::vector<APIInGameData> classicData;
    std::vector<APIInGameData> fastData;
    GameType curentPageindex = GameType::CLASSIC;
    int classicPlayerindex = 0;
    int quickPlayerindex = 0;
    int fastPlayerindex = 0;
    RECORD(quickData, classicData, fastData, curentPageindex, classicPlayerindex, quickPlayerindex,
           fastPlayerindex)
};

struct SaveGameData {
    // As wide as the id from GamePlayPrefs::saveGameId, so it runs from 0 to 65535.
    std::uint16_t gameId = 0;
    std::string date;
    std::string time;
    std::string gameName;
    APIInGameData PlayerStatics;
    RECORD(gameId, date, time, gameName, PlayerStatics)
};

// Oldest first.
struct SaveGame {
    std::vector<SaveGameData> savedGames;
    RECORD(savedGames)
};

}  // namespace Tarvelo
