// The root of the Snakes and Ladders scene's screens. Asking for one loads it.
#pragma once

#include "menus/profile/PlayerStatistics.h"
#include "snl/menu/MainMenuSNL.h"

namespace Tarvelo::SNL {

class UiManagerSNL final : public Component {
public:
    MainMenuSNL& mainMenu() const { return Find<MainMenuSNL>("MainMenu"); }
    PlayerStatistics& playerStatistics() const { return Find<PlayerStatistics>("PlayerStatisticsPopup"); }
};

}  // namespace Tarvelo::SNL
