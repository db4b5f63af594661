#include "ludo/match/IngameTvButtonHandler.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/ProfileServerPlayer.h"

namespace Tarvelo {

REGISTER_COMPONENT(IngameTvButtonHandler);

namespace {

Direction DirectionOf(Vec2 way) {
    if (std::abs(way.x) >= std::abs(way.y)) return way.x > 0 ? Direction::Right : Direction::Left;
    return way.y > 0 ? Direction::Up : Direction::Down;
}

// By the centres alone, because the pawns of a stack overlap. With the nearest of each quarter linked, the
// keys reach every pawn from every other.
Selectable* NearestPawn(const Pawn& from, Direction direction, const std::vector<Pawn*>& pawns) {
    Selectable* nearest = nullptr;
    float least = INFINITY;
    for (const Pawn* to : pawns) {
        const Vec2 way = to->GetNode().Position() - from.GetNode().Position();
        if (to == &from || DirectionOf(way) != direction || way.Length() >= least) continue;
        least = way.Length();
        nearest = &to->pawnAction->GetButton();
    }
    return nearest;
}

}  // namespace

void IngameTvButtonHandler::SwitchInteractable(bool value) {
    switchAllowed = value;
    for (const Pawn* pawn : InGame().activePawns) pawn->pawnAction->RefreshButton();
    for (const User* user : InGame().activeUsers) SwitchPanel(*user);
    for (Button* button : HudButtons()) button->SetInteractable(value);
    if (value) FocusTurn();
}

void IngameTvButtonHandler::FocusTurn() {
    if (const User* onTurn = InGame().turnHandler->CurrentUser()) FocusSeat(SeatAtRemote(*onTurn));
}

void IngameTvButtonHandler::SwitchPanel(const User& user) const {
    user.diceHandler->RefreshButton();
    if (!InGame().IsServerGame()) return;
    for (const char* name : {"btnGift", "btnChat", "Undo", "imgPic", "btnHelp"}) {
        if (Node* button = user.panel->GetNode().TryFind(name))
            button->Get<Button>().SetInteractable(switchAllowed);
    }
}

// Where the remote is passed round, it goes with the turn.
const User& IngameTvButtonHandler::SeatAtRemote(const User& onTurn) const {
    const bool isPassedRound = !InGame().IsServerGame() && InGame().GetGameMode() != GameMode::computer;
    return isPassedRound ? onTurn : *InGame().activeUsers.front();
}

// The dice cannot roll during the undo countdown, whose few seconds belong to Undo.
void IngameTvButtonHandler::FocusSeat(const User& user) {
    if (user.panel->Dice().IsUsable()) return Focus(user.panel->Dice());
    if (Button* undo = user.serverPlayerData ? user.serverPlayerData->UndoOnOffer() : nullptr)
        return Focus(*undo);
    RestFocusOn(user);
}

void IngameTvButtonHandler::Focus(Button& control) {
    if (!switchAllowed || InGame().inGameUIManager->currState != INGAME_STATE::PLAY) return;
    control.SetEnabled(true);
    // An online match plays on under a popup of the menus, such as a notice: a turn that comes meanwhile
    // leaves the focus on the popup, which hands it back as it closes. The match's own popups close first.
    if (Service<Selection>().TopScreen().IsWithin(GetNode())) control.Select();
    for (Button* button : HudButtons()) button->SetLink(Direction::Down, &control);
}

void IngameTvButtonHandler::RestFocusOn(const User& user) { Focus(SeatAtRemote(user).panel->DiceImage()); }

void IngameTvButtonHandler::OfferPawns(const User& user, Pawn& first) {
    Button& firstButton = first.pawnAction->GetButton();
    Button& image = SeatAtRemote(*InGame().turnHandler->CurrentUser()).panel->DiceImage();
    for (const Direction direction : kDirections) {
        for (const Pawn* pawn : user.aiPawns)
            pawn->pawnAction->GetButton().SetLink(direction, NearestPawn(*pawn, direction, user.aiPawns));
        // After a popup the focus is on the image, from which any key leads back to the pawns.
        image.SetLink(direction, &firstButton);
    }
    image.onClick.RemoveAll(this);
    image.onClick.Add(this, [this, &firstButton] {
        if (firstButton.IsUsable()) Focus(firstButton);
    });
    Focus(firstButton);
}

void IngameTvButtonHandler::OnlineDiceSelection() {
    if (const User* local = InGame().SeatedUser(0)) FocusSeat(*local);
}

void IngameTvButtonHandler::PostBuddyRequestSelection() {
    if (InGame().IsServerGame()) OnlineDiceSelection();
}

void IngameTvButtonHandler::CloseTutorial(TUT_INGAME_SCREENS screen) {
    if (!IsTutorialShown(screen)) InGame().inGameUIManager->Tutorial().OnClickBtnClose();
}

std::vector<Button*> IngameTvButtonHandler::HudButtons() const {
    return {&Find<Button>("BackButton/BtnBack"), &Find<Button>("BtnRemovePlayers"),
            &Find<Button>("BtnTUHelp"), &Find<Button>("GamePlay/RootCountBtn/BtnCount")};
}

}  // namespace Tarvelo
