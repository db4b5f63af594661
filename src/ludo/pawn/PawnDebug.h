// A tester's panel, there only with the scene's `enablePawnDebug`: it fixes the dice and moves any pawn by
// hand, without the rules.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

class PawnDebug final : public MatchPart {
public:
    // The value that the dice field starts with, if that is one; else `diceValue`.
    int GetDiceCheat(int diceValue) const;
    void OpenPawnDebugger(Pawn& chosen);

private:
    void OnCreate() override;
    void OnDisable() override { OnClickClose(); }

    void OnClickPawnDebug();
    void OnClickMove();
    void OnClickSpawn();
    void OnClickAllOut();
    void OnClickClose() { Find("Root").SetActive(false); }

    Pawn* pawn = nullptr;
};

}  // namespace Tarvelo
