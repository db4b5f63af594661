// The main menus' badge of a campaign, by the branding mode of the static game data: none for mode 0, and
// a link for the modes 2 and 4. A campaign with a link may bring a picture of its own.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ShowBranding final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Tarvelo
