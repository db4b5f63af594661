// The popup that credits a fixed reward for a Facebook login. No screen of this edition carries it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class FacebookReward final : public Component {
public:
    static constexpr int fbRewardCoin = 2000;
    static constexpr int fbRewarDiamond = 100;

    // Hides the screen that the popup replaces.
    void init(Node& currentScreen);
    // Without one, the claim button does nothing.
    void AddResponseDelegate(Callback<bool> response) { fbReawardResponse.Add(std::move(response)); }

private:
    void OnClickClaim();

    Event<bool> fbReawardResponse;
};

}  // namespace Tarvelo
