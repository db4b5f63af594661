#include "net/login/FacebookHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(FacebookHandler);

}  // namespace Tarvelo
