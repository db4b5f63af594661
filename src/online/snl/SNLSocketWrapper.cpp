/*
 * Connects a running online match to the server: it turns incoming messages into board and screen
 * changes and sends the player's own actions. LoadReferences must run before GameInit, which
 * attaches the listeners and lays out the board. From then on OnTableInit is the centre: it merges
 * each record into the shared table and starts a turn, shows the result or leaves the match.
 * RunningGameTableId decides which records are heard, so clearing it ends the match for this
 * class. After a lost connection, EmitTableInit asks for the table until a record arrives.
 */
#include "online/snl/SNLSocketWrapper.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Json.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "online/results/LastGameNoticePopup.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DevMode.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNLSocketWrapper);

using namespace SNLConstants;
using Status = TableInit::EStatusCode;

namespace {

constexpr double kReconnectPollSeconds = 15;

TableInit& Table() { return GamePlayPrefs::GetTableInit(); }

}  // namespace

void SNLSocketWrapper::LoadReferences(InGameController& controller) {
    inGame = &controller;
    inGameUI = &controller.GetInParents<InGameUi>();
    socketHandler = Root().socketHandler;
}

// Seats are filed under their sequence id, not their order in the list. A turn id that gives a
// sequence outside 0 to MaxPlayerCount - 1 is skipped, which keeps the write inside the array.
void SNLSocketWrapper::LoadServerPlayerProfiles() {
    for (const TableInitPlayerData& seat : Table().aPlayers) {
        const int sequence = Table().GetSequenceId(seat.GetTurnId());
        if (sequence >= 0 && sequence < MaxPlayerCount) Run().users[sequence].playerData = seat;
    }
}

void SNLSocketWrapper::GameInit(std::optional<Tarvelo::GameInit> data) {
    // A start without data keeps what an earlier one brought.
    if (data) gameData = data;
    InitGame();
}

void SNLSocketWrapper::InitGame() {
    if (socketHandler) AddListeners();
    // turnData is set only once a turn has begun, so this stops what an earlier run of the match
    // left going.
    if (turnData) StopAllRoutines();
    // A resumed table lays its tokens by their players, whom the tokens must know first.
    if (Run().isGameResumed) inGame->boardController().SetUserIds(Table().aPlayers);
    ResetBoard();
}

void SNLSocketWrapper::AddListeners() {
    // A retried start must not hear each message twice.
    RemoveListeners();
    SocketEventReceiver& bus = *socketHandler->socketEventReceiver;
    bus.onThrowDiceSNL.Add(this, &SNLSocketWrapper::OnThrowDice);
    bus.onTableInit.Add(this, &SNLSocketWrapper::OnTableInit);
    bus.onTimer.Add(this, &SNLSocketWrapper::OnTimer);
    bus.onLeave.Add(this, &SNLSocketWrapper::OnLeave);
    SocketEventReceiver::onUserData.Add(this, &SNLSocketWrapper::OnUserData);
    SocketEventReceiver::onSocketConnected.Add(this, &SNLSocketWrapper::OnSocketConnected);
    SocketEventReceiver::onSocketDisconnected.Add(this, &SNLSocketWrapper::OnSocketDisconnected);
}

// Must mirror AddListeners line by line, since a handler missing here would be attached twice by
// the next start. Without a socket handler nothing was attached, so there is nothing to remove.
void SNLSocketWrapper::RemoveListeners() {
    if (!socketHandler) return;
    SocketEventReceiver& bus = *socketHandler->socketEventReceiver;
    bus.onThrowDiceSNL.Remove(this, &SNLSocketWrapper::OnThrowDice);
    bus.onTableInit.Remove(this, &SNLSocketWrapper::OnTableInit);
    bus.onTimer.Remove(this, &SNLSocketWrapper::OnTimer);
    bus.onLeave.Remove(this, &SNLSocketWrapper::OnLeave);
    SocketEventReceiver::onUserData.Remove(this, &SNLSocketWrapper::OnUserData);
    SocketEventReceiver::onSocketConnected.Remove(this, &SNLSocketWrapper::OnSocketConnected);
    SocketEventReceiver::onSocketDisconnected.Remove(this, &SNLSocketWrapper::OnSocketDisconnected);
}

