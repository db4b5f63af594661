// Tells a blocked player whom to write to. Closing it quits the application, so nothing follows it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class BlockedPopup final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { ShowUI(); }

    void ShowUI();
    void OnClickClose();
    void OnClickContactUs();
};

}  // namespace Tarvelo
