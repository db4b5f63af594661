#include "shell/services/ShareGameManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShareGameManager);

}  // namespace Tarvelo
