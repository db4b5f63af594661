// The controller of the Ludo match, through which all its parts reach one another. A match runs from
// LoadGame to Reset. The references are valid from the moment the node "InGame" is looked into, also
// before the first match.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

class Board;
class DoublingHandler;
class InGameLoader;
class InGamePopupsManager;
class InGameRecorder;
class InGameResourceManager;
class InGameSocketWrapper;
class InGameUIManager;
class IngameTvButtonHandler;
class Pawn;
class PawnDebug;
class PawnDepthHandler;
class ResultHandler;
class TurnHandler;
class User;
struct GameModeData;

class InGameController final : public Component {
public:
    TurnHandler* turnHandler = nullptr;
    InGameResourceManager* resourceManager = nullptr;
    InGameUIManager* inGameUIManager = nullptr;
    InGamePopupsManager* popupsManager = nullptr;
    ResultHandler* resultHandler = nullptr;
    Board* board = nullptr;
    PawnDepthHandler* pawnDepthHandler = nullptr;
    DoublingHandler* doublingHandler = nullptr;
    InGameRecorder* recorder = nullptr;
    InGameLoader* loader = nullptr;
    InGameSocketWrapper* requestHandler = nullptr;
    IngameTvButtonHandler* tvBtnHandler = nullptr;
    Node* gamePlay = nullptr;
    // The roots of the coach marks on the board and over the seats' panels.
    Node* tutorialInGameBoard = nullptr;
    Node* tutorialInGameProfile = nullptr;

    // The running match; between matches, the last one.
    APIInGameData apiPlayerStats;
    ModeDataArray defaultPlayerData;
    const GameModeData* gameModeData = nullptr;
    bool isGameLoadFromPreviousGame = false;
    // From the first turn until Reset.
    bool isGameActive = false;
    // The match against the computer has been paid and counted. Cleared by Reset.
    bool isResultBooked = false;

    // All six, by seat.
    std::vector<User*> users;
    // The seated players, and their pawns; empty between matches.
    std::vector<User*> activeUsers;
    std::vector<Pawn*> activePawns;

    // A turn ends when both are 0; see UserAction.
    int pawnTurnCount = 0;
    int turnKillCount = 0;

    // Settings of the scene. `enableAI` lets the computer play the people's seats too.
    bool enableTeleport = false;
    bool enableAI = false;
    bool enablePawnDebug = false;
    // Switched by the debug panel: pawns land without consequences.
    bool pawnDebug = false;

    // The description must pass IsPlayable.
    void LoadGame(APIInGameData playerStats, ModeDataArray dispData, bool isGameLoadFromLastSaved);
    void Reset();
    // Takes a seat out of a local match for good and lets play go on, whatever the seat was doing. When that
    // ends the match, the result screen opens and the answer is false. Before the first turn it only
    // clears the seat.
    bool RemoveSeat(User& user);

    GameMode GetGameMode() const { return apiPlayerStats.gameMode; }
    bool IsServerGame() const { return IsOnline(GetGameMode()); }
    bool IsUndoEnable() const;
    // Null for a count outside 2 to 6, and for any type but CLASSIC.
    const GameModeData* GetGameModeData(GameType gameType, int numOfPlayers) const;
    const Sprite& GetTokenSprite(TokenColor color) const;
    bool IsSafeCell(int cellId) const;
    // Null unless that seat takes part.
    User* SeatedUser(int seat) const;
    PawnDebug& PawnDebugger() const;

    void CheckAndShowBanner();
    static bool CanShowBanner(GameMode mode, int noOfUsers);

private:
    void OnAttach() override;
    void ClearTable();
    void SetTurnTimerData();
    void ShowPreGameAd() const;
    Routine ShowBanner();

    RoutineHandle bannerRoutine;
};

// The base of the components on "InGame" and below it.
class MatchPart : public Component {
protected:
    InGameController& InGame() const {
        if (!inGame) inGame = &GetInParents<InGameController>();
        return *inGame;
    }

private:
    mutable InGameController* inGame = nullptr;
};

}  // namespace Tarvelo
