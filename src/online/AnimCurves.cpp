#include "online/AnimCurves.h"

namespace Tarvelo {

REGISTER_COMPONENT(AnimCurves);

}  // namespace Tarvelo
