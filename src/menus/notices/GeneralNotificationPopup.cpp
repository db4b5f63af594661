#include "menus/notices/GeneralNotificationPopup.h"

namespace Tarvelo {

// PENDING: the popup
bool GeneralNotificationPopup::Open(GeneralNotificationStatus /*status*/) { return false; }
bool GeneralNotificationPopup::OpenServerNotice(const std::string& /*response*/) { return false; }

}  // namespace Tarvelo
