/*
 * Shows on the board whose turn it is, with a glow on the seat's base and a shadow that slides
 * between two places. HighlightBase follows User::OnUserTurn and remembers the lit seat, while
 * PawnShadowAnim2P follows the turn engine's turnChange and remembers the previous turn.
 */
#include "ludo/turn/TurnMarks.h"

#include <numeric>
#include "ludo/board/GameModeData.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/User.h"

namespace Tarvelo {

REGISTER_COMPONENT(HighlightBase);
REGISTER_COMPONENT(PawnShadowAnim2P);

void HighlightBase::OnEnable() {
    User::OnUserTurn.Add(this, &HighlightBase::OnUserTurn);
    StopAll();
}

void HighlightBase::OnDisable() { User::OnUserTurn.Remove(this, &HighlightBase::OnUserTurn); }

void HighlightBase::StopAll() {
    goingOut.Stop();
    // With no seat remembered, the next turn has no glow to put out.
    lit = -1;
    for (Node* glow : GetNode().Children()) glow->SetActive(false);
}

void HighlightBase::OnUserTurn(int seat) {
    // If the turn comes back within a frame, the pending routine would put out the glow that is
    // lit again.
    goingOut.Stop();
    const int left = std::exchange(lit, seat);
    for (int other = 0; other < GetNode().ChildCount(); ++other) {
        // Going from seat 0 to 1 to 2 within a frame cancels the delayed end of 0, so it is hidden
        // here.
        if (other != seat && other != left) GetNode().Child(other).SetActive(false);
    }
    if (left >= 0 && left != seat) RestartRoutine(goingOut, GoOutNextFrame(left));
    const std::vector<Vec2>& spots = InGame().gameModeData->pathData.at(seat).playerPos;
    // The mean of the seat's pawn places, of which there must be at least one.
    const Vec2 middle = std::accumulate(spots.begin(), spots.end(), Vec2{}) / spots.size();
    Node& glow = GetNode().Child(seat);
    glow.SetPosition(middle);
    glow.Set("spread", Distance(middle, spots.front()));
    glow.Set("isSquare", InGame().apiPlayerStats.numberOfUsers <= InGameConstants::FOUR_PLAYERS);
    glow.SetActive(true);
}

Routine HighlightBase::GoOutNextFrame(int seat) {
    co_await NextFrame();
    GetNode().Child(seat).SetActive(false);
}

void PawnShadowAnim2P::OnEnable() {
    InGame().turnHandler->turnChange.Add(this, &PawnShadowAnim2P::OnTurnChange);
    prevTurn = 0;
    GetNode().SetPosition({PlaceOf(0), GetNode().Position().y});
}

void PawnShadowAnim2P::OnDisable() { InGame().turnHandler->turnChange.RemoveAll(this); }

float PawnShadowAnim2P::PlaceOf(int turn) const {
    if (InGame().IsServerGame()) return turn == 0 ? -201 : 726;
    return turn == 0 ? -184 : 710;
}

void PawnShadowAnim2P::OnTurnChange(int turn) {
    // A turn that stays with the same player starts no slide.
    if (turn != prevTurn) RestartRoutine(slide, Slide(PlaceOf(prevTurn), PlaceOf(turn)));
    prevTurn = turn;
}

Routine PawnShadowAnim2P::Slide(float from, float to) {
    constexpr float kSeconds = 0.25f;
    for (float elapsed = 0;; elapsed += DeltaTime()) {
        // Offline, from -184 to 710, the shadow is at 263 after half the time.
        GetNode().SetPosition({Lerp(from, to, elapsed / kSeconds), GetNode().Position().y});
        if (elapsed >= kSeconds) co_return;
        co_await NextFrame();
    }
}

}  // namespace Tarvelo
