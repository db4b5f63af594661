// The way into a public Ludo table: a colour, a table of two or four, and a stake on the lobby stepper.
// Play checks the coins against the stake, in the popular mode warns about low gems on every second
// press, and opens the public waiting room of the table's size.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LobbySelection;
class Toggle;

class OnlineSelectionScreen final : public Component {
public:
    // The waiting room that Play opens; read by the not-enough-gems popup's Continue.
    int NextScreen() const { return nextScreen; }
    void OnClickPlay();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddListeners();
    void ShowWallet();
    void OnTogglePlayers(int players, bool isOn);
    void OnClickBack();
    Node& NotEnoughDiamondsPopup() const;

    LobbySelection* lobbySelection = nullptr;
    Toggle* tgl2p = nullptr;
    Toggle* tgl4p = nullptr;
    int nextScreen = 0;
    // Presses of Play in the popular mode that passed the coin check; never reset.
    int diamondDisplayCounter = 0;
};

}  // namespace Tarvelo
