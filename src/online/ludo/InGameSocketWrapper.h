// Plays an online Ludo match over the socket: turns the server's table texts and broadcasts into board
// resets and steps for the turn engine, and sends the local player's throw and pick, each once a turn.
//
// The server decides everything. A table text that starts a turn lays the board from the table and starts
// a turn step; "throwDice" and "userAction" of another player fill that step in, and the turn-step routine
// hands it to the turn engine. Messages of another table or of an older turn counter are dropped.
#pragma once

#include "ludo/match/InGameController.h"
#include "ludo/match/InGameLoader.h"
#include "online/table/MatchMessages.h"

namespace Tarvelo {

enum class GeneralNotificationStatus;
struct TableInit;

class InGameSocketWrapper final : public MatchPart {
public:
    // A reconnect found the table over already; the last-game notice shows it.
    static inline Event<GeneralNotificationStatus> lastGameNoticePopupEvent;

    static constexpr int numOfTokens = 4;

    // The last record handed to GameInit.
    Tarvelo::GameInit gameData;
    PawnStack pawnStack;
    // Sent in this turn.
    bool isEmitForThrowDice = false;
    bool isEmitForUserAction = false;
    // The reconnect poll runs, and no table text has answered it yet.
    bool isGameReconnected = false;
    bool ResultShown = false;
    // The step of the current turn; null before the first.
    std::shared_ptr<TurnData> turnData;

    // Gives each seat of the stored table its panel's player.
    void LoadServerPlayerProfiles();
    // Starts the match; without a record, starts it again with the kept one. Subscribes once.
    void GameInit(const std::optional<Tarvelo::GameInit>& data);
    void RemoveExternalListeners();

    // Only on the local player's turn, once, and not after the server has moved for the local player.
    void EmitThrowDice();
    void EmitUserAction(int tokenId);
    // Gives the table up: a loss on the profile, no running table, and "leave".
    void LeaveGame();
    void EmitLeaveGame();

    // On an undo table the tens are the roll and the units its replacement.
    static int ProcessDiceValue(int diceValue, bool isUndoUsed);

    // The socket's messages.
    void OnTableInit(const std::string& text);
    void OnThrowDice(const std::string& text);
    void OnUserAction(const std::string& text);
    void OnTimer(const std::string& text);
    void OnLeave(const std::string& text);
    void OnChangeAutoStatus(const std::string& text);
    void OnSocketConnected();

private:
    void OnDisable() override { RemoveExternalListeners(); }

    void ProcessTableInitData(const TableInit& table);
    void ResetBoard();
    void KillPreviousProcess();
    void ShowResultScreen();
    bool IsUserTurn() const;
    // The server has already moved for the local player in this turn.
    bool HasServerMovedForUser() const;
    Routine StartProcessingTurnData();
    Routine EmitTableInit();

    RoutineHandle turnRoutine;
    RoutineHandle emitTableInitRoutine;
};

}  // namespace Tarvelo
