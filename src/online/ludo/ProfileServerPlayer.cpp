#include "online/ludo/ProfileServerPlayer.h"

namespace Tarvelo {

REGISTER_COMPONENT(ProfileServerPlayer);

}  // namespace Tarvelo
