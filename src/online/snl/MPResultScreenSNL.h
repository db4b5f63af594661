// The result of an online Snakes and Ladders match.
// PENDING: the screen
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

class MPResultScreenSNL final : public Component {
public:
    // Books the rating of a table that the player quits.
    void UpdatePR() {}
};

}  // namespace Tarvelo::SNL
