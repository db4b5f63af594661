/*
 * Runs a seat's dice from activation to the pawns' answer. ActivateDice arms the button for a
 * person, or leads to OnClickDice by itself for the others; the click starts PlayAnimation, which
 * settles the value, tumbles the dice and hands the result to the seat's userAction. Offline the
 * value comes from RollDice and the six counters, online from turnData, a record that TurnHandler
 * also writes into. OnTurnChange puts the dice away when another seat is on turn, so Init has to
 * follow the creation of the panel and Reset has to unhook the event.
 */
#include "ludo/turn/DiceHandler.h"

#include "engine/base/Random.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameResourceManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/pawn/PawnDebug.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(DiceHandler);

using InGameConstants::MAX_DICE_VALUE;

namespace {

constexpr float diceRollWait = 0.5f;
constexpr float kFrameSeconds = 0.05f;
constexpr float kFaceSeconds = 0.2f;
constexpr float kHideDelay = 0.2f;

bool IsDiceValue(int value) { return value >= 1 && value <= MAX_DICE_VALUE; }

}  // namespace

void DiceHandler::Init() {
    SeatPanel& panel = *Seat().panel;
    diceArrowGO = &panel.Arrow();
    // Reset leaves the button listeners in place, so they are cleared here; a second Init would
    // otherwise make one click count twice.
    for (Button* button : {&panel.Dice(), Seat().btnUndo}) button->onClick.RemoveAll(this);
    panel.Dice().onClick.Add(this, &DiceHandler::OnClickDice);
    Seat().btnUndo->onClick.Add(this, &DiceHandler::OnClickUndo);
    InGame().turnHandler->turnChange.Add(this, &DiceHandler::OnTurnChange);
    sixes.DrawLimit(Service<Random>());
    RefreshButton();
}

void DiceHandler::Reset() {
    AbortAllProcesses();
    sixes = {};
    turnData = nullptr;
    InGame().turnHandler->turnChange.RemoveAll(this);
}

void DiceHandler::AbortAllProcesses() {
    StopAllRoutines();
    currDiceState = DiceState::idle;
    ActivateDice(false);
}

void DiceHandler::ActivateDice(bool isActive) {
    User& seat = Seat();
    // A computer's pause that is still running would otherwise roll after the dice has been
    // switched off.
    delayActivateDiceRoutine.Stop();
    awaitsRoll = isActive && seat.IsPlayer();
    RefreshButton();
    if (seat.panel) seat.panel->ShowHint(awaitsRoll ? SeatPanel::Hint::Roll : SeatPanel::Hint::None);
    if (!isActive) return;

    // The turn engine holds one last value for all seats, so the dice opens on the face that was
    // rolled last, whoever rolled it.
    ShowFace(InGame().turnHandler->lastDiceValue);
    seat.panel->Dice().SetActive(true);
    if (seat.IsPlayer()) {
        if (!turnData || turnData->user == 0) InGame().tvBtnHandler->Focus(seat.panel->Dice());
    } else if (!InGame().IsServerGame()) {
        // While the step still has -1 for its dice, a remote seat only shows the dice.
        // TurnHandler::ProcessDice later writes the value into the same record and activates
        // again, and that second call rolls.
        delayActivateDiceRoutine = StartRoutine(RollAfterPause());
    } else if (turnData && turnData->dice != -1) {
        OnClickDice();
    }
}

void DiceHandler::RefreshButton() {
    SeatPanel* panel = Seat().panel;
    if (!panel) return;
    const bool isUsable = awaitsRoll && InGame().tvBtnHandler->switchAllowed;
    panel->Dice().SetInteractable(isUsable);
    panel->Arrow().SetActive(isUsable);
}

Routine DiceHandler::RollAfterPause() {
    co_await Seconds(diceRollWait);
    OnClickDice();
}

void DiceHandler::OnClickDice() {
    // This return comes before the dice is switched off, so a person who clicks while the value is
    // still -1 can click again later.
    if (turnData && !IsDiceValue(turnData->dice))
        return Log::Warning("The server has given no dice value to roll, but {}", turnData->dice);
    ActivateDice(false);
    currDiceState = DiceState::playing;
    if (InGame().IsServerGame()) Seat().serverPlayerData->EmitThrowDiceValue();
    if (Seat().IsPlayer()) InGame().tvBtnHandler->RestFocusOn(Seat());
    RestartRoutine(playAnimationRoutine, PlayAnimation());
}

Routine DiceHandler::PlayAnimation() {
    // Drawn once, before the tumble: RollDice moves the six counters on, so a second call would
    // count as another roll.
    const int value = turnData ? turnData->dice : RollDice();
    InGame().tvBtnHandler->CloseTutorial(TUT_INGAME_SCREENS::DiceRoll);
    Sounds().PlaySFX(Sound::DICE_ROLL);
    co_await Tumble(value);
    co_await Seconds(kFaceSeconds);
    OnAnimationEnd(value);
}

