// The way into local games: the choice between a single game and a team-up game, and the help on both.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class LMPModeSelection final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnToggleMode(GameMode mode, bool isOn);
    void OnClickNext();
    void OnClickBack();

    GameMode selectedGameMode = GameMode::local;
};

// Opens on the tab of the mode that was last chosen or asked about.
class LMPHelp final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPage(bool isSingle);
    void OnClickBack();
};

}  // namespace Tarvelo
