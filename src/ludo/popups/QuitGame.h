// Asks before a Ludo match is left. Play goes on behind it. Back means No.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class QuitGame final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickYes();
    void OnClickNo();
    Routine ShowAd();
};

}  // namespace Tarvelo
