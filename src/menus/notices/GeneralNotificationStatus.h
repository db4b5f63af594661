// The kinds of notice that GeneralNotificationPopup knows. The server names them as they are spelt here.
#pragma once

#include <string_view>

namespace Tarvelo {

enum class GeneralNotificationStatus {
    won_game,
    lost_game,
    game_called_off,
    AbusiveUsernameAlertMsg,
    AutoLogout,
    generalNotificationEmit,
    sCustomMessageUserData,
    maintenance,
    UnderMaintainance,
    UnderMaintainancePreMsg,
    NotifyQueue,
    validationFailed,
    Err
};

// Err unless `name` is exactly a member's.
GeneralNotificationStatus ParseNotificationStatus(std::string_view name);

}  // namespace Tarvelo
