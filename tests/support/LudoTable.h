// The fixture of tests that set up a Ludo position and play on from it with loaded dice.
#pragma once

#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/TurnHandler.h"
#include "tests/support/Journey.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {

class LudoTable : public Journey {
protected:
    // Each player's route indices; pawns that are not listed are in base.
    using Cells = std::vector<std::vector<int>>;
    // On the board of four.
    static constexpr int kHome = 56;

    void SetUp() override;

    // A player whose pawns are all home has finished, in the order of the seats.
    static APIInGameData Describe(GameMode mode, const Cells& cells, int turn = 0);
    // Leaves any running match, and waits for the end of the start strip.
    void Start(const APIInGameData& description);
    void Start(GameMode mode, const Cells& cells, int turn = 0) { Start(Describe(mode, cells, turn)); }

    // Every roll from now on.
    void LoadDice(int value);
    // Presses the focused dice, and waits until the pawns have answered.
    void Roll(int value);
    void Pick(int seat, int pawn);
    // Until the turn has ended.
    void Settle();

    static Pawn& PawnAt(int seat, int pawn) { return *Ludo::Match().users.at(seat)->userPawn.at(pawn); }
    static int SeatOnTurn() { return Ludo::Match().turnHandler->CurrentUser()->id; }
    // Without the pawns in base at the end of each list.
    static Cells Position();
};

}  // namespace Tarvelo
