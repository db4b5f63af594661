/*
 * Wires the parts of the Ludo match together and takes a match from LoadGame to Reset. OnAttach
 * collects the references, LoadGame clears the table, stores the description and lets the loader
 * build from it, and Reset clears the table again and forgets the saved state. In between, the
 * parts share the two turn counters, which RemoveSeat corrects when a player goes. Local matches
 * also ask for ads here; server matches return before that.
 */
#include "ludo/match/InGameController.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "ludo/board/Board.h"
#include "ludo/match/InGameLoader.h"
#include "ludo/match/InGameRecorder.h"
#include "ludo/match/InGameResourceManager.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnDebug.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"
#include "offline/saves/SavedGames.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/ludo/UndoHandeler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameController);

using namespace InGameConstants;

// Parts are found by type on this node and by name below it, so renaming one of these nodes in the
// scene breaks the wiring.
void InGameController::OnAttach() {
    turnHandler = &Get<TurnHandler>();
    resourceManager = &Get<InGameResourceManager>();
    resultHandler = &Get<ResultHandler>();
    doublingHandler = &Get<DoublingHandler>();
    recorder = &Get<InGameRecorder>();
    loader = &Get<InGameLoader>();
    requestHandler = &Get<InGameSocketWrapper>();
    tvBtnHandler = &Get<IngameTvButtonHandler>();
    inGameUIManager = &Find<InGameUIManager>("InGameUIManager");
    popupsManager = &Find<InGamePopupsManager>("InGameUIManager");

    gamePlay = &Find("GamePlay");
    board = &gamePlay->Find<Board>("Board");
    pawnDepthHandler = &gamePlay->Find<PawnDepthHandler>("PawnDepthHandler");
    tutorialInGameBoard = &gamePlay->Find("TutorialInGameBoardRoot");
    tutorialInGameProfile = &gamePlay->Find("Players/TutorialInGameProfileRoot");
    for (int seat = 0; seat < MAX_SEATS; ++seat) {
        users.push_back(&gamePlay->Find<User>(fmt::format("Players/{}", seat)));
        // The index in `users` and the id are both the seat number.
        users.back()->id = seat;
    }

    enableTeleport = GetNode().Config<bool>("enableTeleport");
    enableAI = GetNode().Config<bool>("enableAI");
    enablePawnDebug = GetNode().Config<bool>("enablePawnDebug");
}

void InGameController::LoadGame(APIInGameData playerStats, ModeDataArray dispData,
                                bool isGameLoadFromLastSaved) {
    // Clears the old match before the new description replaces it, so the parts are reset while
    // the old one still stands.
    ClearTable();
    isGameLoadFromPreviousGame = isGameLoadFromLastSaved;
    apiPlayerStats = std::move(playerStats);
    // Throws for more than six players, as the table ends at index 6.
    apiPlayerStats.playerCount = gamePlayerCount.at(apiPlayerStats.numberOfUsers);
    defaultPlayerData = std::move(dispData);
    // Points into the resource manager's array and is not owned here. It is null for a type or
    // count without a table.
    gameModeData = GetGameModeData(apiPlayerStats.gameType, apiPlayerStats.numberOfUsers);
    // Reads the mode and online type, so it has to follow the storing of the description.
    SetTurnTimerData();

    SetActive(true);
    loader->LoadGame();
    if (IsServerGame()) return;
    ShowPreGameAd();
    CheckAndShowBanner();
}

// Only private and public matches set the limit; in other modes, or for another public type, the
// turn handler keeps the one it has.
void InGameController::SetTurnTimerData() {
    const TurnTimerData& seconds = Root().gameDataHandler->GetTurnTimerConfig();
    if (GetGameMode() == GameMode::privateMP) turnHandler->maxTurnTimer = seconds.pvt_4p;
    if (GetGameMode() != GameMode::publicMP) return;
    if (apiPlayerStats.gameTypeOMP == GameTypeOMP::POPULAR) turnHandler->maxTurnTimer = seconds.pub_pl;
    if (apiPlayerStats.gameTypeOMP == GameTypeOMP::CLASSIC) turnHandler->maxTurnTimer = seconds.pub_cl;
}

void InGameController::ClearTable() {
    // Reset before the list is emptied, since afterwards nothing tells which users were seated.
    for (User* user : activeUsers) user->Reset();
    activeUsers.clear();
    activePawns.clear();
    turnKillCount = pawnTurnCount = 0;
    isGameActive = isResultBooked = pawnDebug = false;

    gamePlay->SetActive(false);
    gamePlay->Find("Trail").DestroyChildren();
    board->UnLoadGameBoard();
    turnHandler->Reset();
    resultHandler->Reset();
    pawnDepthHandler->Reset();
    doublingHandler->Reset();
    recorder->Reset();
    // A routine still waiting for a banner would otherwise show it after the match is over.
    bannerRoutine.Stop();
}

