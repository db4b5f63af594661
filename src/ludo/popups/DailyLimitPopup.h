// Tells, at the start of a match against the computer, that hardly any more coins can be won offline.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class DailyLimitPopup final : public Component {
private:
    void OnCreate() override;
    // The back key answers as the OK button: the notice only informs.
    void OnEnable() override;
    void OnDisable() override;
    void OnClickOk();
};

}  // namespace Tarvelo
