// Says that no table was found or, with `iapPopup` set, that the store is unavailable. It closes to the
// main menu.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class NoTableFoundPopUp final : public Component {
public:
    // Set it to 1 before opening the popup; it holds for that one opening.
    static constexpr IntPref iapPopup{"iapPopup"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickClose();
};

}  // namespace Tarvelo
