// The pictures that the static game data may name by address: a promotion's thumbnail and a campaign's badge.
#pragma once

#include "server/core/Context.h"

namespace Tarvelo::StandIn {

class Pictures {
public:
    explicit Pictures(Context& server);
};

}  // namespace Tarvelo::StandIn
