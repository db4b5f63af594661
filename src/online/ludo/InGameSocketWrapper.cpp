/*
 * Keeps a running online Ludo match in step with the server's table, whose record is shared
 * through GamePlayPrefs and read with Stored(). A tableInit message updates the record and, for a
 * new turn, rebuilds the board and starts the routine StartProcessingTurnData. That routine waits
 * on the shared step turnData, into which OnThrowDice and OnUserAction write what an opponent did.
 * The local player's throw and pick go out through EmitThrowDice and EmitUserAction. GameInit has
 * to run first, as it subscribes the handlers and sizes pawnStack. After a reconnect the table is
 * requested again and again until it arrives.
 */
#include "online/ludo/InGameSocketWrapper.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Json.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/AnimCurves.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameSocketWrapper);

namespace {

constexpr float kReconnectPollSeconds = 15;

using Status = TableInitPlayerData::Status;

TableInit& Stored() { return GamePlayPrefs::GetTableInit(); }

// Takes messages of this table that are not behind the stored turn. With turn 12 stored, one for
// turn 11 is late and dropped, while 12 still passes, since the same turn can bring a new status.
bool IsOfRunningTable(const TableInit& table) {
    return table._id == GamePlayPrefs::RunningGameTableId.Get() &&
           table.iTurnCounter >= Stored().iTurnCounter;
}

Json TurnPayload() { return {{"iTurnCounter", Stored().iTurnCounter}, {"_tableId", Stored()._id}}; }

}  // namespace

// With undo enabled one number carries two rolls, the tens for the normal throw and the units for
// the one after an undo: 46 gives 4, and 6 once the undo is used. Without undo the value is the
// roll itself.
int InGameSocketWrapper::ProcessDiceValue(int diceValue, bool isUndoUsed) {
    constexpr int kDigits = 10;
    if (!Stored().IsUndoEnabled()) return diceValue;
    return isUndoUsed ? diceValue % kDigits : diceValue / kDigits;
}

void InGameSocketWrapper::LoadServerPlayerProfiles() {
    const TableInit& table = Stored();
    for (const TableInitPlayerData& player : table.aPlayers) {
        // ProcessTurnId turns the server's turn id into a seat on this device, where seat 0 is the
        // local player. A player without a seat here is skipped.
        if (User* seat = InGame().SeatedUser(table.ProcessTurnId(player.GetTurnId())))
            seat->serverPlayerData->LoadPlayerInfo(player);
    }
}

void InGameSocketWrapper::GameInit(const std::optional<Tarvelo::GameInit>& data) {
    if (data) gameData = *data;
    // A retry starts the match again on the same subscriptions.
    RemoveExternalListeners();
    SocketEventReceiver& bus = Bus();
    SocketEventReceiver::onSocketConnected.Add(this, &InGameSocketWrapper::OnSocketConnected);
    bus.onTableInit.Add(this, &InGameSocketWrapper::OnTableInit);
    bus.onThrowDice.Add(this, &InGameSocketWrapper::OnThrowDice);
    bus.onUserAction.Add(this, &InGameSocketWrapper::OnUserAction);
    bus.onTimer.Add(this, &InGameSocketWrapper::OnTimer);
    bus.onLeave.Add(this, &InGameSocketWrapper::OnLeave);
    bus.onChangeAutoStatus.Add(this, &InGameSocketWrapper::OnChangeAutoStatus);

    isGameReconnected = false;
    InGame().popupsManager->ShowLoading({}, false);
    pawnStack = {};
    // One entry for each user. ResetBoard skips seats beyond this size, so the resize has to come
    // before the table is processed below.
    pawnStack.pawnStack.resize(InGame().users.size());
    if (turnData) KillPreviousProcess();
    InGame().turnHandler->currTurnData = nullptr;

    const TableInit& table = Stored();
    // Without a table there is nobody to tell the seats apart by.
    for (User* seat : table.aPlayers.empty() ? std::vector<User*>{} : InGame().activeUsers) {
        const bool isAtTable = std::ranges::any_of(table.aPlayers, [&](const TableInitPlayerData& player) {
            return table.ProcessTurnId(player.GetTurnId()) == seat->id;
        });
        if (!isAtTable && seat->IsActive()) seat->Reset();
    }
    // The stored roll and action are told apart by turn counter alone, so what an earlier match
    // left could pass for this one's when the counters meet.
    GamePlayPrefs::GetDiceRoleData() = {};
    GamePlayPrefs::GetUserActionData().reset();
    // Otherwise the first turn starts with a later tableInit message.
    if (table.bNewTurnStart) ProcessTableInitData(table);
}

