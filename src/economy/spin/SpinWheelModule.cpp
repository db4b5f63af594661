#include "economy/spin/SpinWheelModule.h"

namespace Tarvelo {

REGISTER_COMPONENT(SpinWheelModule);

}  // namespace Tarvelo
