// The what's-new and promotion messages of the static game data. Closing the popup first shows a
// promotion that is still due.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class DynamicMessage { WhatNew, Promo };

class ShowDynamicMessages final : public Component {
public:
    // The serial numbers of the messages shown last.
    static constexpr IntPref WhatsNewCounter{"WhatsNewCounter"};
    static constexpr IntPref PromoCounter{"PromoCounter"};

    // The popup has closed.
    static inline Event<> dynamicMessagePopupEvent;

    // True, once for each serial number, when there is such a message for this version of the game.
    static bool TakeIfDue(DynamicMessage kind);

    // Set it before opening the popup.
    DynamicMessage dynamicMessage = DynamicMessage::WhatNew;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DisplayPopUP();
    void OnClickBackClose();
};

}  // namespace Tarvelo
