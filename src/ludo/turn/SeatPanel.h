// A seat's card beside the board: its name, its pawn and its dice. It lights up while the seat is on turn.
#pragma once

#include "engine/ui/Controls.h"
#include "ludo/turn/User.h"

namespace Tarvelo {

struct DiceSprite;
struct ProfileContent;

class SeatPanel final : public SeatPart {
public:
    enum class Hint { None, Roll, Pick };

    // For a new match.
    void Show(const ProfileContent& layout);
    void ShowHint(Hint hint);
    void ShowDice(const DiceSprite& sprite);
    // Stays in the tray, faintly, while the others play.
    void ShowLastRoll(const DiceSprite& sprite);
    void ShowLeft();

    Button& Dice() const { return Find<Button>("BtnDice"); }
    // Lies over the dice, and holds the focus while there is nothing to press.
    Button& DiceImage() const { return Find<Button>("Image"); }
    Node& Arrow() const { return Find("diceArrow"); }

private:
    void OnEnable() override { User::OnUserTurn.Add(this, &SeatPanel::OnUserTurn); }
    void OnDisable() override { User::OnUserTurn.Remove(this, &SeatPanel::OnUserTurn); }
    void OnUserTurn(int seat);
    Routine GoDarkNextFrame();

    Hint shownHint = Hint::None;
    RoutineHandle goingDark;
};

// On a dice image: only code gives it the focus, and it is out of use again once the focus has left.
class DiceClickServerHandler final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Tarvelo
