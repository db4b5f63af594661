// The strip that blinks at the start of a match of either game. In Ludo its end starts play.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InGameStart final : public Component {
private:
    void OnEnable() override;
    Routine PlayAnim();
};

}  // namespace Tarvelo
