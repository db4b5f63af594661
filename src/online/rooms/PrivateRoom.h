// What the two private waiting rooms have in common: WaitingForPlayerScreen (Ludo, up to four players,
// started by its owner) and WaitingForPlayerScreenSNL (Snakes and Ladders, two players, started by the
// server once both have come). A room shows its code, who has joined and the stake, and follows the
// table's records until the table runs, when the room hands over to the match, or until the table is
// destroyed. Back opens the quit popup, which leaves the table.
//
// The room keeps hearing its table while the friend and buddy picker covers it, and returns when the
// table starts: the stored record is shown again whenever the room is.
#pragma once

#include "engine/core/Component.h"
#include "online/rooms/RoomSwitches.h"

namespace Tarvelo {

struct PlayerData;
struct TableInit;
struct TableInitPlayerData;
class Button;
class Image;
class Text;

class PrivateRoom : public Component {
public:
    // Back, info, play, the switches and the add-player buttons; for the quit popup.
    void SwitchButtonsInteractable(bool value);
    void SelectInfoBtn();
    void CheckForPvtInviteFromOutside();
    Button& BackButton() const { return *btnBack; }
    Node& QuitPopup() const;

    int PlayerJoined() const { return playerJoined; }

protected:
    // `isBV`: the Ludo room, with `totalOpponents` of 3; else the Snakes-and-Ladders room with 1.
    explicit PrivateRoom(bool isBV) : isBV(isBV), totalOpponents(isBV ? 3 : 1) {}

private:
    struct Slot {
        Image* picture = nullptr;
        Button* addPlayer = nullptr;
        Text* name = nullptr;
        Node* nameHolder = nullptr;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLanguageChange();
    void OnClickMusic(bool isOn);
    void OnClickSound(bool isOn);
    void OnClickShare();
    void OnClickBack();
    void OnClickBtnInfo();
    void OnClickPlay();
    void OnClickAddPlayer();
    void HideTutorial();
    void ClosePrizePanel();

    // Heard for the life of the room: shown, or while the picker covers it.
    void OnAnyTableInit(const std::string& response);
    void OnTableInit(const std::string& response);
    void OnSocketConnected();
    void OnSocketDisconnected() {}
    void OnUserData(const std::string& res);

    void ShowWhoStartTheGame(const TableInit& table);
    void DesiplayGameData(const TableInit& table);
    void OpentdataReset();
    void ControllPlayButton(const std::string& ownerId, int seats);
    void ShowOppenentData(int count);
    void DisplayPlayerDetails(const TableInitPlayerData& player, int slot);
    void CheckingForLobbiesUI(int lobbyNumber);
    void EndRoom(bool isDestroyed);
    // A record can hide or switch off the control that has the focus: the place just filled, and once the
    // table runs the back button and the free places, while the room may stay for seconds yet. The focus
    // then moves to a switch.
    void KeepTheFocus();
    void EmitTableInitFun();
    static void ClearChallengeSentLists();

    Routine SetPlayerCount();
    Routine EmitTableInitReconnect();
    // Ludo.
    Routine StartGame();
    // Snakes and Ladders.
    Routine StartPvtTableGame();

    const bool isBV;
    const int totalOpponents;
    Button* btnBack = nullptr;
    Button* btnShare = nullptr;
    Button* btnInfo = nullptr;
    Button* btnPlay = nullptr;
    Node* panelInfo = nullptr;
    RoomSwitches switches;
    Text* txtRoomCode = nullptr;
    Text* txtGameOrEntry = nullptr;
    Text* txtPlayerCount = nullptr;
    Image* imgUserProfilePic = nullptr;
    Node* txtStartGame = nullptr;
    Node* transformCoinBox = nullptr;
    std::vector<Slot> slots;

    bool gameIsStarted = false;
    // The Ludo table whose stake the room has taken: the server takes it once, as the table starts.
    std::string stakedTable;
    int playerJoined = 1;
    bool isGameReconnected = false;
    bool isLobbyIdExcludedForPMPDeduction = false;
    bool isFirstTimeMusic = true;
    bool isFirstTimeSound = true;
    std::unique_ptr<PlayerData> playerData;
    RoutineHandle emitTableInitRoutine;
    RoutineHandle countRoutine;
    RoutineHandle startRoutine;
};

class WaitingForPlayerScreen final : public PrivateRoom {
public:
    WaitingForPlayerScreen() : PrivateRoom(true) {}
};

namespace SNL {

class WaitingForPlayerScreenSNL final : public PrivateRoom {
public:
    WaitingForPlayerScreenSNL() : PrivateRoom(false) {}
};

}  // namespace SNL

}  // namespace Tarvelo
