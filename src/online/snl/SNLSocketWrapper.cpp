#include "online/snl/SNLSocketWrapper.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNLSocketWrapper);

}  // namespace Tarvelo::SNL
