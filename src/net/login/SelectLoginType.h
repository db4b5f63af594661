// The first run's choice between Facebook and playing as a guest. There is no way back.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SelectLoginType final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnclickFbLogin();
    void OnclickGuestLogin();
    void OnClickPrivacyPolicy();
    void OnClickBack();
};

}  // namespace Tarvelo
