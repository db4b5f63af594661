#include "offline/local/LocalResultScreens.h"

namespace Tarvelo {

REGISTER_COMPONENT(ResultScreenLMP);
REGISTER_COMPONENT(ResultScreenTeamUp);

}  // namespace Tarvelo
