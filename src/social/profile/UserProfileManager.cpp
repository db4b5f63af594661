#include "social/profile/UserProfileManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(UserProfileManager);

}  // namespace Tarvelo
