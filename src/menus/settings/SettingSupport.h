// A small panel with the support mailbox, the privacy page and the version. It is no screen of a scene.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SettingSupport final : public Component {
private:
    void OnStart() override;
    void OnHelpAndSupport();
    void OnPrivacyPolicy();
};

}  // namespace Tarvelo
