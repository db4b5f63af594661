// Tells a player who cannot pay an entry, and offers the store.
// PENDING: the popup; until then its panel is the stand-in of the screens not built yet
#pragma once

#include "engine/core/Services.h"

namespace Tarvelo::NotEnoughPopup {

struct RunValues {
    // The store screen that its button opens, a state of the current scene.
    int StoreState = 0;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

}  // namespace Tarvelo::NotEnoughPopup
