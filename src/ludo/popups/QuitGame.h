// Asks before a Ludo match is left. Play goes on behind it. Back means No.
#pragma once

#include "shell/widgets/QuitPanel.h"

namespace Tarvelo {

class QuitGame final : public QuitPanel {
public:
    QuitGame() : QuitPanel(0.2f) {}

private:
    void OnEnable() override;
    void OnClickYes() override;
    void OnClickNo() override;
};

}  // namespace Tarvelo
