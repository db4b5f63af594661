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

    // Whether a message of that serial number for this version of the game has yet to be shown.
    static bool IsDue(DynamicMessage kind);
    // Once it shows.
    static void MarkShown(DynamicMessage kind);
    // Both at once.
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
