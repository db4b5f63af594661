// Before a local match of Snakes and Ladders: how many play, and their names.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo::SNL {

class LMPPlayerSelectionSNL final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerCountChange(int index);
    void OnClickPlay();
    void OnClickBack();

    // By GamePlayerCount, and by player.
    std::vector<Toggle*> tglPlayerCount;
    std::vector<InputField*> ifPlayers;
};

}  // namespace Tarvelo::SNL
