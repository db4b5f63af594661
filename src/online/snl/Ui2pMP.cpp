/*
 * Sets up the two cards and the die, then moves turn, focus and input between them. OnCreate wires
 * the cards once; each OnEnable gives them their players before it draws them. After that the turn
 * in the table record decides where the die lies and whether it can be pressed, while isDiceOn
 * holds input and focus back as long as the buttons are disabled.
 */
#include "online/snl/Ui2pMP.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/ServerPlayerProfileSNL.h"
#include "shell/Shell.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(Ui2pMP);

namespace {

const TableInit& Table() { return GamePlayPrefs::GetTableInit(); }

}  // namespace

void Ui2pMP::OnCreate() {
    btnDice = &Find<Button>("BtnDice");
    btnHelp = &Find<Button>("Bar/BtnHelp");
    btnImgHolder = &Find<Button>("ProfileYou/ImgDiceHolder");
    spYou = &Find<ServerPlayerProfileSNL>("ProfileYou");
    spOther = &Find<ServerPlayerProfileSNL>("ProfileCom");
    // The cards look up nodes under profileRoot in LoadReferences, so it is set before that call.
    spYou->profileRoot = &Find("Bar/You");
    spOther->profileRoot = &Find("Bar/Other");
    spYou->LoadReferences();
    spOther->LoadReferences();
    compDicePos = Find("BtnDiceComp").WorldPosition();
    // Taken before any turn moves the die, since ChangeDicePos later puts it back to this place.
    playerDicePos = btnDice->GetNode().WorldPosition();
    btnDice->onClick.Add(this, &Ui2pMP::OnClickDice);
    btnHelp->onClick.Add(this, &Ui2pMP::OnClickHelp);
}

void Ui2pMP::OnEnable() {
    GetInParents<InGameUi>().board().Dice().SetDice(
        {{btnDice, &Find<Image>("BtnDice/ImgDice"), &Find<Image>("BtnDice/ImgDice/diceDots"),
          &Find("ImgArrow"), &Find("ArrowPosIdle")}});
    SetUiData();
    spYou->SetUI();
    spOther->SetUI();
    isDiceOn = true;
}

void Ui2pMP::OnDisable() { StopAllRoutines(); }

// The opponent is the seat whose user id is not the local profile's. If no such seat exists, that
// card keeps the player it had.
void Ui2pMP::SetUiData() {
    if (const TableInitPlayerData* user = Table().GetUser()) spYou->SetPlayer(*user);
    for (const TableInitPlayerData& seat : Table().aPlayers) {
        if (seat._userId != Profile()._id) spOther->SetPlayer(seat);
    }
    spYou->SetActive(true);
    spOther->SetActive(true);
}

void Ui2pMP::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // The ring stood still in the background; the deadline did not.
    GetInParents<InGameUi>().inGameController().currTimer = TurnSecondsLeft();
}

// False as well when the local player has no seat at the table.
bool Ui2pMP::IsLocalTurn() const {
    const TableInitPlayerData* user = Table().GetUser();
    return user && user->GetTurnId() == Table().GetCurrTurnId();
}

// One ring runs at a time, because both would write the same currTimer. The dots of both cards are
// refreshed, as the turn that just ended may have added a miss to either.
void Ui2pMP::ActivateUser(bool isUserTurn) {
    if (isUserTurn) {
        spYou->StartTimer();
        spOther->StopTimer();
    } else {
        spOther->StartTimer();
        spYou->StopTimer();
    }
    spYou->SetAutoMoveUI();
    spOther->SetAutoMoveUI();
}

void Ui2pMP::ChangeDicePos() {
    if (!SNLConstants::IsServerGame() || !Table().GetUser()) return;
    const bool isLocalTurn = IsLocalTurn();
    btnDice->GetNode().SetWorldPosition(isLocalTurn ? playerDicePos : compDicePos);
    // While isDiceOn is false the die still moves to its new place but cannot be pressed, and the
    // focus is left alone; EnableButtons makes up for both.
    btnDice->SetInteractable(isLocalTurn && isDiceOn);
    if (!isDiceOn) return;
    // A turn that starts under a popup leaves the focus on the popup, which hands it back as it closes.
    if (!GetNode().IsWithin(Service<Selection>().TopScreen())) return btnImgHolder->SetEnabled(!isLocalTurn);
    SelectDieOrHolder(isLocalTurn);
}

// The die lies over the holder on the local player's turn, when only the die may take the focus.
void Ui2pMP::SelectDieOrHolder(bool isLocalTurn) {
    btnImgHolder->SetEnabled(!isLocalTurn);
    isLocalTurn ? btnDice->Select() : btnImgHolder->Select();
}

void Ui2pMP::SetSelection() {
    const bool isLocalTurn = Table().GetUser() && IsLocalTurn();
    // DisableButtons may have switched the die off. On the opponent's turn it is left as it is.
    if (isLocalTurn) btnDice->SetInteractable(true);
    SelectDieOrHolder(isLocalTurn);
}

void Ui2pMP::SelectOwnProfile() { Find<Button>("ProfileYou/ImgPic").Select(); }

void Ui2pMP::DisableButtons() {
    btnDice->SetInteractable(false);
    btnHelp->SetInteractable(false);
    isDiceOn = false;
    spYou->DisableButtons();
    spOther->DisableButtons();
}

void Ui2pMP::EnableButtons() {
    isDiceOn = true;
    SetSelection();
    btnHelp->SetInteractable(true);
    spYou->EnableButtons();
    spOther->EnableButtons();
}

void Ui2pMP::OnClickHelp() {
    PlayClick();
    GetInParents<InGameUi>().TransitionState(InGameState::MultiplayerHelp, false);
}

// The same roll that the ring makes when the local player's time runs out.
void Ui2pMP::OnClickDice() { GetInParents<InGameUi>().board().Dice().RollDice(); }

}  // namespace Tarvelo::SNL
