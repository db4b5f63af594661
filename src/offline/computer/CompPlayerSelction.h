// The first step towards a match against the computer: two players or four.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct APIInGameData;
class Toggle;

// The choices last made for a match against the computer; the set-up screens change them in place.
APIInGameData& VsComputerSetUp();

class CompPlayerSelction final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Toggle& ToggleOf(int players) const;
    void LoadData();
    void OnClickNext();
    void OnClickBack();
};

}  // namespace Tarvelo
