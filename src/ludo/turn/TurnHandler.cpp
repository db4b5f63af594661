/*
 * Moves the match from turn to turn. ActivateUser announces the seat on turn and starts it, and
 * TurnComplete closes the turn. Offline TurnComplete works out the next seat and calls
 * ActivateUser itself; online ActivateUser takes the next step from turnDataQueue, or waits for
 * one in WaitForTurnData. ProcessDice and ProcessPawn write later news into the step that a seat's
 * dice already holds, then prompt that dice to act on it.
 */
#include "ludo/turn/TurnHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "ludo/match/InGameRecorder.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/CellRules.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/DiceHandler.h"
#include "net/socket/SocketHandler.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "shell/Shell.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(TurnHandler);

using InGameConstants::MAX_DICE_VALUE;

namespace {

constexpr int kFramesUntilNotice = 200;
constexpr int kFramesUntilRetry = 700;

}  // namespace

User* TurnHandler::CurrentUser() const {
    if (InGame().IsServerGame()) return InGame().SeatedUser(turn);
    const std::vector<User*>& seated = InGame().activeUsers;
    return turn >= 0 && turn < std::ssize(seated) ? seated[turn] : nullptr;
}

void TurnHandler::ActivateUser() {
    if (isStopped) return;
    InGame().isGameActive = true;
    if (InGame().IsServerGame()) {
        // The waiting routine calls this method again once a step has arrived.
        if (turnDataQueue.empty()) return RestartRoutine(waiting, WaitForTurnData());
        if (waiting.IsRunning()) InGame().popupsManager->ShowWaiting(false);
        waiting.Stop();
        currTurnData = turnDataQueue.front();
        turnDataQueue.pop_front();
        turn = currTurnData->user;
    }
    // Listeners ask CurrentUser, so the turn has to be set by now. They run before the seat
    // starts, which lets the other seats put their dice away first.
    turnChange(turn);
    if (User* user = CurrentUser()) user->ActivateUser(currTurnData);
}

void TurnHandler::TurnComplete() {
    if (isStopped) return;
    if (User* user = CurrentUser()) user->teleport->ShowTeleport(false);
    // Online the server names the next seat.
    const bool isOffline = !InGame().IsServerGame();
    // With four players, seat 3 is followed by (3 + 1) % 4 = 0. A bonus without a used turn still
    // passes the turn on.
    if (isOffline && !(bonusTurn && turnUsed)) turn = (turn + 1) % InGame().apiPlayerStats.numberOfUsers;
    InGame().recorder->RecordGameBoardState(turn, bonusTurn);
    // Only after the recorder has taken the bonus flag, and before the next turn starts, which
    // would otherwise inherit both flags.
    ResetBonus();
    if (isOffline) ActivateUser();
}

void TurnHandler::BonusTurnCheck(int diceValue) {
    bonusTurn = diceValue == kGrantedBonus || diceValue == MAX_DICE_VALUE;
}

void TurnHandler::Stop() {
    // Set before the seats abort, so that a call to ActivateUser or TurnComplete on the way starts
    // nothing.
    isStopped = true;
    for (User* user : InGame().activeUsers) user->AbortAllProcesses();
}

void TurnHandler::Reset() {
    // Has to be asked before the routines are stopped, or the notice would stay on screen.
    if (waiting.IsRunning()) InGame().popupsManager->ShowWaiting(false);
    StopAllRoutines();
    lastDiceValue = InGameConstants::DEFAULT_DICE_VALUE;
    turn = 0;
    ResetBonus();
    turnDataQueue.clear();
    currTurnData = nullptr;
    isStopped = false;
}

bool TurnHandler::IsSound(const TurnData& step) const {
    // -1 stands for a value that the server has yet to give; 0 is no roll.
    const bool hasDice = step.dice == -1 || (step.dice >= 1 && step.dice <= MAX_DICE_VALUE);
    // With four pawns a step may name 0 to 3, or -1 for none yet.
    const bool isSound = InGame().SeatedUser(step.user) && hasDice && step.pawn >= -1 &&
                         step.pawn < InGame().apiPlayerStats.numberOfPawns;
    if (!isSound) Log::Warning("A turn step is out of range: {}", ToJson(step));
    return isSound;
}

void TurnHandler::UpdateTurnQueue(const std::vector<std::shared_ptr<TurnData>>& steps) {
    for (const auto& step : steps) {
        if (IsSound(*step)) turnDataQueue.push_back(step);
    }
}

// The seat that holds a step which the server's news can go into, if the board is showing.
User* TurnHandler::SeatAwaiting(const TurnData& step) {
    InGame().isGameActive = true;
    if (InGame().inGameUIManager->currState != INGAME_STATE::PLAY || !IsSound(step)) return nullptr;
    User* user = InGame().SeatedUser(step.user);
    // Without a step of its own the seat's dice has no record to write into, so the news is
    // dropped.
    return user->diceHandler->turnData ? user : nullptr;
}

void TurnHandler::ProcessDice(const TurnData& step) {
    if (User* user = SeatAwaiting(step)) {
        // ActivateDice reads the value from this record, so it is written first.
        user->diceHandler->turnData->dice = step.dice;
        user->diceHandler->ActivateDice(true);
    }
}

void TurnHandler::ProcessPawn(const TurnData& step) {
    if (User* user = SeatAwaiting(step); user && step.pawn != -1) {
        user->diceHandler->turnData->pawn = step.pawn;
        user->diceHandler->CheckServerMove();
    }
}

Routine TurnHandler::WaitForTurnData() {
    InGamePopupsManager& popups = *InGame().popupsManager;
    for (int frame = 0; turnDataQueue.empty(); ++frame) {
        if (frame == kFramesUntilNotice) popups.ShowWaiting(true);
        // A lost connection goes straight to the retry popup, without waiting for the frame count.
        // The routine then ends, and the turn does not start from here.
        if (frame == kFramesUntilRetry || !Root().socketHandler->IsSocketConnected(false)) {
            popups.ShowWaiting(false);
            popups.ShowLoading({this, &TurnHandler::RetryOnConnectionError}, true);
            popups.ShowLoadingRetry();
            co_return;
        }
        co_await NextFrame();
    }
    ActivateUser();
}

void TurnHandler::RetryOnConnectionError() { InGame().requestHandler->GameInit(std::nullopt); }

// The turn timer stands still while the application is in the background.
void TurnHandler::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !InGame().isGameActive || !InGame().IsServerGame()) return;
    if (const auto deadline = ParseDate(GamePlayPrefs::GetTableInit().timestamp)) {
        const DateTime now = TimeManagement::Instance().GetCurrentTime(TimeStandards::IST);
        // Worked out anew from the deadline: 30 seconds past the minute, seen at 10 past, leaves
        // 20. A deadline gone by gives a negative number.
        currTimer = static_cast<float>(TotalSeconds(deadline->asWritten - now));
    }
}

}  // namespace Tarvelo