// Ends without OnAnimationEnd, so no pawn answers and currDiceState stays as it is. A value out of
// range shows nothing.
Routine DiceHandler::PlayFakeDiceAnimation(int diceValue) {
    if (IsDiceValue(diceValue)) co_await Tumble(diceValue);
}

Routine DiceHandler::Tumble(int diceValue) {
    InGame().turnHandler->lastDiceValue = diceValue;
    for (const DiceSprite& frame : InGame().resourceManager->spriteDiceAnim) {
        Seat().panel->ShowDice(frame);
        co_await Seconds(kFrameSeconds);
    }
    ShowFace(diceValue);
    Seat().panel->ShowLastRoll(InGame().resourceManager->spriteDiceValues.at(diceValue - 1));
}

void DiceHandler::ShowFace(int diceValue) const {
    // Face v lies at index v - 1, so a 6 reads index 5; a value of 0 would make at() throw.
    Seat().panel->ShowDice(InGame().resourceManager->spriteDiceValues.at(diceValue - 1));
}

void DiceHandler::OnAnimationEnd(int diceValue) {
    InGame().turnHandler->lastDiceValue = diceValue;
    // The pawns answer while the state is still playing; idle comes only after that, and online
    // the undo timer last.
    Seat().userAction->DiceRolled(diceValue);
    currDiceState = DiceState::idle;
    if (InGame().IsServerGame()) Seat().serverPlayerData->ActivateUndoTimer();
}

int DiceHandler::RollDice() {
    Random& random = Service<Random>();
    sixes.Begin();
    // Begin has to come first, because both Filter and Settle compare the count that it raises.
    const int drawn = Randomizer::GetRandomNumber(Seat().RollsFor().diceHandler->ValidDice(), random);
    const int value = sixes.Settle(drawn, random);
    // The debug value replaces the result after Settle, so the counters remember the settled value
    // and not the one shown.
    return InGame().enablePawnDebug ? InGame().PawnDebugger().GetDiceCheat(value) : value;
}

std::vector<int> DiceHandler::ValidDice() { return sixes.Filter(BlockedValues(), Seat().IsAI()); }

// Off the safe cells, no pawn is to land on one of its own seat or on another seat's stack.
DiceSet DiceHandler::BlockedValues() const {
    const auto isBlocked = [this](int cellId) {
        // A cell id of -1 blocks nothing.
        if (cellId == -1 || InGame().IsSafeCell(cellId)) return false;
        return std::ranges::any_of(InGame().activeUsers, [&](const User* user) {
            // One pawn of this seat is enough to block a cell, while another seat needs two there,
            // so a lone opponent can still be landed on.
            return InGame().doublingHandler->GetMultiple(user->id, cellId) >= (user == &Seat() ? 1 : 2);
        });
    };
    DiceSet blocked;
    for (const Pawn* pawn : Seat().userPawn) {
        for (int value = 1; value <= MAX_DICE_VALUE && !pawn->IsInBase(); ++value) {
            // One pawn is enough to rule a value out for the whole seat: with a pawn of its own
            // three steps ahead of another, 3 is blocked even if a third pawn could use it.
            if (isBlocked(pawn->GetNextCellId(value))) blocked.set(value);
        }
    }
    return blocked;
}

void DiceHandler::OnClickUndo() {
    Seat().btnUndo->SetInteractable(false);
    InGame().turnHandler->TurnUsed();
    // TurnComplete keeps the turn on this seat only if both flags are set, so the undo marks the
    // turn as used and grants a bonus before the pawns are deactivated.
    InGame().turnHandler->BonusTurnCheck(TurnHandler::kGrantedBonus);
    Seat().userAction->DeactivatePawns();
}

void DiceHandler::CheckServerMove() {
    const std::vector<Pawn*>& pawns = Seat().userPawn;
    // A pawn of -1 means that the server has not named one yet, and nothing is played.
    if (Seat().IsServer() && turnData && turnData->pawn >= 0 && turnData->pawn < std::ssize(pawns))
        pawns[turnData->pawn]->pawnAction->Clicked();
}

void DiceHandler::OnTurnChange(int /*turn*/) {
    // The turn engine sets its turn before it raises the event, so CurrentUser is already the new
    // seat here.
    if (InGame().turnHandler->CurrentUser() == &Seat()) return;
    ActivateDice(false);
    if (InGame().IsServerGame()) {
        // The server may end a turn while the focus is still on the dice or on a pawn.
        const Selectable* focus = Service<Selection>().Current();
        if (Seat().IsPlayer() && (!focus || !focus->IsUsable())) InGame().tvBtnHandler->RestFocusOn(Seat());
        RestartRoutine(delayDisableDiceRoutine, HideUnlessOnTurn());
    } else {
        Seat().panel->Dice().SetActive(false);
    }
}

Routine DiceHandler::HideUnlessOnTurn() {
    co_await Seconds(kHideDelay);
    // The turn may have come back to this seat during the delay, and then its dice has to stay.
    if (InGame().turnHandler->CurrentUser() != &Seat()) Seat().panel->Dice().SetActive(false);
}

}  // namespace Tarvelo
