// One player's token. It waits at home for a 1, walks what the dice show, climbs ladders, slides down
// snakes and finishes on the last box. Whatever a roll makes it do ends in asking the board for the next
// turn.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

class BoardController;
struct WarpBox;

class TokenController final : public Component {
public:
    static constexpr int kHome = -1;

    // Also its index in SNLConstants' users and its place in the order of turns.
    int tokenId = 0;
    // The seat whose die it uses.
    int diceId = 0;
    // The online player.
    std::string userId;
    int boxId = kHome;
    // Differs from `boxId` while it moves.
    int targetBoxId = kHome;

    void Init(BoardController& itsBoard, int id);

    bool IsOnBoard() const { return boxId > 0; }
    bool IsMoving() const { return boxId != targetBoxId; }
    // It has waited at home for so long that its next roll is a 1.
    bool IsDueToEnter() const { return !IsOnBoard() && failedRollCounter >= maxFailedRolls; }
    // Where it stands when it has the box to itself.
    Vec2 PlaceOn(int box) const;

    // Onto a box without a walk; a number that is no box is ignored. A snake or ladder that starts there is
    // followed too: visibly with `shouldCheckWarpInvoke`, and otherwise at once.
    void Teleport(int box, bool shouldCheckWarpInvoke);
    void ToggleRing(bool enable) { Find("Ring").SetActive(enable); }

private:
    void OnDiceRoll(int roll, int id);
    void HandleDiceRoll(int roll);
    void HandleDiceRollOnBoard(int roll);

    Routine MoveTokenNormal(int targetBox);
    Routine MoveTokenWarp(int endBox);
    Routine MoveOnSnake(WarpBox snake);
    Routine HopTo(Vec2 destination, float jumpPower);
    void ScalePawn(float& scaleDelta);

    void SetOff(int targetBox);
    void PutOn(int box);
    void CheckWarps();
    void Arrive(int box);
    void Finish();

    BoardController* board = nullptr;
    int maxFailedRolls = 0;
    int failedRollCounter = 0;
};

}  // namespace Tarvelo::SNL
