// An online table of either game, as the server describes it. The server counts the players from 1
// (iTurnId); the Get...TurnId accessors count from 0, and board seats count from the local player.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

// Indices on the player's own route; -1 is the yard.
struct TableInitPlayerDataTokenInfo {
    int L0 = 0, L1 = 0, L2 = 0, L3 = 0;
    RECORD(L0, L1, L2, L3)

    // -1 for a token that does not exist.
    int GetTokenPathIndex(int tokenId) const;
};

struct TableInitPlayerData {
    enum class Status { Playing, Won, Exit, AutoExit, Lost };

    std::string _userId;
    std::string sName;
    std::string sCountryCode;
    // An avatar number or a Facebook id.
    std::string sImage = "-1";
    std::string sFacebookId;
    std::uint32_t nLevel = 0;
    std::int64_t nTotalChips = 0;
    std::int64_t nTotalGems = 0;
    int iTurnId = 0;
    std::string eStatus;

    // The career.
    std::uint32_t LMW = 0, LML = 0, LCW = 0, LCL = 0, SCW = 0, SCL = 0, SMW = 0, SML = 0;
    std::uint32_t nTokenCaptured = 0, nTokenDied = 0, nLadderClimbed = 0, nSnakeBites = 0;
    std::uint32_t nLUDOWinStreak = 0, nSNLWinStreak = 0;

    // The server's own, carried as they come.
    std::uint32_t iMaxInitiateCount = 0, iInitiateFailCount = 0, consecutiveSix = 0;

    // This game.
    int iMissTurn = 0;
    std::uint32_t nGameTokenCaptured = 0, nGameTokenDied = 0, nGameLadderClimbed = 0, nGameSnakeBites = 0;
    std::uint32_t iWonRank = 0;
    // 1 while the server plays this player's turns.
    int bAutoStatus = 0;
    // 1 for a computer player, which is no account: nobody can make it a buddy or report it.
    int bComputer = 0;
    TableInitPlayerDataTokenInfo aTokens;
    // Set on this device only.
    bool isPlayerReported = false;

    RECORD(_userId, sName, sCountryCode, sImage, sFacebookId, nLevel, nTotalChips, nTotalGems, iTurnId,
           eStatus, LMW, LML, LCW, LCL, SCW, SCL, SMW, SML, nTokenCaptured, nTokenDied, nLUDOWinStreak,
           iMissTurn, nGameTokenCaptured, nGameTokenDied, nGameLadderClimbed, nGameSnakeBites, iWonRank,
           isPlayerReported, nLadderClimbed, nSnakeBites, nSNLWinStreak, bAutoStatus, bComputer, aTokens,
           iMaxInitiateCount, iInitiateFailCount, consecutiveSix)

    int GetTurnId() const { return iTurnId - 1; }
    // Playing, unless eStatus names another.
    Status GetCurrStatus() const;
};

struct TableInit {
    enum class EStatusCode { Waiting, Running, Destroyed, Finished };

    std::string _id;
    std::string eGameType;
    std::string eRoomMode;
    std::uint32_t iLobbyId = 0;
    // The stake of each player.
    std::uint32_t iLobbyChips = 0;
    std::uint32_t iTotalPlayer = 0;
    std::string eStatus;
    std::uint32_t bUndo = 0;
    // Rises with each step of the game; a message with an older one is stale.
    std::uint32_t iTurnCounter = 0;
    std::string _ownerId;
    std::string sOwnerName;
    std::string vPrivateCode;
    int iCurrentTurnId = 0;
    // In milliseconds.
    std::uint32_t currentPlayerTimerleft = 0;
    // When the turn runs out, in Indian Standard Time.
    std::string timestamp;
    std::int64_t TS = 0;
    // With undo, the tens are the roll and the units the roll after an undo.
    int iDiceValue = 0;
    bool bUserAction = false;
    std::uint32_t bUndoAction = 0;
    bool bNewTurnStart = false;
    int iBoardNumber = 0;
    std::vector<TableInitPlayerData> aPlayers;
    // Set on this device only.
    bool isResumed = false;

    RECORD(_id, eGameType, eRoomMode, iLobbyId, iLobbyChips, iTotalPlayer, eStatus, bUndo, iTurnCounter,
           _ownerId, sOwnerName, vPrivateCode, iCurrentTurnId, currentPlayerTimerleft, timestamp, TS,
           iDiceValue, bUserAction, bUndoAction, bNewTurnStart, iBoardNumber, aPlayers, isResumed)

    // Nothing when eStatus names no status.
    std::optional<EStatusCode> GetCurrStatus() const;
    std::uint32_t GetCurrentUndoStatus() const { return bUndo; }
    bool IsUndoEnabled() const { return bUndo == 1; }
    bool IsPrivateRoom() const { return eRoomMode == "Private"; }
    int GetCurrTurnId() const { return iCurrentTurnId - 1; }
    const std::vector<TableInitPlayerData>& GetAllPlayers() const { return aPlayers; }
    int GetTotalPlayers() const { return static_cast<int>(aPlayers.size()); }

    // The player whose turn it is, and the local player. Null when there is none.
    const TableInitPlayerData* GetCurrPlayer() const;
    const TableInitPlayerData* GetUser() const;

    // The board seat of a turn id that counts from 0: in Ludo, where two players sit opposite each other,
    // and in Snakes and Ladders. -1 when the local player is not at the table.
    int ProcessTurnId(int turnId) const;
    int GetSequenceId(int turnId) const;
};

// Who has been reported is known on this device alone, and each record brings the players anew: the
// marks of `before` go to the same users in `now`.
void CarryOverLocalMarks(const std::vector<TableInitPlayerData>& before,
                         std::vector<TableInitPlayerData>& now);

}  // namespace Tarvelo
