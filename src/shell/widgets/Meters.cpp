/*
 * Counts frames against the real clock, and compares the device's acceleration with its own slow
 * average. Both components set a starting value in OnStart, and OnUpdate carries it from frame to
 * frame.
 */
#include "shell/widgets/Meters.h"

#include "engine/devices/Device.h"
#include "engine/ui/Graphics.h"

namespace Tarvelo {

REGISTER_COMPONENT(FPSCount);
REGISTER_COMPONENT(ShakeDevice);

void FPSCount::OnStart() {
    GetNode().SurviveSceneLoads();
    countingSince = Service<Clock>().UtcNow();
    frames = -1;  // The first update comes in this same frame.
}

// By the clock, since game time always makes a frame a sixtieth of a second.
void FPSCount::OnUpdate() {
    constexpr double kFrequency = 0.5;
    ++frames;
    const DateTime now = Service<Clock>().UtcNow();
    const double elapsed = TotalSeconds(now - countingSince);
    if (elapsed < kFrequency) return;

    // Taking the count also starts the next period at 0. Here 30 frames in 0.5 s give 60.0, and
    // the early return keeps the divisor at half a second or more.
    const double fps = std::exchange(frames, 0) / elapsed;
    countingSince = now;
    Find<Text>("TxtRate").SetText(fmt::format("{:.1f} FPS", fps));
    GetNode().Set("color", fps >= 30 ? Color{0, 1, 0} : fps > 10 ? Color{1, 0, 0} : Color{1, 1, 0});
}

void ShakeDevice::OnStart() { lowPassValue = Service<Device>().facts.acceleration; }

void ShakeDevice::OnUpdate() {
    constexpr float kLowPassFilterFactor = 1.0f / 60;
    constexpr float kThreshold = 2;
    float squaredJolt = 0;
    for (std::size_t axis = 0; axis < lowPassValue.size(); ++axis) {
        const float acceleration = Service<Device>().facts.acceleration[axis];
        // The average moves first, by a sixtieth of the gap, so a sudden change of 3 on one axis
        // counts as a jolt of 2.95.
        lowPassValue[axis] = Lerp(lowPassValue[axis], acceleration, kLowPassFilterFactor);
        squaredJolt += std::pow(acceleration - lowPassValue[axis], 2.0f);
    }
    if (squaredJolt >= kThreshold * kThreshold) {
        Log::Info("Shake event detected at time {}", Service<Scheduler>().Time());
    }
}

}  // namespace Tarvelo
