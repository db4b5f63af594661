#include "online/snl/Ui2pMP.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(Ui2pMP);

}  // namespace Tarvelo::SNL
