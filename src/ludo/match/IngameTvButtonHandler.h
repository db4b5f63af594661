// Decides which of the board's controls the remote can use, and where the focus goes. Nothing is
// remembered across a popup: the buttons follow from who has yet to roll and which pawns may move, so play
// can go on behind one. While there is nothing to press, the focus rests on a seat's dice image.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

class Button;
enum class TUT_INGAME_SCREENS;

class IngameTvButtonHandler final : public MatchPart {
public:
    // False while a popup holds the focus.
    bool switchAllowed = true;

    // Switching on also places the focus.
    void SwitchInteractable(bool value);
    // Gives the focus to a control of the board, unless something lies over the board.
    void Focus(Button& control);
    // On the dice image of whoever has the remote while that seat plays.
    void RestFocusOn(const User& user);
    // Lets the direction keys step through the pawns that may move, also within a stack, and focuses one.
    void OfferPawns(const User& user, Pawn& first);

    // To the seat that has the remote while the seat on turn plays, as switching on places it.
    void FocusTurn();
    // To the local player's dice when it can be rolled, else to its image.
    void OnlineDiceSelection();
    void ProfileServerDiceSelection() { OnlineDiceSelection(); }
    void CloseInGameTutorial() { OnlineDiceSelection(); }
    void PostBuddyRequestSelection();
    // Unless that coach mark has been completed.
    void CloseTutorial(TUT_INGAME_SCREENS screen);

private:
    void SwitchPanel(const User& user) const;
    void FocusSeat(const User& user);
    const User& SeatAtRemote(const User& onTurn) const;
    std::vector<Button*> HudButtons() const;
};

}  // namespace Tarvelo
