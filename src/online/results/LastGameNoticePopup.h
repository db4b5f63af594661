// Tells a player who comes back to an online match that its table has ended meanwhile: won, with the
// place and the coins, lost, or called off with the stakes returned. One popup for both games; OK leaves
// the match. Either game's socket wrapper opens the popup's state first and raises its event afterwards,
// and the popup answers both events while it is shown.
#pragma once

#include "engine/core/Component.h"
#include "menus/notices/GeneralNotificationStatus.h"

namespace Tarvelo {

struct LastGameData;

// The kind of notice that `sSysFlag` names, by name or by number; Err when it names none.
GeneralNotificationStatus LastGameStatus(const LastGameData& lastGame);

class LastGameNoticePopup final : public Component {
public:
    // Any status other than the three of a last game leaves the texts as they were.
    void ShowUIWithoutParam(GeneralNotificationStatus notificationType);
    void OnOkBtn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
