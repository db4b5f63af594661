/*
 * Runs a walk as two routines: Walk moves the node, and LandAfterWalk waits for it and then
 * updates the pawn. Capture and teleport use the landing routine alone, so starting one replaces a
 * landing that is pending. The pawn's currCell is not advanced during a walk.
 */
#include "ludo/pawn/PawnMovement.h"

#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(PawnMovement);

using namespace InGameConstants;

void PawnMovement::MovePawn(int cells) {
    if (cells < 1 || cells > pawn->user->HomeIndex() - pawn->currCell)
        return Log::Warning("A pawn on {} cannot walk {} cells", pawn->currCell, cells);
    const int destCell = pawn->currCell + cells;
    // Set before the update, because the positioner's layout leaves moving pawns out.
    pawn->state = PawnState::MOVING;
    pawn->UpdatePosition();
    RestartRoutine(movePawnRoutine, Walk(destCell));
    // Started second: without a running walk its wait would be over at once.
    RestartRoutine(landing, LandAfterWalk(destCell));
}

Routine PawnMovement::Walk(int destCell) {
    const bool isEntering = pawn->IsInBase();
    const auto gameType = static_cast<std::size_t>(InGame().apiPlayerStats.gameType);
    const float speed = (isEntering ? PAWN_SPAWN_SPEED : PAWN_SPEED).at(gameType);
    // From cell 10 with a roll of 3 this glides to 11, 12 and 13.
    for (int index = pawn->currCell + 1; index <= destCell; ++index) {
        if (!isEntering) Sounds().PlaySFX(Sound::PAWN_MOVE);
        const Vec2 target = pawn->user->path.at(index);
        OnLeavingPos(target);
        co_await Glide(target, speed, !isEntering);
        GetNode().SetScale(1);
    }
}

Routine PawnMovement::LandAfterWalk(int destCell) {
    co_await Until([this] { return !IsMoving(); });
    pawn->UpdateVariables(destCell);
    if (destCell == pawn->user->HomeIndex()) Pawn::OnReachedHome(*pawn);
}

void PawnMovement::Die() {
    Sounds().PlaySFX(Sound::PAWN_MOVE_TO_SPWAN);
    pawn->state = PawnState::KILLED;
    // Otherwise the walk and the way back would both move the node.
    movePawnRoutine.Stop();
    RestartRoutine(landing, MoveToSpawn());
}

Routine PawnMovement::MoveToSpawn() {
    pawn->UpdatePosition();
    GetNode().SetScale(1);
    // A pawn on cell 3 passes 2, 1 and 0 before its base spot; one on 0 goes straight there.
    for (int index = pawn->currCell - 1; index >= 0; --index)
        co_await Glide(pawn->user->path.at(index), PAWN_DIE_SPEED, false);
    co_await Glide(pawn->BaseSpot(), PAWN_DIE_SPEED, false);
    pawn->UpdateVariables(PAWN_SPAWN_CELL_ID);
}

void PawnMovement::Teleport(int destIndex) { RestartRoutine(landing, MoveToCell(destIndex)); }

Routine PawnMovement::MoveToCell(int destIndex) {
    co_await Glide(pawn->user->path.at(destIndex), PAWN_DIE_SPEED, false);
    pawn->UpdateVariables(destIndex);
}

Routine PawnMovement::Glide(Vec2 target, float speed, bool hops) {
    constexpr float kArrived = 0.05f;
    Node& node = GetNode();
    float scaleDelta = PAWN_SCALE_DELTA;
    while (Distance(node.Position(), target) >= kArrived) {
        node.SetPosition(MoveTowards(node.Position(), target, DeltaTime() * speed));
        if (hops) ScalePawn(scaleDelta);
        co_await NextFrame();
    }
    // Closes the last gap, so that steps start exactly on a cell's point.
    node.SetPosition(target);
}

// Grows the pawn each frame until it exceeds the maximum, then shrinks it. Below 1 it stops
// changing, which is why Walk resets the scale after each step.
void PawnMovement::ScalePawn(float& scaleDelta) {
    const float scale = GetNode().Scale().x;
    if (scale > PAWN_MAX_SCALE) scaleDelta = -scaleDelta;
    if (scale >= 1) GetNode().SetScale(scale + scaleDelta);
}

}  // namespace Tarvelo
