#include "shell/widgets/BurstParticleHandler.h"

#include "engine/ui/Effects.h"

namespace Tarvelo {

REGISTER_COMPONENT(BurstParticleHandler);

void BurstParticleHandler::OnCreate() {
    // A node that starts inactive is created by its first burst.
    if (!hasBurst) Deactivate();
}

void BurstParticleHandler::SetBurstEffect(Vec2 position, Color color) {
    hasBurst = true;
    GetNode().SetPosition(position);
    SetActive(true);
    for (ParticleSystem* sparks : GetNode().AllInChildren<ParticleSystem>()) {
        sparks->SetStartColor(color);
        sparks->Play();
    }
    Invoke(1, &BurstParticleHandler::Deactivate);
}

}  // namespace Tarvelo
