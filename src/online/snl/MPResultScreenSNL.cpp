#include "online/snl/MPResultScreenSNL.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(MPResultScreenSNL);

}  // namespace Tarvelo::SNL
