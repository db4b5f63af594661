#include "leaderboard/LeaderboardToggler.h"

namespace Tarvelo {

REGISTER_COMPONENT(LeaderboardToggler);

}  // namespace Tarvelo
