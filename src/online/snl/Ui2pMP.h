// The cards, the die and the buttons of an online Snakes and Ladders match. When it is enabled it must hand
// its die to DiceController::SetDice.
// PENDING: the layout
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

class Ui2pMP final : public Component {
public:
    void ChangeDicePos() {}
    void DisableButtons() {}
    void EnableButtons() {}
    // Gives the focus to the profile button on the local player's card.
    void SelectOwnProfile() {}
};

}  // namespace Tarvelo::SNL
