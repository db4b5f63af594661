// Asks before a match of Snakes and Ladders is left. Leaving an online table counts as a loss.
#pragma once

#include "shell/widgets/QuitPanel.h"

namespace Tarvelo::SNL {

class QuitGameSNL final : public QuitPanel {
public:
    QuitGameSNL() : QuitPanel(0.5f) {}

private:
    void OnEnable() override;
    void OnClickYes() override;
    void OnClickNo() override;
};

}  // namespace Tarvelo::SNL
