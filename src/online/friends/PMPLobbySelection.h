// The private Ludo lobbies on the play-with-friends screen: a tab to create a room, with the stake
// stepper over every row of the Ludo lobby table, and a tab to join one by its code. The screen sends
// the request; this only switches the tabs and chooses the stake.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "online/lobby/LobbyData.h"

namespace Tarvelo {

class Button;

namespace BV {
class PlayWithFriendsScreen;
}  // namespace BV

class PMPLobbySelection final : public Component {
public:
    static constexpr IntPref prefsPMPLobbyIndex{"pmpLobbyIndex"};
    static constexpr IntPref prefsPannelIndex{"PannelIndex"};

    void LoadReferences();
    void AddListeners();
    // Each time the screen is enabled: the create tab, the escalation, and the chosen lobby.
    void Reset();
    int LobbyCount() const { return newLobbyCount; }

private:
    void OnClickCreateRoom();
    void OnClickJoinRoom();
    void OnClickPlus();
    void OnClickMinus();
    void ShowTab(bool isCreate);
    void SetLobbyEscalted();
    void SetButtonsState();
    void ShowLobbyData(int index);
    Routine SetPlayerCount();

    BV::PlayWithFriendsScreen* playWithFriendsScreen = nullptr;
    Button* btnPlus = nullptr;
    Button* btnMinus = nullptr;
    LobbyValuesList lobbyValues;
    int newLobbyCount = 0;
};

}  // namespace Tarvelo
