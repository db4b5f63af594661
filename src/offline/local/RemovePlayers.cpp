#include "offline/local/RemovePlayers.h"

namespace Tarvelo {

REGISTER_COMPONENT(RemovePlayers);

}  // namespace Tarvelo
