// A server-driven way of playing a Ludo match, with three text events: "prevGame" resumes or starts the
// match and answers with the board, "play" reports the local player's move and answers with the next
// turn steps, and "exit" says that the player left. The answers go to the match's board loader and turn
// engine. The running online match speaks the table protocol of InGameSocketWrapper instead; this one
// works when a caller binds it to a match with LoadReferences before enabling it, and drives it.
#pragma once

#include "engine/core/Component.h"
#include "ludo/match/InGameLoader.h"
#include "online/table/MatchMessages.h"

namespace Tarvelo {

class InGameController;
class InGameUIManager;
class SocketHandler;

// The payload of "prevGame", in this field order.
struct GameResume {
    int resume = 0;
    int gameType = 0;
    int gameMode = 0;
    int players = 0;
    int pawns = 0;
    RECORD(resume, gameType, gameMode, players, pawns)
};

// The answer to "prevGame".
struct PrevGame {
    int statusCode = 0;
    PawnStack data;
    RECORD(statusCode, data)
};

// The payload of "play": the seat and pawn of the local player's last move.
struct Play {
    int user = 0;
    int pawn = 0;
    RECORD(user, pawn)
};

class GameRequestHandler final : public Component {
public:
    void LoadReferences(InGameController& match);

    void AddListeners();
    void RemoveListners();
    // Keeps `data` when given; sends the resume request once the socket is connected.
    void GameInit(const std::optional<Tarvelo::GameInit>& data);
    void OnSocketConnected() { InitGame(); }
    void InitGame();
    void PrevGameCall(int value);
    void OnPrevGame(const std::string& response);
    void TurnCall(const Play& play);
    void OnPlay(const std::string& response);
    void GameExitCall();
    void OnExit(const std::string& response);
    // Answers in the older form of the protocol. A start answer is 200 for a match to be resumed and 201
    // with the first turn steps for a new one.
    void GameInitResponse(const std::string& response);
    void ResultResponse(const std::string& response);
    void OnSocketError();
    void OpenSocket();
    void CloseSocket();

private:
    void OnEnable() override { AddListeners(); }
    void OnDisable() override { RemoveListners(); }

    InGameController* inGame = nullptr;
    InGameUIManager* inGameUI = nullptr;
    SocketHandler* socketHandler = nullptr;
    std::optional<Tarvelo::GameInit> gameData;
};

}  // namespace Tarvelo
