// Decoration that moves. It runs on game time, like all else, and has a random source of its own, so
// that changing an effect never changes a seeded game.
#pragma once

#include "engine/base/Random.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct CosmeticRandom : Random {};

// The kit's Sparks: throws its child nodes outwards, where they fall and shrink away.
class ParticleSystem final : public Component {
public:
    void SetStartColor(Color color) { GetNode().Set("color", color); }
    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Routine Emit();
    Routine Burst();
};

// The kit's Motion: an endless "spin", "sway", "bob", "nudge", "pulse" or "blink" while the node is live.
class Motion final : public Component {
private:
    void OnEnable() override { StartRoutine(Repeat()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Repeat();
};

}  // namespace Tarvelo
