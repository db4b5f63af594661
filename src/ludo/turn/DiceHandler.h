// A seat's dice: its button, its animation, and the value, which online is the server's.
#pragma once

#include "ludo/turn/DiceRules.h"
#include "ludo/turn/User.h"

namespace Tarvelo {

class DiceHandler final : public SeatPart {
public:
    enum class DiceState { idle, playing };

    // `playing` from the click until the pawns have answered the roll.
    DiceState currDiceState = DiceState::idle;
    // The seat's step of an online turn; null offline.
    std::shared_ptr<TurnData> turnData;
    // Points at the dice of a person who is to roll.
    Node* diceArrowGO = nullptr;

    // Once the seat has its panel.
    void Init();
    void Reset();
    // The computer then rolls after a pause, a remote player as soon as the value is known.
    void ActivateDice(bool isActive);
    // A person's turn has begun, and the dice has not been clicked.
    bool AwaitsRoll() const { return awaitsRoll; }
    // Makes the button and the arrow agree with that, and with whether a popup is open.
    void RefreshButton();

    void OnClickDice();
    // Gives the roll up; the seat rolls again.
    void OnClickUndo();
    // Plays the pawn that the step of a remote player names.
    void CheckServerMove();
    // Only shows a roll that the server has made for the local player.
    Routine PlayFakeDiceAnimation(int diceValue);
    void AbortAllProcesses();

    // The next offline value.
    int RollDice();

private:
    Routine RollAfterPause();
    Routine PlayAnimation();
    Routine Tumble(int diceValue);
    void OnAnimationEnd(int diceValue);
    void OnTurnChange(int turn);
    Routine HideUnlessOnTurn();
    void ShowFace(int diceValue) const;
    DiceSet BlockedValues() const;
    std::vector<int> ValidDice();

    SixCounters sixes;
    bool awaitsRoll = false;
    RoutineHandle delayActivateDiceRoutine;
    RoutineHandle playAnimationRoutine;
    RoutineHandle delayDisableDiceRoutine;
};

}  // namespace Tarvelo
