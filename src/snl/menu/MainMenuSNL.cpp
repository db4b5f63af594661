#include "snl/menu/MainMenuSNL.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(MainMenuSNL);

}  // namespace Tarvelo::SNL
