#include "net/socket/SocketHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(SocketHandler);

}  // namespace Tarvelo
