// The popup of a buddy request that arrives while the player is in the menus: the sender's picture and
// name, Accept and Later. It hides itself after a few seconds; Later sends nothing, and the request stays
// in the requests tab. It accepts the request it shows, also when another has arrived behind it.
#pragma once

#include "engine/core/Component.h"
#include "social/buddies/BuddyRecords.h"

namespace Tarvelo {

class NewBuddyRequestManager final : public Component {
public:
    float popupAutoHideTime = 6;

    void SetUIData();
    void OnClickAcceptButton();
    void OnClickCloseButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine HidePopup(float popupHidetime);

    BuddyUserData shown;
    RoutineHandle hiding;
};

}  // namespace Tarvelo
