// The turn engine: whose turn it is and whether that seat plays again. Offline each turn starts the next;
// online only the server's steps do.
#pragma once

#include <deque>
#include "ludo/match/InGameConstants.h"
#include "ludo/match/InGameController.h"
#include "ludo/turn/TurnData.h"

namespace Tarvelo {

class TurnHandler final : public MatchPart {
public:
    // For BonusTurnCheck: a bonus that no roll gave.
    static constexpr int kGrantedBonus = 0;

    // With `turn`, at the start of every turn.
    Event<int> turnChange;

    // Offline a position among the seated players, online a seat.
    int turn = 0;
    // The seat plays again when both are set.
    bool bonusTurn = false;
    bool turnUsed = false;
    int lastDiceValue = InGameConstants::DEFAULT_DICE_VALUE;

    // Online: the running step, and the seconds that a turn has and has left.
    std::shared_ptr<TurnData> currTurnData;
    float maxTurnTimer = 0;
    float currTimer = 0;

    // Null between matches.
    User* CurrentUser() const;
    // Starts the next turn.
    void ActivateUser();
    void TurnComplete();
    void TurnUsed() { turnUsed = true; }
    // Assigns the flag: each roll decides anew.
    void BonusTurnCheck(int diceValue);
    void ResetBonus() { bonusTurn = turnUsed = false; }
    // Freezes the match where it is, until Reset.
    void Stop();
    void Reset();

    // These three drop a step whose seat, dice value or pawn does not exist.
    void UpdateTurnQueue(const std::vector<std::shared_ptr<TurnData>>& steps);
    void ProcessDice(const TurnData& step);
    void ProcessPawn(const TurnData& step);

private:
    void OnApplicationFocus(bool hasFocus) override;
    bool IsSound(const TurnData& step) const;
    User* SeatAwaiting(const TurnData& step);
    Routine WaitForTurnData();
    void RetryOnConnectionError();

    std::deque<std::shared_ptr<TurnData>> turnDataQueue;
    RoutineHandle waiting;
    bool isStopped = false;
};

}  // namespace Tarvelo
