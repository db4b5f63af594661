// The illustrated rules of team-up games. The menus and the match each have a copy.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LMPTeamUpRule final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Scroll(int pages);
    void OnClickBack();
};

}  // namespace Tarvelo
