/*
 * Pays a fixed reward on a button press; init binds the button, and a response delegate must be
 * added before the press.
 */
#include "economy/rewards/FacebookReward.h"

#include "economy/wallet/InventoryManager.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(FacebookReward);

void FacebookReward::init(Node& currentScreen) {
    currentScreen.SetActive(false);
    Button& claim = Find<Button>("RewardBg/ReawardPopup/Button");
    // A second call must not make one press pay twice.
    claim.onClick.RemoveAll(this);
    claim.onClick.Add(this, &FacebookReward::OnClickClaim);
}

void FacebookReward::OnClickClaim() {
    if (fbReawardResponse.Count() == 0) return;
    // The delegates run before the credit, so one that reads the wallet finds it without this
    // reward.
    fbReawardResponse(true);
    SetActive(false);
    Root().inventoryManager->AddCoins(fbRewardCoin, true);
    Root().inventoryManager->AddDiamonds(fbRewarDiamond, true);
}

}  // namespace Tarvelo
