#include "net/NetworkHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(NetworkHandler);

}  // namespace Tarvelo
