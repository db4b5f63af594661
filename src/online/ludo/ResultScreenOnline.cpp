#include "online/ludo/ResultScreenOnline.h"

namespace Tarvelo {

REGISTER_COMPONENT(ResultScreenOnline);

}  // namespace Tarvelo
