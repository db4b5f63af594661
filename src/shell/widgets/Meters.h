// Two aids for development, which no scene carries by default.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"

namespace Tarvelo {

// The frame rate; add "shell/widgets/FPSCount" to a scene. It stays when that scene goes.
class FPSCount final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    DateTime countingSince;
    int frames = 0;
};

// Logs when the device is shaken.
class ShakeDevice final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    std::array<float, 3> lowPassValue{};
};

}  // namespace Tarvelo
