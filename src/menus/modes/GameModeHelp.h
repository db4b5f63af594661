// Describes the two kinds of public Ludo table, one to a tab. It opens on the kind chosen last.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::BV {

class GameModeHelp final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickClassic() { ShowTab(true); }
    void OnClickPopular() { ShowTab(false); }
    void ShowTab(bool isClassic);
    void OnClickBack();
};

}  // namespace Tarvelo::BV
