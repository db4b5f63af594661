#include "ads/AdController.h"

namespace Tarvelo {

REGISTER_COMPONENT(AdController);

}  // namespace Tarvelo
