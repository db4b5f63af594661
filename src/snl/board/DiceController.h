// The dice of a match, one for each seat, and offline the cycle of turns: who rolls next, when the computer
// rolls by itself and when the match is over. Online the server decides all that, and a roll only shows
// the value that it chose.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {
class Button;
class Image;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class BoardController;

// What a layout has for one seat's die.
struct SeatDie {
    Button* button = nullptr;
    Image* body = nullptr;
    Image* dots = nullptr;
    Node* arrow = nullptr;
    // Where the arrow rests.
    Node* arrowAnchor = nullptr;
};

class DiceController final : public Component {
public:
    // With the roll and the token whose turn it is, once the die shows its face.
    Event<int, int> diceRollHandler;
    // As a roll starts.
    Event<> diceRolled;

    // By seat. The first becomes the current one.
    void SetDice(std::vector<SeatDie> seats);
    // The current die's button; null before the first match.
    Button* DieButton() const { return dice.empty() ? nullptr : Current().button; }
    // With `enableDice` the die stays in view even though it is not enabled.
    void EnableDie(bool enabled, bool enableArrow, bool enableDice);

    void RollDice();
    // Offline: prepares the turn of the board's current token, or ends the match.
    void DecideDiceRoll();
    // Shows the last roll in place of a rolling frame.
    void ResetDiceUI();
    void ClearEvents();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    BoardController& Board() const;
    const SeatDie& Current() const { return dice.at(currentSeat); }
    void SetDie(int seat);
    void ShowFrame(const SeatDie& die, int frame) const;
    int DrawRoll() const;
    Routine PlayAnimation();
    void DecideTurn();
    Routine AnimateArrow();

    std::vector<SeatDie> dice;
    int currentSeat = 0;
    // The rolling frames, and after them the faces.
    std::vector<Sprite> bodySprites;
    std::vector<Sprite> dotSprites;
    RoutineHandle arrowRoutine;
    bool isFirstTime = false;
    int roll = 0;
};

}  // namespace Tarvelo::SNL