void InGameSocketWrapper::RemoveExternalListeners() {
    SocketEventReceiver::onSocketConnected.RemoveAll(this);
    SocketEventReceiver& bus = Bus();
    for (SocketEventReceiver::TextEvent* event : {&bus.onTableInit, &bus.onThrowDice, &bus.onUserAction,
                                                  &bus.onTimer, &bus.onLeave, &bus.onChangeAutoStatus})
        event->RemoveAll(this);
}

// False as well when the stored table has no entry for the local player.
bool InGameSocketWrapper::IsUserTurn() const {
    const TableInitPlayerData* user = Stored().GetUser();
    return user && user->GetTurnId() == Stored().GetCurrTurnId();
}

// Status and players are read from the stored record, but the new-turn mark, the turn and the dice
// value from `table`, which OnTableInit passes as the message on its own. A finished table ends
// the match, and a status other than running is ignored.
void InGameSocketWrapper::ProcessTableInitData(const TableInit& table) {
    const std::optional<TableInit::EStatusCode> status = Stored().GetCurrStatus();
    if (status == TableInit::EStatusCode::Finished) {
        // The last move may still be under way, or may have been lost with a connection: the board ends
        // where the server has it. A pawn still walking would not land now, so it stops and is placed too.
        if (turnData) KillPreviousProcess();
        for (const User* seat : InGame().users) {
            for (Pawn* pawn : seat->userPawn) pawn->pawnMovement->Stop();
        }
        ResetBoard();
        return ShowResultScreen();
    }
    if (status != TableInit::EStatusCode::Running) return;

    // A running table arms the result screen again, which ShowResultScreen otherwise opens once.
    ResultShown = false;
    const TableInitPlayerData* user = Stored().GetUser();
    // The server counts the local player as gone, so the result is shown although the table is
    // still running.
    if (user && user->GetCurrStatus() == Status::Exit) {
        ResetBoard();
        return ShowResultScreen();
    }
    // An update within a turn stops here: the record is already stored, and the turn routine goes
    // on undisturbed.
    if (!table.bNewTurnStart) return;

    // The old turn stops before the board is rebuilt and turnData replaced; left running, it would
    // go on with its old step on the new board.
    if (turnData) KillPreviousProcess();
    ResetBoard();
    const bool isUserTurn = IsUserTurn();
    // The local player's roll is known from the start of the turn. An opponent's dice stays at -1
    // until a throwDice or an automatic userAction brings it.
    turnData = std::make_shared<TurnData>(TurnData{
        .user = Stored().ProcessTurnId(table.GetCurrTurnId()),
        .dice = isUserTurn ? ProcessDiceValue(table.iDiceValue, false) : -1,
    });
    // Started after turnData is set, as the routine takes its own hold of the step when it begins.
    RestartRoutine(turnRoutine, StartProcessingTurnData());
    const TableInitPlayerData* own = table.GetUser();
    if (User* local = InGame().SeatedUser(0))
        local->serverPlayerData->ChangeAutoMoveBtnVisibility(isUserTurn && own && own->bAutoStatus == 1);
}

void InGameSocketWrapper::OnTableInit(const std::string& text) {
    const std::optional<TableInit> table = FromJson<TableInit>(text);
    // Checked on a separate copy first, so that a message of another table or an older turn never
    // touches the stored record.
    if (!table || !IsOfRunningTable(*table)) return;

    // Copied before the overwrite, because CarryOverLocalMarks works from the players as they were
    // and as they are now.
    const std::vector<TableInitPlayerData> before = Stored().aPlayers;
    if (!OverwriteFromJson(text, Stored())) return;
    CarryOverLocalMarks(before, Stored().aPlayers);

    TableInit received = *table;
    // The first table after a reconnect may arrive in the middle of a turn. It is marked as a new
    // turn so that board and routine are rebuilt, except when the local player has already acted
    // in his own turn, which must not be offered to him twice.
    if (isGameReconnected) {
        isGameReconnected = false;
        emitTableInitRoutine.Stop();
        if (!(Stored().bUserAction && IsUserTurn())) Stored().bNewTurnStart = received.bNewTurnStart = true;
    }
    ProcessTableInitData(received);
}

