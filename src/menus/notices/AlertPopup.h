// An alert that can lie over anything. It is no screen state, and shows and hides itself.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class AlertPopup final : public Component {
public:
    void ShowAlertScreen(const std::string& argTitle, const std::string& argMessage);
    // With terms.
    void ShowAlertScreen(int argTitle, int argMessage);
    void HideAlertScreen() { SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Tarvelo
