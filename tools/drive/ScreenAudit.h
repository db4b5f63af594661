// Opens every screen of both games, and of a match of each, and looks at each as a remote would: whether
// it shows a visible focus when it opens, which of its usable controls the direction keys cannot reach,
// and where the back key takes it.
#pragma once

#include "tools/drive/Driver.h"

namespace Tarvelo {

struct ScreenAudit {
    // "LUDO", "SNL", "LUDO match" or "SNL match", as the driver's list of screens says.
    std::string group;
    std::string screen;
    // False when the screen does not open by its name from a main menu or a match; nothing else is looked at.
    bool opens = false;
    // Also true when it has no control to focus.
    bool hasFocus = false;
    std::vector<std::string> unreachable;
    // What a toast shown on the screen covers: its controls, but those that fill most of it, and its titles.
    std::vector<std::string> controlsUnderAToast;
    std::vector<std::string> titlesUnderAToast;
    // Where the back key led, as "SCREEN" or "SCREEN/MATCH STATE"; "stays" when it did nothing, "quits"
    // when the game ended.
    std::string back;
};

// Uses and changes the driver's run: it ends on some main menu.
std::vector<ScreenAudit> AuditScreens(Driver& driver);
Json ToJson(const ScreenAudit& audit);

}  // namespace Tarvelo