void InGameSocketWrapper::ResetBoard() {
    // Opens the throw and the pick for sending again; the two Emit methods send nothing while
    // their flag is set.
    isEmitForThrowDice = isEmitForUserAction = false;
    const TableInit& table = Stored();
    for (const TableInitPlayerData& player : table.aPlayers) {
        const int seat = table.ProcessTurnId(player.GetTurnId());
        if (seat < 0 || seat >= std::ssize(pawnStack.pawnStack)) continue;
        User& user = *InGame().users[seat];
        const Status status = player.GetCurrStatus();
        // The `left` check keeps a player who is already out from leaving again with each new
        // table.
        if ((status == Status::AutoExit || status == Status::Exit) && !user.left) user.Leave();
        PawnsData& pawns = pawnStack.pawnStack[seat];
        pawns.pawns.clear();
        for (int token = 0; token < numOfTokens; ++token)
            pawns.pawns.push_back(player.aTokens.GetTokenPathIndex(token));
        user.serverPlayerData->UpdateAutoMoveCounter();
    }
    InGame().loader->UpdateGameBoardServerVersion(pawnStack);
}

// Finds the seat to abort through turnData, so it has to run before turnData gets the next turn.
void InGameSocketWrapper::KillPreviousProcess() {
    StopAllRoutines();
    if (User* seat = turnData ? InGame().SeatedUser(turnData->user) : nullptr) seat->AbortAllProcesses();
}

void InGameSocketWrapper::OnThrowDice(const std::string& text) {
    if (!turnData) return;
    const std::optional<ThrowDiceData> roll = FromJson<ThrowDiceData>(text);
    // A roll of another turn would otherwise be played on whoever has the turn now.
    if (!roll || roll->iTurnCounter != Stored().iTurnCounter) return;
    // Kept in the local player's turn too: OnUserAction compares its turn counter to learn whether
    // the dice has already been thrown.
    GamePlayPrefs::GetDiceRoleData() = *roll;
    if (IsUserTurn()) return;
    turnData->user = Stored().ProcessTurnId(Stored().GetCurrTurnId());
    turnData->pawn = -1;
    turnData->dice = roll->iDiceValue;
    // The change of type is what wakes the waiting turn routine; the pawn stays at -1 until the
    // move arrives.
    turnData->type = TurnDataType::ROLL_DICE;
}

void InGameSocketWrapper::OnUserAction(const std::string& text) {
    if (!turnData) return;
    const std::optional<UserActionData> action = FromJson<UserActionData>(text);
    if (!action || action->iTurnCounter != Stored().iTurnCounter) return;
    // Stored ahead of the branches, as HasServerMovedForUser reads it to hold back a late throw or
    // pick.
    GamePlayPrefs::GetUserActionData() = *action;

    if (!IsUserTurn()) {
        turnData->user = Stored().ProcessTurnId(Stored().GetCurrTurnId());
        turnData->pawn = action->GetTokenId();
        // An automatic move brings its own dice value, so it can be played even when no roll came
        // before it.
        if (action->bAutoStatus == 1) turnData->dice = action->iDiceValue;
        // Satisfies both waits of the turn routine. If the roll has not been shown yet, the
        // routine holds the pawn back until the dice is idle.
        turnData->type = TurnDataType::MOVE_PAWN;
        return;
    }
    // In the local player's turn only an automatic action is played from the message; any other is
    // just stored.
    if (action->bAutoStatus != 1) return;

    // The server has played the absent local player's turn.
    StopAllRoutines();
    User* local = InGame().SeatedUser(turnData->user);
    if (!local) return;
    DiceHandler& dice = *local->diceHandler;
    // The dice waits for the player no more: a press that comes after would be a second throw.
    if (dice.AwaitsRoll()) {
        dice.ActivateDice(false);
        InGame().tvBtnHandler->RestFocusOn(*local);
    }
    // A throw made just before the deadline may still tumble: landing, it would offer the pawns for this
    // turn, and a pick would go out for a turn already played. It stops where it is.
    const bool isRolling = dice.currDiceState == DiceHandler::DiceState::playing;
    if (isRolling) dice.AbortAllProcesses();
    // Without a roll in this turn, or with the throw stopped, the dice shows the server's.
    if (isRolling || GamePlayPrefs::GetDiceRoleData().iTurnCounter != Stored().iTurnCounter)
        dice.StartRoutine(dice.PlayFakeDiceAnimation(action->iDiceValue));
    *turnData = {.type = TurnDataType::MOVE_PAWN,
                 .user = turnData->user,
                 .dice = action->iDiceValue,
                 .pawn = action->GetTokenId()};
    // A token id outside the seat's pawns moves nothing, and the rest of the turn is still tidied
    // up.
    if (turnData->pawn >= 0 && turnData->pawn < std::ssize(local->userPawn)) {
        Pawn& pawn = *local->userPawn[turnData->pawn];
        local->userAction->DeactivatePawns();
        // A pawn in the base takes one step whatever the dice shows; with a 6, a pawn already on
        // the path walks 6.
        pawn.pawnMovement->MovePawn(pawn.IsInBase() ? 1 : action->iDiceValue);
    }
    local->serverPlayerData->ChangeAutoMoveBtnVisibility(false);
}

