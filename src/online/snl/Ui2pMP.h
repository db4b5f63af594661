// The layout of an online Snakes and Ladders match: the die, whose place follows the turn, the help button
// and the two player cards, the local player's ("ProfileYou") and the opponent's ("ProfileCom"). It starts
// and stops the cards' turn timers at each new turn, keeps the remote's focus on the right button, and
// takes the turn time up again when the application comes back to the front.
#pragma once

#include "engine/core/Component.h"
#include "online/SeatCard.h"

namespace Tarvelo {
class Button;
}

namespace Tarvelo::SNL {

class ServerPlayerProfileSNL;

class Ui2pMP final : public Component {
public:
    static constexpr int maxAutoMoves = SeatCard::kDots;

    // The die may be used; not while a popup of the television covers the match.
    bool isDiceOn = false;

    // At every new turn.
    void ActivateUser(bool isUserTurn);
    // The die follows the turn: to the local player's card on their turn, else to the opponent's.
    void ChangeDicePos();
    void DisableButtons();
    void EnableButtons();
    // The die on the local player's turn, else the holder on their card.
    void SetSelection();
    // Gives the focus to the profile button on the local player's card.
    void SelectOwnProfile();

    ServerPlayerProfileSNL& You() const { return *spYou; }
    ServerPlayerProfileSNL& Other() const { return *spOther; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SetUiData();
    void OnClickHelp();
    void OnClickDice();
    bool IsLocalTurn() const;
    void SelectDieOrHolder(bool isLocalTurn);

    Vec2 compDicePos;
    Vec2 playerDicePos;
    Button* btnImgHolder = nullptr;
    Button* btnDice = nullptr;
    Button* btnHelp = nullptr;
    ServerPlayerProfileSNL* spYou = nullptr;
    ServerPlayerProfileSNL* spOther = nullptr;
};

}  // namespace Tarvelo::SNL
