#include "ludo/match/InGameController.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameController);

}  // namespace Tarvelo
