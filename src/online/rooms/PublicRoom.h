// What the two public waiting rooms have in common (WaitingForPlayerScreenOMP2p, of both games, and
// WaitingForPlayerScreenOMP4p, of Ludo). A room shows the stake, the player and a search in the
// opponents' places, runs a 40-second countdown, and gives the player five seconds to go back for free
// (BackButtonDeacivate). Then it asks for a table, and follows the table's records until the table runs,
// when it takes the stake once and starts the match, or until the server destroys it or the countdown
// runs out, when it opens the no-table popup.
//
// It hears nothing of the server before its request has gone out, and nothing once it is hidden. A room
// that closes on its countdown gives up the seat that its request took, so that the server does not start
// that table unseen; once the table runs, the countdown closes nothing and the match starts.
#pragma once

#include "engine/core/Component.h"
#include "online/rooms/RoomRequest.h"
#include "online/rooms/RoomSwitches.h"

namespace Tarvelo {

struct APIInGameData;
struct PlayerData;
struct TableInit;
class BackButtonDeacivate;
class Button;
class DeviceTimer;
class Image;
class Text;

class PublicRoom : public Component {
public:
    // The length of the countdown and of the ring, in seconds.
    static constexpr int targettime = 40;

    // Seats 1 to 3 of a match set-up, coloured after seat 0.
    static void LoadPendingTokenColor(APIInGameData& argData);
    // The payload of "LUDO_public_room" or "SNL_public_room", for the current game and set-up. Starts a
    // user-data exchange when one is needed first. With `isChipsAlways`, "nChipsToAdd" is there in every
    // request.
    static RoomRequest BuildRoomRequest(bool isChipsAlways);

protected:
    struct Paths {
        std::string myName;
        std::string myPicture;
        std::string timerId;
        // On the switches.
        bool hasHighlights = false;
    };
    explicit PublicRoom(Paths paths) : paths(std::move(paths)) {}

    // The opponents' places as they are before anybody joins.
    virtual void ResetOpponents() = 0;
    virtual void OnWaiting(const TableInit& table) = 0;
    virtual void OnCountdownOver() = 0;
    virtual bool IsChipsAlways() const = 0;
    // Sets gameIsStarted at once and clears it when the match has been started.
    virtual Routine StartGame() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenNoTableFound();
    void StopSearchSound();
    void RestartSearchSound();
    // Gives the seats of the table to the Snakes-and-Ladders tokens, keeping those already given.
    static void SeatSnlUsers(const TableInit& table);
    // The coins of the seats fly to the pot, which then shows.
    void FlyStakesToPot(int seats);
    void StartLudoMatch(APIInGameData& setUp);
    APIInGameData& SetUp() const;
    // The opponent pictures, in slot order.
    std::vector<Image*> opponentPictures;

    bool gameIsStarted = false;
    RoutineHandle startRoutine;

private:
    void LoadReferences();
    void AddButtonListeners();
    void DesiplayGameData();
    void ShowTextOnUi(int dynamicKey);
    void StartTimer();
    void OnTimerFinished();
    void GiveUpTheSeat();
    void TableInitEventCall();
    void AddExternalListenrs();
    void RemoveExternalListenrs();

    void OnClickBack();
    void OnClickMusic(bool isOn);
    void OnClickSound(bool isOn);

    void OnGetRoom(const std::string& response);
    void OnTableInit(const std::string& response);
    void OnUserData(const std::string& res);
    void OnSocketConnected();
    void OnSocketDisconnected() {}
    void EmitTableInit();

    Routine BackTimmer();
    Routine UpdateTimerText();
    Routine InitTimers();
    Routine SetPlayerCount();
    Routine EmitTableInitReconnect();

    const Paths paths;
    Text* txtGameMode = nullptr;
    Text* timerText = nullptr;
    Image* imgTimmer = nullptr;
    Text* txtPlayerCount = nullptr;
    Image* imgMyProfilePic = nullptr;
    Node* transformCoinBox = nullptr;
    DeviceTimer* Timmer = nullptr;
    BackButtonDeacivate* btnDeactive = nullptr;
    Button* btnBack = nullptr;
    RoomSwitches switches;

    int spinSFXid = -1;
    std::unique_ptr<PlayerData> playerData;
    bool isGameReconnected = false;
    bool isListening = false;
    // This visit's request has gone out, and the table that it was given, once known.
    bool isAsked = false;
    std::optional<std::string> askedTable;
    RoutineHandle emitTableInitRoutine;
    RoutineHandle ringRoutine;
    RoutineHandle textRoutine;
    RoutineHandle countRoutine;
};

}  // namespace Tarvelo
