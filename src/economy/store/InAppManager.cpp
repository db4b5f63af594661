#include "economy/store/InAppManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(InAppManager);

}  // namespace Tarvelo
