// The smaller records of online play, as the server sends them. Turn ids count from 1, and their
// accessors from 0.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

// The answer to a room request.
struct GetRoom {
    // "200", or a refusal.
    std::string status;
    std::string _tableId;
    int iTurnId = 0;
    // The server's, carried as they come.
    std::uint32_t iWaitingTimer = 0;
    std::uint32_t cubeTransactionTime = 0;
    std::vector<std::uint32_t> aUndoReqGems;
    RECORD(status, _tableId, iTurnId, iWaitingTimer, cubeTransactionTime, aUndoReqGems)

    int GetTurnId() const { return iTurnId - 1; }
};

struct ThrowDiceData {
    std::uint32_t iTurnCounter = 0;
    std::uint32_t iCurrentTurnId = 0;
    std::string _userId;
    std::string _tableId;
    std::string _id;
    int iDiceValue = 0;
    // The server's, carried as they come.
    std::uint32_t bCanMove = 0;
    std::uint32_t bUndoAction = 0;
    RECORD(iTurnCounter, iCurrentTurnId, _userId, _tableId, _id, iDiceValue, bCanMove, bUndoAction)
};

struct UserActionData {
    std::uint32_t iTurnCounter = 0;
    std::uint32_t iCurrentTurnId = 0;
    std::string _id;
    int iDiceValue = 0;
    // The server's, carried as they come.
    std::uint32_t bCanMove = 0;
    std::uint32_t bUndoAction = 0;
    bool bUserAction = false;
    // 1 when the server moved for an absent player.
    int bAutoStatus = 0;
    int iTokenNewIndex = 0;
    std::string iTokenId;
    RECORD(iTurnCounter, iCurrentTurnId, _id, iDiceValue, bCanMove, bUndoAction, bUserAction, bAutoStatus,
           iTokenNewIndex, iTokenId)

    // 0 to 3 for "L0" to "L3", else -1.
    int GetTokenId() const;
};

struct TimerData {
    std::uint32_t iTurnCounter = 0;
    int iCurrentTurnId = 0;
    // In milliseconds.
    std::uint32_t currentPlayerTimerleft = 0;
    RECORD(iTurnCounter, iCurrentTurnId, currentPlayerTimerleft)

    int GetCurrentTurnId() const { return iCurrentTurnId - 1; }
};

// The payload of "changeAutoStatus": whether the server plays the player's turns.
struct AutoStatusChange {
    int bAutoStatus = 0;
    RECORD(bAutoStatus)

    bool IsOn() const { return bAutoStatus == 1; }
};

struct LeaveGameData {
    std::string _userId;
    RECORD(_userId)
};

// With "200" the same text is also a TableInit.
struct CheckGameRunning {
    std::string status;
    RECORD(status)
};

struct SocketResposeData {
    int status = 0;
    std::string message;
    RECORD(status, message)
};

// The prize of a lobby, by the size of the table.
struct WinningValue {
    std::uint64_t winningAmount2Player = 0;
    std::uint64_t winningAmount4Player = 0;
    RECORD(winningAmount2Player, winningAmount4Player)
};

}  // namespace Tarvelo
