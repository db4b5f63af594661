// The illustrated rules of team-up games, in the menus and in the match.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LMPTeamUpRule final : public Component {};

}  // namespace Tarvelo
