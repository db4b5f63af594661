// The Ludo scene's handle on the focus.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class EventSystemHandler final : public Component {
public:
    // Null while the Ludo scene is not loaded.
    static EventSystemHandler* GetInstance() { return eventSystemHandler; }

    // Takes the focus from wherever it is, and gives it to that control if it shows.
    void AssignFirstSelected(Node& control);

private:
    void OnCreate() override { eventSystemHandler = this; }

    static inline Handle<EventSystemHandler> eventSystemHandler;
};

}  // namespace Tarvelo
