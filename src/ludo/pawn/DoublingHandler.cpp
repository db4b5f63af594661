/*
 * Keeps two tallies of pawns per cell, one by seat and one over all seats. The first gives each
 * pawn its stack size, the second tells which cells are shared and so deserve a badge. Badges are
 * handed out in order as cells are met, and hiding them gives all of them back at once, which is
 * why the size of the dictionary is also the next free index.
 */
#include "ludo/pawn/DoublingHandler.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/pawn/PawnAction.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(DoublingHandler);
REGISTER_COMPONENT(CountDisplayBtn);

namespace {

int CountOn(const std::map<int, int>& counts, int cellId) {
    const auto found = counts.find(cellId);
    return found == counts.end() ? 0 : found->second;
}

void Lower(std::map<int, int>& counts, int cellId) {
    // Stops at zero, since a seat's counts may have been cleared before its pawns are taken off.
    // The total is then still lowered on its own.
    if (CountOn(counts, cellId) > 0) --counts[cellId];
}

}  // namespace

void DoublingHandler::AddCellToMultiplying(int userId, int cellId) {
    ++multiplyingCells.at(userId)[cellId];
    ++masterMultiplyingCells[cellId];
}

void DoublingHandler::RemoveCellFromMultiplying(int userId, int cellId) {
    Lower(multiplyingCells.at(userId), cellId);
    RemoveCellFromMaster(cellId);
}

void DoublingHandler::RemoveCellFromMaster(int cellId) { Lower(masterMultiplyingCells, cellId); }

int DoublingHandler::GetMultiple(int userId, int cellId) const {
    return CountOn(multiplyingCells.at(userId), cellId);
}

void DoublingHandler::Reset() {
    HideAllCountDisplay();
    multiplyingCells = {};
    masterMultiplyingCells.clear();
}

void DoublingHandler::ShowTokenCount() {
    for (const Pawn* pawn : InGame().activePawns) {
        // With two pawns of seat 0 and one of seat 1 on a cell, the total is 3, and its one badge
        // shows 2 and 1.
        if (pawn->state != PawnState::IDLE || CountOn(masterMultiplyingCells, pawn->cellId) < 2) continue;
        Node* badge = BadgeFor(*pawn);
        if (!badge) continue;
        Node& circle = badge->Find("Circle").Child(pawn->userId);
        circle.Find<Text>("Count").SetText(std::to_string(pawn->multiple));
        circle.SetActive(true);
        // Comes after the badge is found, so when badges run out the remaining pawns stay visible.
        pawn->pawnAction->ShowPawn(false);
    }
}

Node* DoublingHandler::BadgeFor(const Pawn& pawn) {
    if (countDisplayDict.contains(pawn.cellId)) return countDisplayDict[pawn.cellId];
    Node& badges = InGame().gamePlay->Find("PawnCountDisplay");
    const auto taken = static_cast<int>(countDisplayDict.size());
    if (taken == badges.ChildCount()) return nullptr;

    Node& badge = badges.Child(taken);
    // A reused badge may still have circles lit for the seats of an earlier cell.
    for (Node* circle : badge.Find("Circle").Children()) circle->SetActive(false);
    badge.SetPosition(pawn.Spot());
    badge.SetActive(true);
    return countDisplayDict[pawn.cellId] = &badge;
}

void DoublingHandler::HideAllCountDisplay() {
    // Disabling and losing focus also lead here; without badges the pawns' visibility is left
    // alone.
    if (!IsShowingCounts()) return;
    for (const auto& [cellId, badge] : std::exchange(countDisplayDict, {})) badge->SetActive(false);
    for (const Pawn* pawn : InGame().activePawns) pawn->pawnAction->ShowPawn(true);
}

void CountDisplayBtn::OnCreate() {
    Get<Button>().onClick.Add(this, &CountDisplayBtn::OnClick);
    Get<Button>().onDeselect.Add(InGame().doublingHandler, &DoublingHandler::HideAllCountDisplay);
}

void CountDisplayBtn::OnClick() {
    PlayClick();
    DoublingHandler& counts = *InGame().doublingHandler;
    // If no cell is shared, showing leaves the dictionary empty, so the next press tries again
    // instead of hiding.
    counts.IsShowingCounts() ? counts.HideAllCountDisplay() : counts.ShowTokenCount();
}

}  // namespace Tarvelo
