// The four seats round the board of an offline match, clockwise from the lower left.
#pragma once

#include "snl/board/DiceController.h"

namespace Tarvelo::SNL {

class Ui4p final : public Component {
public:
    // Seats the players of the current match, and hides the seats that stay empty.
    void ShowPlayers();
    // By seat.
    std::vector<SeatDie> Dice() const;
};

}  // namespace Tarvelo::SNL
