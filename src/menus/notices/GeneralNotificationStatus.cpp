/*
 * Turns a status name into its enum value by position: the index of the name in the list is the
 * value. "lost_game" is found at index 1, and an unknown name ends at 12, which is Err.
 */
#include "menus/notices/GeneralNotificationStatus.h"

#include <algorithm>
#include <array>

namespace Tarvelo {

GeneralNotificationStatus ParseNotificationStatus(std::string_view name) {
    // Err comes right after the last of these, which is where a failed search ends.
    constexpr std::array kNames{"won_game",
                                "lost_game",
                                "game_called_off",
                                "AbusiveUsernameAlertMsg",
                                "AutoLogout",
                                "generalNotificationEmit",
                                "sCustomMessageUserData",
                                "maintenance",
                                "UnderMaintainance",
                                "UnderMaintainancePreMsg",
                                "NotifyQueue",
                                "validationFailed"};
    // This checks the count but not the order. A new status must go to the same place in both
    // lists, before Err.
    static_assert(kNames.size() == static_cast<std::size_t>(GeneralNotificationStatus::Err));
    return static_cast<GeneralNotificationStatus>(std::find(kNames.begin(), kNames.end(), name) -
                                                  kNames.begin());
}

}  // namespace Tarvelo
