// A way to play on a main menu: its button, the button's waiting look, and the count of players.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
struct OnlinePlayerCount;

class ModeCard final : public Component {
public:
    Button& GetButton() const;
    // Dims the card and turns a spinner over it.
    void ShowLoading(bool isLoading) const;
    // Hidden until the server has sent its counts.
    void ShowPlayerCount(int OnlinePlayerCount::*count) const;
};

}  // namespace Tarvelo
