#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(BuddiesManager);

}  // namespace Tarvelo
