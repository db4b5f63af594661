// Flights of coins and gems, for display only. It sits on each game scene's "UiManager".
// PENDING: the flights
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class CurrencyAnimation final : public Component {};

}  // namespace Tarvelo
