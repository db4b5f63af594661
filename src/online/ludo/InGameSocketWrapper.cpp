#include "online/ludo/InGameSocketWrapper.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameSocketWrapper);

}  // namespace Tarvelo
