/*
 * Plays a Ludo match over text events: a call serialises its request, and the handler of the
 * answer parses it and passes the turn steps to the turn engine. LoadReferences has to run first,
 * as the handlers use the match without a check and AddListeners subscribes nothing without a
 * socket handler. GameInit keeps the match data and then either asks for the board or opens the
 * socket, in which case OnSocketConnected takes the start up again. Answers to a start or a move
 * that do not parse, or bring an unexpected status, end in the loading overlay with a retry.
 */
#include "online/ludo/GameRequestHandler.h"

#include "engine/base/Json.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/TurnHandler.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(GameRequestHandler);

namespace {

constexpr int kSuccess = 200;
// Accepted by GameInitResponse alone; the other handlers that look at the status take 200 and
// treat 201 as a failure.
constexpr int kNewGame = 201;

// The retry lives on the loading overlay, which has to be up for it to be seen.
void OfferRetry(InGamePopupsManager& popups) {
    popups.ShowLoading({}, true);
    popups.ShowLoadingRetry();
}

// Copies each step into an object of its own, as the turn queue takes shared pointers and the
// parsed answer is gone when its handler returns.
std::vector<std::shared_ptr<TurnData>> Shared(const std::vector<TurnData>& steps) {
    std::vector<std::shared_ptr<TurnData>> shared;
    shared.reserve(steps.size());
    for (const TurnData& step : steps) shared.push_back(std::make_shared<TurnData>(step));
    return shared;
}

}  // namespace

void GameRequestHandler::LoadReferences(InGameController& match) {
    inGame = &match;
    inGameUI = match.inGameUIManager;
    socketHandler = Root().socketHandler;
}

void GameRequestHandler::AddListeners() {
    Log::Debug("GameReqHandler : {0}", GetNode().Name());
    // A component enabled before LoadReferences subscribes to nothing, and needs AddListeners once
    // more after it is bound.
    if (!socketHandler) return;
    SocketEventReceiver& bus = *socketHandler->socketEventReceiver;
    bus.onPrevGame.Add(this, &GameRequestHandler::OnPrevGame);
    bus.onPlay.Add(this, &GameRequestHandler::OnPlay);
    bus.onExit.Add(this, &GameRequestHandler::OnExit);
}

void GameRequestHandler::RemoveListners() {
    if (!socketHandler) return;
    SocketEventReceiver& bus = *socketHandler->socketEventReceiver;
    bus.onPrevGame.Remove(this, &GameRequestHandler::OnPrevGame);
    bus.onPlay.Remove(this, &GameRequestHandler::OnPlay);
    bus.onExit.Remove(this, &GameRequestHandler::OnExit);
}

void GameRequestHandler::GameInit(const std::optional<Tarvelo::GameInit>& data) {
    // A call without data keeps what an earlier call brought, so a retry can repeat the start.
    if (data) gameData = data;
    socketHandler->isConnected ? InitGame() : OpenSocket();
}

void GameRequestHandler::InitGame() {
    if (!gameData) return;
    Log::Debug("Game init : {0} players, {1} pawns", gameData->players, gameData->pawns);
    // Nothing is sent for a match that is no longer active, for example when the socket connects
    // after OnExit.
    if (inGame->isGameActive) PrevGameCall(1);
}

// Reads gameData without a check, so GameInit must have stored it; InitGame tests that before it
// calls.
void GameRequestHandler::PrevGameCall(int value) {
    const GameResume resume{.resume = value,
                            .gameType = static_cast<int>(gameData->gameType),
                            .gameMode = static_cast<int>(gameData->gameMode),
                            .players = gameData->players,
                            .pawns = gameData->pawns};
    const std::string json = ToJson(resume);
    Log::Debug("Prev game : {0}", json);
    socketHandler->CallEmit(NetworkConstant::PREV_GAME, Json(json));
}

void GameRequestHandler::OnPrevGame(const std::string& response) {
    Log::Debug("Previous game : {0}", response);
    const std::optional<PrevGame> answer = FromJson<PrevGame>(response);
    InGamePopupsManager& popups = *inGame->popupsManager;
    // The overlay goes down whatever the answer is; OfferRetry puts it up again on a failure.
    popups.ShowLoading({}, false);
    if (!answer || answer->statusCode != kSuccess) return OfferRetry(popups);
    inGame->doublingHandler->Reset();
    inGame->Get<InGameLoader>().UpdateGameBoard(answer->data);
    inGame->turnHandler->UpdateTurnQueue(Shared(answer->data.data));
    // The player is activated last, when the board and the queue already hold the server's state.
    inGame->turnHandler->ActivateUser();
}

void GameRequestHandler::TurnCall(const Play& play) {
    const std::string json = ToJson(play);
    Log::Debug("Data : {0}", json);
    socketHandler->CallEmit(NetworkConstant::PLAY, Json(json));
}

void GameRequestHandler::OnPlay(const std::string& response) {
    Log::Debug("Play Response : {0}", response);
    const std::optional<GamePlayData> answer = FromJson<GamePlayData>(response);
    InGamePopupsManager& popups = *inGame->popupsManager;
    // A failed answer leaves the queue untouched, so the steps from before are not lost to an
    // empty list.
    if (!answer || answer->statusCode != kSuccess) return OfferRetry(popups);
    popups.ShowLoading({}, false);
    // Unlike the start of a match, this does not activate a user; it only hands on the new steps.
    inGame->turnHandler->UpdateTurnQueue(Shared(answer->data));
}

void GameRequestHandler::GameExitCall() { socketHandler->CallEmit(NetworkConstant::EXIT, Json("")); }

void GameRequestHandler::OnExit(const std::string& response) {
    // The match is over here whatever the answer says; its text is only logged.
    inGame->isGameActive = false;
    Log::Debug("Exit response : {0}", response);
}

void GameRequestHandler::GameInitResponse(const std::string& response) {
    const std::optional<GamePlayData> answer = FromJson<GamePlayData>(response);
    InGamePopupsManager& popups = *inGame->popupsManager;
    // 200 offers the resume popup and leaves the turn queue alone, 201 starts at once with the
    // steps received, and everything else leads to the retry.
    if (answer && answer->statusCode == kSuccess) return popups.ShowPrevGamePopup();
    if (!answer || answer->statusCode != kNewGame) return OfferRetry(popups);
    popups.ShowLoading({}, false);
    inGame->turnHandler->UpdateTurnQueue(Shared(answer->data));
    inGame->turnHandler->ActivateUser();
}

void GameRequestHandler::ResultResponse(const std::string& response) {
    inGame->resultHandler->responseData = FromJson<Tarvelo::ResultResponse>(response);
    // Cleared even when the result could not be parsed, so InitGame does not ask to resume the
    // match.
    inGame->isGameActive = false;
}

void GameRequestHandler::OnSocketError() { OfferRetry(*inGame->popupsManager); }
// A retry pressed again while the server is slow to let the socket in would otherwise start it over each
// time.
void GameRequestHandler::OpenSocket() { socketHandler->OpenUnlessUnderWay(); }
void GameRequestHandler::CloseSocket() { socketHandler->DisconnectFromSocket(); }

}  // namespace Tarvelo
