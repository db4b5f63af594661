/*
 * Switches debug mode for the whole match and moves pawns on request. While it is on, a pick in
 * PawnAction lands in OpenPawnDebugger, which remembers the pawn until Move or Spawn uses it up.
 * Moves go through PawnMovement, so they walk and land like ordinary ones.
 */
#include "ludo/pawn/PawnDebug.h"

#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/TurnHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(PawnDebug);

namespace {

void Advance(Pawn& pawn, int cells) {
    // The same range that MovePawn checks, but refused without a warning: with home at index 56, a
    // pawn on 50 may go 1 to 6 cells.
    if (!pawn.IsActive() || cells < 1 || cells > pawn.user->HomeIndex() - pawn.currCell) return;
    pawn.pawnMovement->MovePawn(cells);
    pawn.GetNode().SetAsLastSibling();
}

}  // namespace

void PawnDebug::OnCreate() {
    Find<Button>("BtnPawnDebug").onClick.Add(this, &PawnDebug::OnClickPawnDebug);
    Find<Button>("Root/BtnMove").onClick.Add(this, &PawnDebug::OnClickMove);
    Find<Button>("Root/BtnSpawn").onClick.Add(this, &PawnDebug::OnClickSpawn);
    Find<Button>("Root/BtnAllOut").onClick.Add(this, &PawnDebug::OnClickAllOut);
    Find<Button>("Root/BtnClose").onClick.Add(this, &PawnDebug::OnClickClose);
}

int PawnDebug::GetDiceCheat(int diceValue) const {
    // Reads one character, so "35" counts as 3; an empty field or a letter becomes 0, which keeps
    // the real roll.
    const int wanted = ParseNumber<int>(Find<InputField>("DiceInput").GetText().substr(0, 1)).value_or(0);
    return wanted >= 1 && wanted <= InGameConstants::MAX_DICE_VALUE ? wanted : diceValue;
}

void PawnDebug::OpenPawnDebugger(Pawn& chosen) {
    pawn = &chosen;
    Find("Root").SetActive(true);
}

void PawnDebug::OnClickPawnDebug() {
    InGameController& match = InGame();
    // Flipped before the pawns are touched, because RefreshButton reads it to decide whether other
    // seats' pawns can be clicked.
    match.pawnDebug = !match.pawnDebug;
    Find<Text>("BtnPawnDebug/Text").SetText(match.pawnDebug ? "ON" : "OFF");
    if (match.pawnDebug) {
        match.turnHandler->BonusTurnCheck(TurnHandler::kGrantedBonus);
        for (const User* user : match.activeUsers) user->diceHandler->AbortAllProcesses();
        for (const Pawn* each : match.activePawns) each->pawnAction->ActivatePawn(0);
    } else {
        // DeactivatePawn rather than Deactivate, so no seat reports a finished pawn turn; the
        // counts are zeroed here instead.
        for (const Pawn* each : match.activePawns) each->pawnAction->DeactivatePawn();
        match.pawnTurnCount = match.turnKillCount = 0;
        match.turnHandler->TurnComplete();
    }
}

void PawnDebug::OnClickMove() {
    const std::optional<int> cells = ParseNumber<int>(Find<InputField>("Root/CellsInput").GetText());
    // Each pick is good for one move, even a refused one; text that is no number keeps the pawn
    // chosen.
    if (pawn && cells) Advance(*std::exchange(pawn, nullptr), *cells);
}

void PawnDebug::OnClickSpawn() {
    if (pawn) std::exchange(pawn, nullptr)->pawnMovement->Die();
}

void PawnDebug::OnClickAllOut() {
    for (Pawn* each : InGame().activePawns) Advance(*each, 1);
}

}  // namespace Tarvelo