void SNLSocketWrapper::OnDisable() { RemoveListeners(); }

void SNLSocketWrapper::ResetBoard() { inGame->boardController().SetBoard(Table().aPlayers); }

// False also when the player has no seat at the table, so such a client never sends a roll.
bool SNLSocketWrapper::IsUserTurn() const {
    const TableInitPlayerData* user = Table().GetUser();
    return user && user->GetTurnId() == Table().GetCurrTurnId();
}

void SNLSocketWrapper::EmitThrowDice() {
    if (!IsUserTurn()) return;
    // The turn counter goes along with the table id, so the message names the turn that the roll
    // is for.
    socketHandler->CallEmit(NetworkConstant::THROW_DICE_SNL,
                            Json{{"iTurnCounter", Table().iTurnCounter}, {"_tableId", Table()._id}});
}

void SNLSocketWrapper::LeaveGame() {
    Log::Debug("SNLSocketWrapper: LeaveGame");
    // The message goes out before the listeners are removed; what the server sends back about the
    // leaving is no longer heard here.
    EmitLeaveGame();
    RemoveListeners();
}

void SNLSocketWrapper::EmitLeaveGame() {
    PlayerDataHandler::SavePlayerProfile();
    // With the id cleared, OnTableInit drops later records of the table that was left.
    GamePlayPrefs::RunningGameTableId.Set("");
    socketHandler->CallEmit(NetworkConstant::LEAVE_GAME, Json{{"_tableId", Table()._id}});
}

void SNLSocketWrapper::OnTableInit(const std::string& response) {
    // The record is parsed on its own first, so that an unreadable one or one for another table is
    // turned away before the shared table is touched.
    std::optional<TableInit> next = FromJson<TableInit>(response);
    if (!next || next->_id != GamePlayPrefs::RunningGameTableId.Get()) return;
    // The first record that fits ends the polling. exchange clears the flag and tells whether
    // polling was on, so Stop is called only after a reconnect.
    if (std::exchange(isGameReconnected, false)) emitTableInitRoutine.Stop();

    // In place: what a record leaves out stays as the table last said.
    const std::vector<TableInitPlayerData> before = Table().aPlayers;
    OverwriteFromJson(response, Table());
    CarryOverLocalMarks(before, Table().aPlayers);
    // A status that cannot be read counts as Waiting, which changes nothing on screen.
    switch (Table().GetCurrStatus().value_or(Status::Waiting)) {
        case Status::Running: {
            ResultShown = false;
            // Read from this record and not from the merged table, which may still hold the flag
            // of an earlier one. Records within a turn update the table and stop here.
            if (!next->bNewTurnStart) return;
            const bool isUserTurn = IsUserTurn();
            BoardController& board = inGame->boardController();
            // On the first turn and after a resume the board must learn whose tokens are whose
            // before it is reset or asked for a turn.
            if (Table().iTurnCounter == 1 || Run().isGameResumed) {
                board.SetUserIds(Table().aPlayers);
                Log::Debug("<color=magenta> >----Game Resumed----> </color>");
                Run().isGameResumed = false;
            }
            // A turn still being played out is cut short, and the board is laid again from the
            // merged table, so each turn starts from the server's positions. On the first turn
            // there is none to cut.
            if (turnData) {
                StopAllRoutines();
                ResetBoard();
            }
            turnData = TurnData{.type = TurnDataType::ACTIVATE_USER,
                                .user = Table().GetSequenceId(Table().GetCurrTurnId()),
                                .dice = Table().iDiceValue};
            // The dice value comes with the start of the turn, so it is in place before anyone
            // rolls; OnThrowDice then only sets the die moving.
            DevMode::Run().diceRoll = Table().iDiceValue;
            if (board.IsActive()) board.Dice().EnableDie(isUserTurn, isUserTurn, true);
            PointTurnAt(turnData->user);
            inGameUI->ui2pMp().ActivateUser(isUserTurn);
            return;
        }
        case Status::Finished:
            if (ResultShown) return;
            Log::Debug("Showing Result screen");
            ResetBoard();
            // The board is reset first, so the final positions are laid out before the result
            // covers them. The flag below stops a repeated record from showing the result twice
            // until a running table clears it.
            inGameUI->ShowResultScreen();
            ResultShown = true;
            GamePlayPrefs::RunningGameTableId.Set("");
            return;
        case Status::Destroyed:
            Log::Debug("SNLSocketWrapper: the table {} is destroyed", Table()._id);
            // An empty room replaces the stored one, so the destroyed table is no longer held as
            // the connected room.
            GamePlayPrefs::SetConnectedRoomData(GetRoom{});
            GamePlayPrefs::RunningGameTableId.Set("");
            inGameUI->ExitToMenu(false);
            return;
        case Status::Waiting: return;
    }
}

