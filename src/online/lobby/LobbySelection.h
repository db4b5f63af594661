// The stake stepper of the public Ludo set-up: one lobby at a time, from the second row of the Ludo lobby
// table (lobby id 2) on. It writes the chosen lobby into the public set-up record, can start on the
// highest stake that the player can afford, and shows the players online in that lobby.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "online/lobby/LobbyData.h"

namespace Tarvelo {

struct APIInGameData;
class Button;

// The record that the public set-up screens and the waiting rooms share.
APIInGameData& PublicSetUp();

class LobbySelection final : public Component {
public:
    static constexpr IntPref ompLobbyIndex{"ompLobbyIndex"};

    // By the set-up screen when that is created; the selector's own creation does nothing.
    void LoadAllReference();
    // Shows lobby `index` and makes it the stake.
    void ShowLobbyData(int index);
    int LobbyCount() const { return newLobbyCount; }

private:
    void OnEnable() override;

    void OnClickPlus();
    void OnClickMinus();
    void SetLobbyEscalted();
    void SetButtonsState();
    void SetLobbyCount();
    Routine SetPlayerCount(int index);

    Button* btnPlus = nullptr;
    Button* btnMinus = nullptr;
    LobbyValuesList lobbyValues;
    int newLobbyCount = 0;
    RoutineHandle countRoutine;
};

}  // namespace Tarvelo
