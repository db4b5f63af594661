#include "online/ludo/UndoHandeler.h"

namespace Tarvelo {

REGISTER_COMPONENT(UndoHandeler);

}  // namespace Tarvelo
