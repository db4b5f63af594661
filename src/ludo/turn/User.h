// One of the six seats: who plays it, its state, its route, its pawns and its panel. The seat's rules are
// companions on the same node.
#pragma once

#include "ludo/match/InGameConstants.h"
#include "ludo/match/InGameController.h"
#include "ludo/turn/TurnData.h"

namespace Tarvelo {

class AIPlay;
class AutoMoveHandler;
class Button;
class DiceHandler;
class KillCheck;
class ProfileServerPlayer;
class SeatPanel;
class Teleport;
class UserAction;

class User final : public MatchPart {
public:
    // With the seat, when its turn starts and is not skipped.
    static inline Event<int> OnUserTurn;

    int id = 0;
    UserType userType = UserType::PLAYER;
    UserState state = UserState::INACTIVE;
    // The place, from 1; the number of players until the seat finishes.
    int winnerNumber = InGameConstants::WIN_NUMBER_DEFAULT;
    std::string dispName;
    // Taken out of the running match by Leave.
    bool left = false;
    int partnerId = InGameConstants::NO_PARTNER;
    int lastSelectedPawn = 0;

    // Route index i is the board cell pathId[i], drawn at path[i]. The last is home.
    std::vector<Vec2> path;
    std::vector<int> pathId;
    // The pawns in play, by pawnId, and those that the last roll activated.
    std::vector<Pawn*> userPawn;
    std::vector<Pawn*> aiPawns;

    UserAction* userAction = nullptr;
    DiceHandler* diceHandler = nullptr;
    KillCheck* killCheck = nullptr;
    Teleport* teleport = nullptr;
    AIPlay* aiPlay = nullptr;
    AutoMoveHandler* autoMoveHandler = nullptr;
    ProfileServerPlayer* serverPlayerData = nullptr;
    // The one in use; null until the seat has first been taken.
    SeatPanel* panel = nullptr;
    Button* btnUndo = nullptr;

    bool IsAI() const { return userType == UserType::AI; }
    bool IsServer() const { return userType == UserType::SERVER; }
    // A person at this device.
    bool IsPlayer() const { return userType == UserType::PLAYER; }
    const std::string& GetDispName() const { return dispName; }
    TokenColor GetTokenColor() const { return InGame().apiPlayerStats.listOfUserData.at(id).tokenColor; }
    Color GetColor() const { return InGameConstants::ColorOf(GetTokenColor()); }
    const Sprite& GetTokenSprite() const { return InGame().GetTokenSprite(GetTokenColor()); }
    int HomeIndex() const { return static_cast<int>(path.size()) - 1; }
    // Null outside team-up.
    User* Partner() const { return InGame().SeatedUser(partnerId); }
    // Whose pawns this seat's roll moves: its own, or once it has finished, its partner's.
    User& RollsFor() { return state == UserState::WON && Partner() ? *Partner() : *this; }

    // Seats the player that the controller's match names for this seat.
    void SetPlayerData();
    // `step` is null offline.
    void ActivateUser(std::shared_ptr<TurnData> step);
    // Clears the seat off the board; `state` is the caller's to set. See InGameController::RemoveSeat.
    void Leave();
    void Reset();
    // Stops the dice, the pawns and the turn timer.
    void AbortAllProcesses();

private:
    void OnAttach() override;
    void EnableProfileUI();
    void LoadPawns();
    void Clear();
};

// The base of a seat's companions.
class SeatPart : public MatchPart {
protected:
    User& Seat() const {
        if (!seat) seat = &GetInParents<User>();
        return *seat;
    }

private:
    mutable User* seat = nullptr;
};

}  // namespace Tarvelo
