#include "menus/main/MainMenuScreen.h"

namespace Tarvelo {

REGISTER_COMPONENT(MainMenuScreen);

}  // namespace Tarvelo
