// What a pawn leaves behind it: marks on the cells it steps to, and a burst at home.
#pragma once

#include "ludo/pawn/Pawn.h"

namespace Tarvelo {

class PawnTrail final : public PawnPart {
private:
    void OnCreate() override;
    void OnPawnLeavingPos(Vec2 point);

    bool mFirstTime = true;
};

// A mark, which fades and removes itself.
class PawnTrailParticle final : public Component {
private:
    void OnEnable() override { StartRoutine(Fade()); }
    Routine Fade();
};

class PawnReachedHomeEffect final : public Component {
private:
    void OnEnable() override { Pawn::OnReachedHome.Add(this, &PawnReachedHomeEffect::OnPawnReachedHome); }
    void OnDisable() override { Pawn::OnReachedHome.RemoveAll(this); }
    void OnPawnReachedHome(Pawn& pawn);
};

}  // namespace Tarvelo
