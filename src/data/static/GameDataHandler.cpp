#include "data/static/GameDataHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(GameDataHandler);

}  // namespace Tarvelo
