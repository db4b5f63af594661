#include "offline/local/LMPTeamUpRule.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPTeamUpRule);

}  // namespace Tarvelo
