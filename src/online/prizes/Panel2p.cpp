#include "online/prizes/Panel2p.h"

namespace Tarvelo {

REGISTER_COMPONENT(Panel2p);

}  // namespace Tarvelo
