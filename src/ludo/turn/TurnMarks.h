// The lights that show whose turn it is, beside the seat's own panel.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

// Makes the base of the seat on turn glow. Its children are the glows, by seat. The glow that the turn
// leaves goes out a frame after the next one shows, so that no one frame repaints both bases.
class HighlightBase final : public MatchPart {
public:
    void StopAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUserTurn(int seat);
    Routine GoOutNextFrame(int seat);

    // The seat whose glow shows, or -1
    int lit = -1;
    RoutineHandle goingOut;
};

// With two players, slides to the side of the one on turn.
class PawnShadowAnim2P final : public MatchPart {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTurnChange(int turn);
    float PlaceOf(int turn) const;
    Routine Slide(float from, float to);

    int prevTurn = 0;
    RoutineHandle slide;
};

}  // namespace Tarvelo
