// The two offers to update. Either can be put off, which returns to the previous screen.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UpdatePopup : public Component {
protected:
    void OnEnable() override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnClickUpdateNow();
    void OnClickUpdateLater();
};

// Online play needs the update.
class ForcedUpdatePopup final : public UpdatePopup {};

// With the static game data's words on what is new, when it has any.
class UpdateAvailablePopup final : public UpdatePopup {
private:
    void OnEnable() override;
};

}  // namespace Tarvelo