// Finds the token whose id equals the sequence id of the player to move. If none matches, the turn
// stays with the token that had it.
void SNLSocketWrapper::PointTurnAt(int user) {
    BoardController& board = inGame->boardController();
    const auto found = std::ranges::find(board.tokens, user, &TokenController::tokenId);
    if (found != board.tokens.end()) board.turn = *found;
}

void SNLSocketWrapper::OnThrowDice(const std::string& response) {
    Log::Debug("InGameSocketWrapper: OnThrowDice: {}", response);
    // The local roll is on screen already.
    if (IsUserTurn()) return;
    const std::optional<ThrowDiceData> roll = FromJson<ThrowDiceData>(response);
    if (!roll) return;
    GamePlayPrefs::GetDiceRoleData() = *roll;
    // The value shown is the one of the turn's record.
    turnData = TurnData{.type = TurnDataType::ROLL_DICE,
                        .user = Table().GetSequenceId(Table().GetCurrTurnId()),
                        .dice = roll->iDiceValue};
    PointTurnAt(turnData->user);
    inGame->boardController().Dice().RollDice();
}

// The profile's last finished game decides what happened while the connection was down. With "A"
// running and "B" as the last game, the match goes on and is asked for again; with "A" in both, it
// ended meanwhile and the notice is shown.
void SNLSocketWrapper::OnSocketConnected() {
    const std::string running = GamePlayPrefs::RunningGameTableId.Get();
    const LastGameData lastGame = Profile().lastGameData();
    if (lastGame._tableId != running) {
        Log::Debug("<color=green>Game is trying to reconnect</color>");
        socketHandler->CallEmit(NetworkConstant::ASSIGN_SOCKET, Json{{"_tableId", Table()._id}});
        // Restarted rather than started, so that several reconnects in a row leave one poll
        // running.
        RestartRoutine(emitTableInitRoutine, EmitTableInit());
        return;
    }
    Log::Debug("Game is finished already, please show the result");
    // Both ids can also be equal because both are empty, and then there is no game to report.
    if (running.empty()) return;
    // The notice is to be open, and listening, when it hears the status.
    inGameUI->TransitionState(InGameState::LastGameNoticePopup, false);
    GamePlayPrefs::RunningGameTableId.Set("");
    lastGameNoticePopupSNLEvent(LastGameStatus(lastGame));
}

Routine SNLSocketWrapper::EmitTableInit() {
    isGameReconnected = true;
    // The first request follows after 15 seconds and the next after 30. If a fitting record comes
    // before that, OnTableInit stops the routine and none is sent.
    co_await Seconds(kReconnectPollSeconds);
    while (isGameReconnected) {
        socketHandler->CallEmit(NetworkConstant::TABLE_INIT,
                                Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
        co_await Seconds(kReconnectPollSeconds);
    }
}

// These handlers only write to the log. Recovery starts in OnSocketConnected, once the connection
// is back.
void SNLSocketWrapper::OnSocketDisconnected() { Log::Debug("SNLSocketWrapper: socket disconnected"); }
void SNLSocketWrapper::OnTimer(const std::string& response) { Log::Debug("SNL OnTimer: {}", response); }
void SNLSocketWrapper::OnUserData(const std::string& response) { Log::Debug("SNL OnUserData: {}", response); }

void SNLSocketWrapper::OnLeave(const std::string& response) { Log::Debug("SNL OnLeave: {}", response); }

}  // namespace Tarvelo::SNL
