// Flights of coins and gems, for display only. It sits on each game scene's "UiManager".
// PENDING: the flights
#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class CurrencyAnimation final : public Component {
public:
    // Coins from each of `startPos` into the pot at `endPos`, which slides in from `potStartPos`.
    void PlayToPot(const std::vector<Vec2>& /*startPos*/, Vec2 /*endPos*/, Vec2 /*potStartPos*/) {}
    void CancelAnimations() {}
};

}  // namespace Tarvelo
