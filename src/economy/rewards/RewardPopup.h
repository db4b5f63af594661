// RewardPopup announces what the watch-and-spin wheel won. Shown, it credits the amount at once as this
// device's own (pending until the next exchange); its close button flies it to the popup's own wallet and
// hides the popup two seconds later, which ends the watch-and-spin turn. CongratulationPopup is a prize
// choice whose actions do nothing: no screen opens it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class RewardPopup final : public Component {
public:
    static constexpr double kHideDelay = 2;

    // Set by whoever shows the popup.
    static inline std::int64_t reward = 0;
    static inline bool isCoins = false;

    // The particles that a close flies: one for each coin, from 10 to 50.
    static int Particles(std::int64_t amount) {
        return static_cast<int>(std::clamp<std::int64_t>(amount, 10, 50));
    }

    void OnClickClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine HideLater();
};

class CongratulationPopup final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Tarvelo
