/*
 * Registers the component, whose accessors look up each screen by name.
 */
#include "snl/UiManagerSNL.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(UiManagerSNL);

}  // namespace Tarvelo::SNL
