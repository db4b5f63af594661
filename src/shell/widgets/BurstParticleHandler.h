// Plays the kit's Sparks on and below its node at a given place, and hides itself a second later.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class BurstParticleHandler final : public Component {
public:
    // `position` is local. A burst during another restarts the sparks, but ends when the first would have.
    void SetBurstEffect(Vec2 position, Color color);

private:
    void OnCreate() override;
    void Deactivate() { SetActive(false); }

    bool hasBurst = false;
};

}  // namespace Tarvelo
