// The two ends of an offline match of Snakes and Ladders. Both lead back to the menu.
#pragma once

#include "offline/results/ResultPanel.h"

namespace Tarvelo::SNL {

class ResultPanelSNL : public ResultPanel {
protected:
    void OnEnable() override;
    virtual void SetUiData() = 0;
    void OnClickMenu() override;
};

// Against the computer: pays a win and counts the game, once a match however often it is shown.
class ResultVsComp final : public ResultPanelSNL {
private:
    void SetUiData() override;
    void BookWin();
};

// A local match: the winner on top, and the others in the order of their turns.
class LMPResultScreenSNL final : public ResultPanelSNL {
private:
    void SetUiData() override;
};

}  // namespace Tarvelo::SNL
