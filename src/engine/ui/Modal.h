// On a popup that lies outside the screen state machine, such as a dropdown's list. While it is the top
// screen the back key closes it and reaches nothing else, and closing gives the focus back.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class Modal final : public Component {
public:
    void Open();
    void Close();

private:
    Handle<Selectable> focusBefore;
};

}  // namespace Tarvelo
