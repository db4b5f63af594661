// The social hub of both games: four tabs (challenges received, buddy requests received, social-network
// friends, buddies) and the way to the buddy store. It always opens on the challenges tab.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace Tarvelo {

class Toggle;

class BuddiesMenu final : public Component {
public:
    enum class BuddiesMenuType { CHallenge = 0, Request = 1, FbFriendList = 2, BuddiesList = 3 };
    BuddiesMenuType buddiesMenuType = BuddiesMenuType::CHallenge;

    void OnChallengeSelected(bool isOn);
    void OnPendingBuddyRequestSelected(bool isOn);
    void ONfbFriendListSelected(bool isOn);
    void OnBuddiesListSelected(bool isOn);
    void EmitGetAllChallenges();
    // The challenge list's reply, for the challenges tab also while another tab is open.
    void OnGetChallenges(const std::string& data);
    void OnClickBack();
    void OnClickBuyMoreBuddies();
    void ResetAllToggles();
    // The focus goes to the buddies tab, once a buddy row is gone.
    void SelectCloseButton();
    // The focus goes to the challenges tab, once a request or challenge row is gone.
    void SelectChallengeToggle();
    void BuyMoreBuddiesEnable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HideAllPanels();
    void ShowPanel(BuddiesMenuType type);
    // Every toggle but the chosen one runs its tab's handler when switched on.
    void ListenToTogglesExcept(int chosen);

    std::array<Toggle*, 4> tglGroupBuddies{};
    bool isOpenedOnce = false;
};

}  // namespace Tarvelo
