#include "offline/saves/SaveGameBV.h"

namespace Tarvelo {

REGISTER_COMPONENT(SaveGameBV);

}  // namespace Tarvelo
