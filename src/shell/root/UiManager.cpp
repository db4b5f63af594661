#include "shell/root/UiManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(UiManager);

}  // namespace Tarvelo
