// Connects an online Snakes and Ladders match to the server. It sits on the node "Game", beside the match
// controller. The server decides whose turn it is and what the die shows, and each record that starts a
// turn lays the tokens where the server has them; between records the board moves the tokens itself.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "ludo/turn/TurnData.h"
#include "online/table/MatchMessages.h"

namespace Tarvelo {
enum class GeneralNotificationStatus;
class SocketHandler;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class InGameController;
class InGameUi;

class SNLSocketWrapper final : public Component {
public:
    // With the last game's status, once the match has opened its notice for a table that ended meanwhile.
    static inline Event<GeneralNotificationStatus> lastGameNoticePopupSNLEvent;

    // The result screen is open for the finished table; every Running record clears it.
    bool ResultShown = false;
    // The turn under way; none before the first.
    std::optional<TurnData> turnData;
    // A reconnect poll is outstanding.
    bool isGameReconnected = false;

    // By the match controller, when it loads.
    void LoadReferences(InGameController& controller);
    // Hands every seat's player to the entry of SNLConstants' users at its seat.
    void LoadServerPlayerProfiles();
    // The board's start in a server game. Without a record the one given before stays.
    void GameInit(std::optional<Tarvelo::GameInit> data = std::nullopt);
    void InitGame();
    void ResetBoard();

    bool IsUserTurn() const;
    // Sends nothing unless it is the local player's turn.
    void EmitThrowDice();
    void LeaveGame();
    void EmitLeaveGame();

    void OnTableInit(const std::string& response);
    void OnThrowDice(const std::string& response);
    void OnTimer(const std::string& response);
    void OnLeave(const std::string& response);
    void OnUserData(const std::string& response);
    void OnSocketConnected();
    void OnSocketDisconnected();

private:
    void OnDisable() override;

    void AddListeners();
    void RemoveListeners();
    // Makes the first token of the seat `user` the one whose turn it is; none matching leaves it.
    void PointTurnAt(int user);
    Routine EmitTableInit();

    InGameController* inGame = nullptr;
    InGameUi* inGameUI = nullptr;
    SocketHandler* socketHandler = nullptr;
    std::optional<Tarvelo::GameInit> gameData;
    RoutineHandle emitTableInitRoutine;
};

}  // namespace Tarvelo::SNL
