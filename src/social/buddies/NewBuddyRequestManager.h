// The popup of a buddy request that arrives: the sender's picture and name, Accept and Later. It serves the
// menus of both games and the Ludo match. It hides itself after a few seconds; Later sends nothing, and the
// request stays in the requests tab. It accepts the request it shows, also when another has arrived behind
// it. Hidden in a match, it returns to the play, or to the result screen it covered as that was. Hidden
// beneath a challenge that opened over it, it leaves that challenge in place.
#pragma once

#include "data/profile/BuddyRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class INGAME_STATE;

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
    INGAME_STATE returnTo{};
};

}  // namespace Tarvelo
