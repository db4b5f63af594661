// Shows the version in a corner of the menus of both games.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Footer final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Tarvelo
