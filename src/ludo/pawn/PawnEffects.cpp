/*
 * Draws effects in answer to pawn events. PawnTrail listens to the PawnMovement on its own node
 * and drops a coloured mark for a step, and the home effect listens to the event shared by all
 * pawns.
 */
#include "ludo/pawn/PawnEffects.h"

#include "engine/ui/Graphics.h"
#include "ludo/board/GameModeData.h"
#include "ludo/pawn/PawnMovement.h"
#include "shell/Shell.h"
#include "shell/widgets/BurstParticleHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(PawnTrail);
REGISTER_COMPONENT(PawnTrailParticle);
REGISTER_COMPONENT(PawnReachedHomeEffect);

void PawnTrail::OnCreate() { Get<PawnMovement>().OnLeavingPos.Add(this, &PawnTrail::OnPawnLeavingPos); }

void PawnTrail::OnPawnLeavingPos(Vec2 point) {
    // Skips the first step this component ever hears of; the flag is not set again.
    if (std::exchange(mFirstTime, false)) return;
    Node& mark = InGame().gamePlay->Find("Trail").Instantiate("ludo/pawn/TrailMark");
    mark.SetSize(InGame().gameModeData->tileSize);
    mark.SetPosition(point);
    mark.Get<Image>().SetColor(pawn->user->GetColor());
}

Routine PawnTrailParticle::Fade() {
    constexpr float kLifetime = 0.9f;
    for (float age = 0; age < 1; age += DeltaTime() / kLifetime) {
        // The cube keeps the mark large for long: halfway through it is still at 0.875 of its
        // size.
        GetNode().SetScale(1 - age * age * age);
        co_await NextFrame();
    }
    GetNode().Destroy();
}

void PawnReachedHomeEffect::OnPawnReachedHome(Pawn& pawn) {
    Sounds().PlaySFX(Sound::PAWN_REACH_HOME);
    Find<BurstParticleHandler>("burstParticleEffect")
        .SetBurstEffect(pawn.GetNode().Position(), pawn.user->GetColor());
}

}  // namespace Tarvelo
