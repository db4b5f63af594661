/*
 * Carries a pawn from activation to its move. ActivatePawn stores the roll and opens the pawn for
 * a pick. A tap comes through OnClickPawn, while AIPlay calls OnClick directly; both end in
 * Clicked, unless the debug panel is on. Clicked uses up the turn, stands the seat's pawns down
 * and only then starts the walk. The flag isPickable governs the ring and the button, whereas
 * activateSingle decides whether Clicked may move the pawn at all.
 */
#include "ludo/pawn/PawnAction.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/board/GameModeData.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnDebug.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/ludo/ProfileServerPlayer.h"

namespace Tarvelo {

REGISTER_COMPONENT(PawnAction);

namespace {

// Of the pointer over the focused pawn, by TokenColor.
constexpr std::array kHighlightColors{Color{0, 0, 1},
                                      Color{1, 0, 0},
                                      Color{0, 1, 0},
                                      Color{1, 0.92f, 0.016f},
                                      Color{0.9294118f, 0.5411765f, 0.1098039f},
                                      Color{0.682353f, 0.1568628f, 1}};

}  // namespace

void PawnAction::OnCreate() { GetButton().onClick.Add(this, &PawnAction::OnClickPawn); }

void PawnAction::Init() {
    const User& seat = *pawn->user;
    const bool isSmall = InGame().apiPlayerStats.numberOfUsers > InGameConstants::FOUR_PLAYERS;
    GetNode().SetSize(InGame().gameModeData->tileSize);

    Find("activeRing").SetSize(Vec2{1, 1} * (isSmall ? 50 : 70));
    Find("pic").SetSize(InGame().gameModeData->pathData.at(seat.id).playerSizeDelta.at(pawn->pawnId));
    Find<Image>("pic").SetSprite(seat.GetTokenSprite());
    // The colour is looked up with a bounds check, so a token colour beyond the six entries
    // throws.
    Find<Image>("Highlight/Image")
        .SetColor(kHighlightColors.at(static_cast<std::size_t>(seat.GetTokenColor())));
    ShowPawn(true);
}

void PawnAction::SetPickable(bool pickable) {
    isPickable = pickable;
    Find("activeRing").SetActive(pickable);
    RefreshButton();
}

// Has to run again whenever pawnDebug or switchAllowed changes, since the button does not follow
// them by itself.
void PawnAction::RefreshButton() const {
    const bool isPersons = pawn->user->IsPlayer() || InGame().pawnDebug;
    GetButton().SetInteractable(isPickable && isPersons && InGame().tvBtnHandler->switchAllowed);
}

// Every activated pawn joins aiPawns, whoever plays the seat; AIPlay chooses from that list and
// empties it.
void PawnAction::ActivatePawn(int roll) {
    User& seat = *pawn->user;
    diceValue = roll;
    SetPickable(!seat.IsServer());
    seat.btnUndo->SetInteractable(true);
    pawn->pawnPositioner->UpdatePositionOnActivation();
    GetNode().SetScale(1);
    seat.aiPawns.push_back(pawn);
}

// The flag is read first because DeactivatePawn clears it, and PawnTurnComplete still depends on
// the old value.
void PawnAction::Deactivate() {
    // A remote player's pawn is never pickable, but it too may move only once for a roll.
    const bool wasPickable = isPickable;
    if (wasPickable || pawn->activateSingle) DeactivatePawn();
    if (wasPickable) pawn->user->userAction->PawnTurnComplete();
}

// The position is updated last, so that the scale reset cannot undo what the update sets.
void PawnAction::DeactivatePawn() {
    AbortAllProcesses();
    pawn->UpdatePosition();
}

void PawnAction::AbortAllProcesses() {
    SetPickable(false);
    GetNode().SetScale(1);
    pawn->activateSingle = false;
}

void PawnAction::OnClickPawn() {
    if (!isPickable) return;
    InGame().tvBtnHandler->CloseTutorial(TUT_INGAME_SCREENS::TokenPick);
    OnClick();
}

void PawnAction::OnClick() {
    InGame().pawnDebug ? InGame().PawnDebugger().OpenPawnDebugger(*pawn) : Clicked();
}

// The pawn's own seat gets the counts, the undo button and the last pick, while the dice and the
// focus belong to the current user.
void PawnAction::Clicked() {
    InGameController& match = InGame();
    User& seat = *pawn->user;
    User& roller = *match.turnHandler->CurrentUser();
    if (!pawn->activateSingle) return Log::Warning("Pawn {} of seat {} may not move", pawn->pawnId, seat.id);

    if (seat.IsPlayer() || match.IsServerGame()) match.tvBtnHandler->RestFocusOn(roller);
    match.doublingHandler->HideAllCountDisplay();
    GetNode().SetAsLastSibling();
    match.turnHandler->TurnUsed();
    // Before the others give their counts back, or the turn would end here.
    seat.userAction->IncrementPawnTurnCount();
    seat.btnUndo->SetInteractable(false);
    seat.userAction->DeactivatePawns();
    roller.diceHandler->ActivateDice(false);
    // Standing down does not reset diceValue, so the roll is still there. A pawn in base takes a
    // single step to index 0, whatever was rolled.
    pawn->pawnMovement->MovePawn(pawn->IsInBase() ? 1 : diceValue);

    if (match.IsServerGame()) {
        // The server is told which pawn was picked, not how far it goes.
        match.requestHandler->EmitUserAction(pawn->pawnId);
        seat.serverPlayerData->DeactivateUndoTimer();
    }
    seat.lastSelectedPawn = pawn->pawnId;
}

}  // namespace Tarvelo
