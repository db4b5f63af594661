/*
 * Moves nodes with routines that advance by DeltaTime once a frame. ParticleSystem runs Play, Emit
 * and Burst in turn and reuses its child nodes as particles, shown for a burst and hidden after
 * it. Motion picks one pose function by name and applies it until it is disabled.
 */
#include "engine/ui/Effects.h"

#include <map>
#include <numbers>

#include "engine/core/Resting.h"

namespace Tarvelo {

REGISTER_COMPONENT(ParticleSystem);
REGISTER_COMPONENT(Motion);

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

void ParticleSystem::OnEnable() {
    if (GetNode().Config<bool>("looping")) Play();
}

void ParticleSystem::Play() {
    // Ends a running emission first, so that two never move the same children.
    Stop();
    StartRoutine(Emit());
}

void ParticleSystem::Stop() {
    StopAllRoutines();
    // A burst stopped midway never reaches its own hiding loop, so the particles are hidden here.
    for (Node* particle : GetNode().Children()) particle->SetActive(false);
}

Routine ParticleSystem::Emit() {
    const auto pause = GetNode().Config<float>("pause");
    do {
        // The wait is random, from 0 up to `pause`, and comes before the first burst too.
        if (pause > 0) co_await Seconds(PerRun<CosmeticRandom>().Between(0, pause));
        co_await Burst();
    } while (GetNode().Config<bool>("looping"));
}

Routine ParticleSystem::Burst() {
    const auto lifetime = GetNode().Config<float>("lifetime");
    const auto reach = GetNode().Config<float>("reach");
    const auto fall = GetNode().Config<float>("fall");
    const std::vector<Node*> particles = GetNode().Children();

    Random& random = PerRun<CosmeticRandom>();
    std::vector<Vec2> targets;
    for (Node* particle : particles) {
        // Each particle gets its own sector of the circle and a random place in it: the second of
        // four, with a random 0.5, flies at 1.5 / 4 of a turn, 135 degrees.
        const float angle = kFullTurn * (targets.size() + random.Value()) / particles.size();
        targets.push_back(Vec2{std::cos(angle), std::sin(angle)} * (reach * random.Between(0.45f, 1)));
        particle->SetActive(true);
    }

    float elapsed = 0;
    do {
        const float age = elapsed / lifetime;
        // Fast at first, then slowing: at half the lifetime a particle has flown 0.875 of its way,
        // dropped a quarter of `fall` and kept 0.75 of its size.
        const float flown = 1 - std::pow(1 - age, 3.0f);
        for (std::size_t i = 0; i < particles.size(); ++i) {
            particles[i]->SetPosition(targets[i] * flown - Vec2{0, fall * age * age});
            particles[i]->SetScale(1 - age * age);
        }
        co_await NextFrame();
        elapsed += DeltaTime();
    } while (elapsed < lifetime);
    for (Node* particle : particles) particle->SetActive(false);
}

Routine Motion::Repeat() {
    using Pose = void (*)(Node&, float phase, float wave, float amount);
    // The wave runs from -1 to 1. For "blink" with amount 0.6 that gives opacities from 0.4 to 1;
    // for "pulse" with 0.1, scales from 0.9 to 1.1.
    static const std::map<std::string, Pose> kPoses{
        {"spin", [](Node& node, float phase, float, float) { node.SetRotation(-360 * phase); }},
        {"sway", [](Node& node, float, float wave, float amount) { node.SetRotation(wave * amount); }},
        {"bob", [](Node& node, float, float wave, float amount) { node.Set("driftY", wave * amount); }},
        {"nudge", [](Node& node, float, float wave, float amount) { node.Set("driftX", wave * amount); }},
        {"pulse", [](Node& node, float, float wave, float amount) { node.SetScale(1 + wave * amount); }},
        {"blink",
         [](Node& node, float, float wave, float amount) { node.SetOpacity(1 - (1 - wave) / 2 * amount); }},
    };
    // at() throws for a name that is not in the table.
    const Pose pose = kPoses.at(GetNode().Config<std::string>("motion"));
    const auto period = GetNode().Config<float>("period");
    const auto amount = GetNode().Config<float>("amount");
    // The phase is the share of a cycle done: with a period of 2, a frame of 0.5 adds 0.25. fmod
    // keeps it below 1, so it loses no precision over a long run.
    for (float phase = GetNode().Config<float>("phase");;
         phase = std::fmod(phase + DeltaTime() / period, 1.0f)) {
        {
            // The inner block ends this object's life before the routine waits, so it does not
            // span other code's work.
            const Decorating decorating;
            pose(GetNode(), phase, std::sin(phase * kFullTurn), amount);
        }
        co_await NextFrame();
    }
}

}  // namespace Tarvelo
