#include "net/socket/UiSocketHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(UiSocketHandler);

}  // namespace Tarvelo
