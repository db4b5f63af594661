#include "economy/wallet/CurrencyAnimation.h"

namespace Tarvelo {

REGISTER_COMPONENT(CurrencyAnimation);

}  // namespace Tarvelo
