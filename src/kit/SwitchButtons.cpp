#include "kit/SwitchButtons.h"

namespace Tarvelo {

REGISTER_COMPONENT(SwitchButtons);

}  // namespace Tarvelo
