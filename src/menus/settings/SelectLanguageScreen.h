// The language choice of the first start. Continuing starts the login; there is no way back.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SelectLanguageScreen final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnclickContinue();
    void OnClickBack();
};

}  // namespace Tarvelo