bool InGameSocketWrapper::HasServerMovedForUser() const {
    const std::optional<UserActionData>& action = GamePlayPrefs::GetUserActionData();
    // The turn counter has to match as well, or an automatic move from an earlier turn would block
    // the present one.
    return action && action->iTurnCounter == Stored().iTurnCounter && action->bAutoStatus == 1;
}

void InGameSocketWrapper::EmitThrowDice() {
    if (!IsUserTurn()) return;
    // Lets one throw out between two board resets, and none once the server has played this turn.
    if (isEmitForThrowDice || HasServerMovedForUser())
        return Log::Error("Auto move : Wrong Emit for Throw Dice saved");
    isEmitForThrowDice = true;
    Json payload = TurnPayload();
    const User* local = InGame().SeatedUser(0);
    // The field is present only when the undo was used; its absence means a normal throw.
    if (local && local->serverPlayerData->isUndoUsed) payload["bUndoAction"] = 1;
    Root().socketHandler->CallEmit("throwDice", payload);
}

void InGameSocketWrapper::EmitUserAction(int tokenId) {
    if (!IsUserTurn()) return;
    if (isEmitForUserAction || HasServerMovedForUser())
        return Log::Error("Auto move : Wrong Emit saved for pawn Move id:{}", tokenId);
    // Set before the send, so that a second pick in the same turn ends in the log.
    isEmitForUserAction = true;
    Json payload = TurnPayload();
    // The server's token ids carry a letter: pawn 2 goes out as "L2".
    payload["iTokenId"] = fmt::format("L{}", tokenId);
    const User* local = InGame().SeatedUser(0);
    if (local && local->serverPlayerData->isUndoUsed) payload["bUndoAction"] = 1;
    Root().socketHandler->CallEmit("userAction", payload);
}

void InGameSocketWrapper::OnTimer(const std::string& /*text*/) {
    // The rings run from the table's deadline.
}

void InGameSocketWrapper::OnLeave(const std::string& text) {
    Log::Info("InGameSocketWrapper: OnLeave:{}", text);
    const std::optional<LeaveGameData> leaver = FromJson<LeaveGameData>(text);
    if (!leaver) return;
    const TableInit& table = Stored();
    const auto found = std::ranges::find(table.aPlayers, leaver->_userId, &TableInitPlayerData::_userId);
    // A user id that the stored table does not know is ignored.
    if (found == table.aPlayers.end()) return;
    if (User* seat = InGame().SeatedUser(table.ProcessTurnId(found->GetTurnId()))) seat->Leave();
}

void InGameSocketWrapper::OnChangeAutoStatus(const std::string& text) {
    const std::optional<AutoStatusChange> change = FromJson<AutoStatusChange>(text);
    // Text that does not parse counts as switched off and hides the button.
    if (User* local = InGame().SeatedUser(0))
        local->serverPlayerData->ChangeAutoMoveBtnVisibility(change && change->IsOn());
}

void InGameSocketWrapper::LeaveGame() { EmitLeaveGame(); }

