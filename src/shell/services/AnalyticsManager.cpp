#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(AnalyticsManager);

}  // namespace Tarvelo
