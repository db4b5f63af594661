/*
 * Takes a seat from the dice value to the end of its turn. DiceRolled hands the roll to the seat
 * whose pawns move; that seat sets both counters, announces the value to its pawns, then offers
 * the movable ones to a person or lets the computer choose. Finished moves and captures count down
 * and meet in TurnStatusCheck.
 */
#include "ludo/turn/UserAction.h"

#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/CellRules.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/turn/AIPlay.h"
#include "ludo/turn/AutoMoveHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(UserAction);

void UserAction::DiceRolled(int diceValue) {
    InGame().turnHandler->BonusTurnCheck(diceValue);
    Seat().RollsFor().userAction->CheckPawnsForMove(diceValue);
}

void UserAction::CheckPawnsForMove(int diceValue) {
    User& seat = Seat();
    seat.aiPawns.clear();
    // Set before the event, during which pawns may already give counts back. A computer's seat
    // with 4 pawns starts at 5: if none can move, the pawns bring it to 1 and AITurnCheck takes
    // the last.
    InGame().pawnTurnCount = InGame().apiPlayerStats.numberOfPawns + (seat.IsAI() ? 1 : 0);
    InGame().turnKillCount = 0;
    diceRollEvent(diceValue);
    InGame().pawnDepthHandler->UpdatedSiblingsIndex();
    SelectPawnForController();
    seat.autoMoveHandler->CheckAutoMove();
    AITurnCheck();
}

void UserAction::SelectPawnForController() {
    const User& seat = Seat();
    const std::vector<Pawn*>& movable = seat.aiPawns;
    if (!seat.IsPlayer() || movable.empty()) return;

    // Prefers a pawn in the base, then the one selected last, then the first movable one.
    auto first = std::ranges::find_if(movable, &Pawn::IsInBase);
    if (first == movable.end()) first = std::ranges::find(movable, seat.lastSelectedPawn, &Pawn::pawnId);
    InGame().tvBtnHandler->OfferPawns(seat, first == movable.end() ? *movable.front() : **first);
    // The hint goes to the seat on turn, which is the partner when that one rolled for this seat.
    InGame().turnHandler->CurrentUser()->panel->ShowHint(SeatPanel::Hint::Pick);
}

void UserAction::AITurnCheck() {
    if (!Seat().IsAI()) return;
    if (!Seat().aiPawns.empty()) Seat().aiPlay->AIMove();
    PawnTurnComplete();
}

void UserAction::PawnTurnComplete() {
    --InGame().pawnTurnCount;
    TurnStatusCheck();
}

void UserAction::KillComplete() {
    --InGame().turnKillCount;
    TurnStatusCheck();
}

void UserAction::TurnStatusCheck() {
    if (InGame().pawnTurnCount == 0 && InGame().turnKillCount == 0) InGame().turnHandler->TurnComplete();
}

void UserAction::WinCheck() {
    User& seat = Seat();
    // With 4 pawns, the first three to get home earn a bonus and give their count back; the fourth
    // ends the seat's play and leaves the rest to ResultCheck.
    if (ResultHandler::TokenInHome(seat) < std::ssize(seat.userPawn)) {
        InGame().turnHandler->BonusTurnCheck(TurnHandler::kGrantedBonus);
        PawnTurnComplete();
    } else {
        seat.state = UserState::WON;
        InGame().resultHandler->ResultCheck(seat);
    }
}

}  // namespace Tarvelo
