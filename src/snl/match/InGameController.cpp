/*
 * Ties the life of a match to its node: enabling it shows the board, listens for pause and resume
 * and starts the game, and disabling it undoes this. Online and offline matches take the same path
 * but differ in the turn timer, the advert before the game, the buddy list and the analytics
 * event. A pause halts the board and settles the die, and a resume sets the board up again.
 */
#include "snl/match/InGameController.h"

#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Input.h"
#include "online/snl/SNLSocketWrapper.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNL::InGameController);

using namespace SNLConstants;

namespace {

constexpr float kBannerWaitTime = 15;
constexpr int kPreGameAdNetwork = 0;

// Three or more players leave no room on a narrow screen: at 3:4 a match of two gets the banner,
// one of four does not.
bool CanShowBanner(GameMode gameMode, int noOfUsers) {
    const bool isNarrow = Constant::IsEqualToCurrentAspectRatio(Constant::AspectRatio_3_4) ||
                          Constant::IsEqualToCurrentAspectRatio(Constant::AspectRatio_2_3);
    return gameMode == GameMode::computer && (noOfUsers < 3 || !isNarrow);
}

// Each offline mode has its own setting, and only the value 1 asks for the advert. If none is
// loaded yet, the match goes on without waiting.
void ShowPreGameAd() {
    const int isWanted = IsMode(GameMode::local) ? GameDataHandler::Get_PreAdB4LocalMode2()
                                                 : GameDataHandler::Get_PreAdB4CompMode2();
    AdController& ads = *Root().adController;
    if (isWanted == 1 && ads.IsAdAvailable(AdType::INTERSTITIAL_PRE)) {
        ads.ShowInterstitial({&ads, &AdController::InterstitialAdCallback}, kPreGameAdNetwork);
    }
}

}  // namespace

BoardController& InGameController::boardController() const { return Find<BoardController>("Board"); }

void InGameController::OnCreate() { Get<SNLSocketWrapper>().LoadReferences(*this); }

void InGameController::OnEnable() {
    boardController().SetActive(true);
    auto& scene = GetInParents<GameControllerSNL>();
    scene.OnPause.Add(this, &InGameController::OnPause);
    scene.OnResume.Add(this, &InGameController::OnResume);
    StartGame();
}

void InGameController::OnDisable() {
    auto& scene = GetInParents<GameControllerSNL>();
    // OnEnable adds these handlers each time the node is shown, so they have to go each time it is
    // hidden.
    scene.OnPause.Remove(this, &InGameController::OnPause);
    scene.OnResume.Remove(this, &InGameController::OnResume);
    GetInParents<InGameUi>().SetGameUi(false);
    boardController().ClearGame();
    boardController().SetActive(false);
}

void InGameController::StartGame() {
    SetTurnTimerData();
    // Comes before the board starts, because offline this call hands the seats' dice to the
    // DiceController.
    GetInParents<InGameUi>().SetGameUi(true);
    boardController().StartGame();
    if (!IsServerGame()) {
        ShowPreGameAd();
    } else if (!Root().buddiesManager->isBuddiesCalled) {
        Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    }
    CheckAndShowBanner();
    if (IsServerGame()) return;
    Root().analyticsManager->LogEvent(
        "mode_count", "All_Modes",
        IsMode(GameMode::local) ? fmt::format("SL-LMP-{0}P", GetPlayerCount()) : "SL-Comp");
}

void InGameController::SetTurnTimerData() {
    const TurnTimerData& timers = GameData().GetTurnTimerConfig();
    // Offline the field keeps its value.
    if (IsServerGame())
        maxTurnTimer = static_cast<float>(IsMode(GameMode::publicMP) ? timers.pub_snl : timers.pvt_snl);
}

void InGameController::CheckAndShowBanner() {
    AdController& ads = *Root().adController;
    if (!CanShowBanner(Run().currentGameMode, GetPlayerCount())) return ads.HideBanner(AdType::BANNER);
    if (ads.IsAdAvailable(AdType::BANNER)) return ads.ShowBanner(AdType::BANNER);
    // Restarting keeps a single waiting routine, however often the banner is asked for.
    RestartRoutine(bannerRoutine, ShowBanner());
}

Routine InGameController::ShowBanner() {
    Log::Debug("<color=blue>Calling ShowBanner</color>");
    while (!Root().adController->IsAdAvailable(AdType::BANNER)) co_await Seconds(kBannerWaitTime);
    // The quit popup and the result screen have both hidden it.
    if (GetInParents<InGameUi>().currentState == InGameState::Game)
        Root().adController->ShowBanner(AdType::BANNER);
}

void InGameController::OnPause() {
    Log::Debug("app paused");
    boardController().Halt();
    boardController().Dice().ResetDiceUI();
}

void InGameController::OnResume() {
    Log::Debug("app resumed");
    boardController().ReSetBoard();
}

void InGameController::OnUpdate() {
    // The space bar rolls the die, but only while its button could be used as well, so the key
    // cannot roll out of turn. Before the first match there is no button to ask.
    if (Service<Input>().TypedText() != " ") return;
    DiceController& dice = boardController().Dice();
    if (dice.DieButton() && dice.DieButton()->IsUsable()) dice.RollDice();
}

}  // namespace Tarvelo::SNL