void InGameController::Reset() {
    ClearTable();
    // Only the board state is dropped. The rest of the description stays, and IsServerGame below
    // still reads the mode from it.
    apiPlayerStats.gameBoardState.reset();
    SavedGames::ForgetResumedGame();
    GamePlayPrefs::GetTableInit() = {};
    // Kept after a lost connection, so that the table can be resumed with the undos it has used.
    if (!GamePlayPrefs::Run().isConnectionLost) {
        GamePlayPrefs::RunningGameTableId.Set("");
        GamePlayPrefs::UndoCounter.Set(0);
    }
    if (IsServerGame()) requestHandler->RemoveExternalListeners();
}

bool InGameController::RemoveSeat(User& user) {
    // Whose turn it is and how many pawns are walking back are noted before Leave clears the seat,
    // because the corrections below depend on both.
    const bool isOnTurn = turnHandler->CurrentUser() == &user;
    const auto walkingBack =
        static_cast<int>(std::ranges::count(user.userPawn, PawnState::KILLED, &Pawn::state));
    user.state = UserState::LEFT;
    user.Leave();
    if (!isGameActive) return true;
    // When this ends the match there is no turn left to go on with, so the counters are left to
    // Reset.
    if (resultHandler->BoardStatusCheck()) return false;

    // The counts that its pawns held would never come back.
    turnKillCount -= walkingBack;
    // The moves still counted belong to the player on turn, so they are dropped only when that
    // player leaves.
    if (isOnTurn) {
        pawnTurnCount = 0;
        turnHandler->ResetBonus();
    }
    // Without this check a turn that waited only for the lost pawns would hang. If a waiting seat
    // leaves with one KILLED pawn, turnKillCount goes from 1 to 0 and no pawn arrives to report
    // it.
    if (isOnTurn || walkingBack > 0) user.userAction->TurnStatusCheck();
    return true;
}

bool InGameController::IsUndoEnable() const {
    return inGameUIManager->ScreenOf(INGAME_STATE::UNDO_MESSAGE_SCREEN).Get<UndoHandeler>().IsUndoEnable();
}

const GameModeData* InGameController::GetGameModeData(GameType gameType, int numOfPlayers) const {
    if (gameType != GameType::CLASSIC || numOfPlayers < 2 || numOfPlayers > MAX_SEATS) return nullptr;
    // Up to four players share the first table: counts 2, 3 and 4 give index 0, 5 gives 1 and 6
    // gives 2. The array must keep that order.
    return &resourceManager->gameModeDataArray.at(std::max(numOfPlayers - FOUR_PLAYERS, 0));
}

const Sprite& InGameController::GetTokenSprite(TokenColor color) const {
    return resourceManager->spriteTokens.at(static_cast<std::size_t>(color));
}

// Needs a loaded match with a table, since `gameModeData` is not checked for null.
bool InGameController::IsSafeCell(int cellId) const { return gameModeData->IsSafe(cellId); }

// Searches by id, because a position in `activeUsers` need not be the seat: two players sit at 0
// and 2.
User* InGameController::SeatedUser(int seat) const {
    const auto found = std::ranges::find(activeUsers, seat, &User::id);
    return found == activeUsers.end() ? nullptr : *found;
}

PawnDebug& InGameController::PawnDebugger() const { return Find<PawnDebug>("PawnDebug"); }

void InGameController::ShowPreGameAd() const {
    // Every mode but `computer` follows the setting for local matches; server matches do not get
    // here.
    const int isWanted = GetGameMode() == GameMode::computer ? GameDataHandler::Get_PreAdB4CompMode2()
                                                             : GameDataHandler::Get_PreAdB4LocalMode2();
    AdController& ads = *Root().adController;
    // Shown only if it is ready now; the match does not wait for one.
    if (isWanted == 1 && ads.IsAdAvailable(AdType::INTERSTITIAL_PRE))
        ads.ShowInterstitial({&ads, &AdController::InterstitialAdCallback}, 0);
}

bool InGameController::CanShowBanner(GameMode mode, int noOfUsers) {
    constexpr float kTallScreen = 1.5f;
    const Vec2 screen = Service<Display>().ScreenSize();
    // With two players the screen does not matter. With more, its height must exceed 1.5 times its
    // width: 1080 by 1920 gives 1.78 and passes, 1200 by 1600 gives 1.33 and does not.
    return mode == GameMode::computer && (noOfUsers < 3 || screen.y / screen.x > kTallScreen);
}

void InGameController::CheckAndShowBanner() {
    if (CanShowBanner(GetGameMode(), apiPlayerStats.numberOfUsers)) {
        // Restarted, not started anew, so that repeated requests leave a single routine waiting.
        RestartRoutine(bannerRoutine, ShowBanner());
    } else {
        Root().adController->HideBanner(AdType::BANNER);
    }
}

Routine InGameController::ShowBanner() {
    constexpr float bannerWaitTime = 15;
    AdController& ads = *Root().adController;
    // Noted before the wait: a banner that is ready at once shows even over the open quit popup,
    // while one that came later is held back there.
    const bool isReady = ads.IsAdAvailable(AdType::BANNER);
    while (!ads.IsAdAvailable(AdType::BANNER)) co_await Seconds(bannerWaitTime);
    // The quit popup asks while it is still open, and asks again when it closes.
    if (isReady || inGameUIManager->currState != INGAME_STATE::EXIT) ads.ShowBanner(AdType::BANNER);
}

}  // namespace Tarvelo
