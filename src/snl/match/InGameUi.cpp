#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(InGameUi);

}  // namespace Tarvelo::SNL