void InGameSocketWrapper::EmitLeaveGame() {
    ++Profile().LML;
    PlayerDataHandler::SavePlayerProfile();
    // From here on messages of the table left behind no longer match the running id. The request
    // below therefore takes the id from the stored table.
    GamePlayPrefs::RunningGameTableId.Set("");
    Root().socketHandler->CallEmit("leave", {{"_tableId", Stored()._id}});
}

void InGameSocketWrapper::OnSocketConnected() {
    const LastGameData lastGame = Profile().lastGameData();
    const std::string runningId = GamePlayPrefs::RunningGameTableId.Get();
    // When the profile's last game is the one thought to be running, it ended while the connection
    // was down. A different id means that the match is still on, so the socket is assigned to the
    // table again.
    if (lastGame._tableId != runningId) {
        Log::Info("<color=green>Game is trying to reconnect</color>");
        Root().socketHandler->CallEmit("assignSocket", {{"_tableId", Stored()._id}});
        // Restarted, not added, so that repeated connection losses leave a single poll running.
        RestartRoutine(emitTableInitRoutine, EmitTableInit());
        return;
    }
    Log::Info("Game is finished already, please show the result");
    // Both ids can be empty, which matches above although there is no game to give notice of.
    if (runningId.empty()) return;
    InGame().inGameUIManager->TransitionToState(INGAME_STATE::LAST_GAME_NOTICE);
    GamePlayPrefs::RunningGameTableId.Set("");
    lastGameNoticePopupEvent(ParseNotificationStatus(lastGame.sSysFlag));
}

// Waits one period before the first request, which gives the table time to come by itself, and
// then asks every 15 seconds. OnTableInit ends it by clearing the flag when an accepted table
// arrives.
Routine InGameSocketWrapper::EmitTableInit() {
    isGameReconnected = true;
    co_await Seconds(kReconnectPollSeconds);
    while (isGameReconnected) {
        Root().socketHandler->CallEmit("tableInit", {{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
        co_await Seconds(kReconnectPollSeconds);
    }
}

void InGameSocketWrapper::ShowResultScreen() {
    // Sets the mark and tests its old value in one step, so repeated finished tables open the
    // result once.
    if (std::exchange(ResultShown, true)) return;
    ResultHandler& result = *InGame().resultHandler;
    // A copy of the table, so later messages that change the stored record do not alter the result
    // shown.
    result.responsePlayerData = std::make_shared<const TableInit>(Stored());
    result.EndGame();
    GamePlayPrefs::RunningGameTableId.Set("");
    if (turnData) KillPreviousProcess();
}

// Plays one turn in a fixed order, activation, dice, then pawn, however the messages arrive. It
// waits for the step's type to change, lets the dice come to rest, and moves the pawn only after
// that.
Routine InGameSocketWrapper::StartProcessingTurnData() {
    TurnHandler& turns = *InGame().turnHandler;
    // The frame keeps the step; the waits see it through a plain pointer, as a capture that owns something
    // does not survive a wait's temporaries.
    const std::shared_ptr<TurnData> kept = turnData;
    TurnData* step = kept.get();
    // Set before the first wait, so that it passes only on a roll or move reported for this turn.
    step->type = TurnDataType::ACTIVATE_USER;
    turns.UpdateTurnQueue({kept});
    turns.ActivateUser();

    co_await Until(
        [step] { return step->type == TurnDataType::ROLL_DICE || step->type == TurnDataType::MOVE_PAWN; });
    // The move may come with the roll, or before the dice has landed.
    std::optional<int> heldPawn;
    // Taken out of the step while the dice is processed, so that ProcessDice sees no pawn chosen
    // yet; it is put back when the dice is idle.
    if (step->type == TurnDataType::MOVE_PAWN) heldPawn = std::exchange(step->pawn, -1);
    turns.ProcessDice(*step);
    // Gives the dice a frame to leave its idle state; without it the next wait could pass before
    // the roll has begun.
    co_await EndOfFrame();
    User* seat = InGame().SeatedUser(step->user);
    // A missing seat ends the wait at once, as its dice could never report idle.
    co_await Until(
        [seat] { return !seat || seat->diceHandler->currDiceState == DiceHandler::DiceState::idle; });
    if (heldPawn) {
        step->pawn = *heldPawn;
    } else {
        co_await Until([step] { return step->type == TurnDataType::MOVE_PAWN; });
    }
    turns.ProcessPawn(*step);
}

}  // namespace Tarvelo
