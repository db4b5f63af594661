#include "social/gifts/GiftScreen.h"

namespace Tarvelo {

REGISTER_COMPONENT(GiftScreen);

}  // namespace Tarvelo
