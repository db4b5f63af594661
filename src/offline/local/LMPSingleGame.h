// The set-up of a local game in which everyone plays for themselves. It shows one panel per player count
// (LMPColorSelection.h), which edits the seats through the operations here.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/ui/Controls.h"

namespace Tarvelo {

class LMPSingleGame final : public Component {
public:
    // These three act on the set-up of the chosen count.
    void SetTokenColor(int index, TokenColor color);
    void SetName(int index, const std::string& name);
    // Also rewrites the seat's name field.
    void SetBot(int index, bool status, InputField& name);
    TokenColor GetTokenColor(int index) const { return Setup().listOfUserData.at(index).tokenColor; }

    void OnClickHideTutorial();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    APIInGameData& Setup() const;
    Node& PanelOf(int count) const;
    Toggle& ToggleOf(int count) const;
    int Bots() const;

    void OnToggleChange(int count, bool isOn);
    void SetPlayerCount(int count);
    void SetBotDataText();
    void ShowBotTutorial(int count);
    void ResetValues();
    void OnClickPlay();
    void OnClickBack();

    // The player count less two.
    int playerIndex = 0;
    // By playerIndex. The choice of bots lives here.
    std::vector<ModeDataArray> dispData;
};

// The overlay that points out the bots, once per installation. Any key closes it.
class BotTutorialPopup final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Tarvelo
