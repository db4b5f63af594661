/*
 * Forwards the shell's questions to the advertisement controller held by the root and to the
 * loaded game.
 */
#include "shell/root/Features.h"

#include "ads/AdController.h"
#include "ludo/match/InGameController.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"

namespace Tarvelo {

bool IsRectangleAdAvailable() { return Root().adController->IsAdAvailable(AdType::RECTANGLE); }
void ShowRectangleAd() { Root().adController->ShowBanner(AdType::RECTANGLE); }
void HideRectangleAd() { Root().adController->HideBanner(AdType::RECTANGLE); }
void HideBannerAd() { Root().adController->HideBanner(AdType::BANNER); }

// Before the root has taken its references the controller is null, and the key passes on.
bool AdTakesBackKey() { return Root().adController && Root().adController->OnBackKey(); }

GameMode CurrentGameMode() {
    if (Root().currGameType == Games::SNL) return SNL::SNLConstants::Run().currentGameMode;
    // Anything but Snakes and Ladders is answered by Ludo, whose controller is null until its
    // scene is loaded.
    const BV::GameController* ludo = BV::GameController::GetInstance();
    return ludo ? ludo->inGameController().GetGameMode() : GameMode::computer;
}

}  // namespace Tarvelo
