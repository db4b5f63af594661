/*
 * Starts the game scenes and gives access to their parts. The Ludo and the Snakes and Ladders
 * controllers publish their instance and register their panels with the root in OnCreate, then
 * lead to a first screen from OnStart. Ludo's also carries the startup of the whole application:
 * the logo, then the login or the choice of a language. The getters search the scene on each call
 * and store nothing.
 */
#include "shell/root/GameControllers.h"

#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Device.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/MatchChecks.h"
#include "net/NetworkConstant.h"
#include "net/login/LoginManager.h"
#include "online/snl/MPResultScreenSNL.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/AppVersion.h"
#include "snl/UiManagerSNL.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(BV::GameController);
REGISTER_COMPONENT(YW::GameController);
REGISTER_COMPONENT(GameControllerSNL);

InGameController& BV::GameController::inGameController() const { return Find<InGameController>("InGame"); }

bool BV::GameController::IsPlayable(const APIInGameData& match, const ModeDataArray& seats) {
    // The qualifier selects the free function; without it the name would find this member, which
    // would call itself without end.
    return Tarvelo::IsPlayable(match, seats);
}

void BV::GameController::LoadMatch(const APIInGameData& match, const ModeDataArray& seats,
                                   bool isLoadingFromLastSaved) const {
    inGameController().LoadGame(match, seats, isLoadingFromLastSaved);
}

void BV::GameController::OnCreate() {
    instance = this;
    // Copies, so the editor starts from the profile's values and can change its own without
    // touching them.
    tempCountryIndex = Profile().countryIndex;
    tempProfilePicIndex = Profile().profilePicId;
    tempUsername = Profile().sName;
    Root().LoadPannels(uiManager(), UiScreenState::names);
    AppVersion::ParseVersion();
    Root().localizationManager->RestoreLanguage();
    Service<Device>().KeepScreenAwake();
}

void BV::GameController::OnStart() {
    // The flag lives in the root, which outlasts this scene, so a return from the other game skips
    // the logo and the login.
    if (Root().isAppInitialized) return OpenScreenAtOnce(UiScreenState::MainMenu);
    StartRoutine(ShowLogo());
    if (Profile().loginType != LoginType::None) PlayerDataHandler::CallUserData(0);
}

Routine BV::GameController::ShowLogo() {
    Node& logo = uiManager().Find("BrimvaleLogo");
    logo.SetActive(true);
    co_await Seconds(Constant::waitFortime);
    // A saved language means the choice was made before, so the login can begin. Without one the
    // language screen opens and no login is started here.
    if (Prefs().HasKey(Constant::savelang)) {
        Root().loginManager->Login(NetworkConstant::AccessToken());
    } else {
        OpenScreen(UiScreenState::SelectLanguageScreen, FooterIs::Hidden);
    }
    logo.SetActive(false);
    Root().isAppInitialized = true;
}

// Audio paused at OPENED resumes at CLOSED. Each close also requests both placements again,
// whichever was shown, with this method as the callback, so the next advertisement is handled the
// same way.
void BV::GameController::InterstitialCallbackHandler(AdStatus status) {
    if (status == AdStatus::REQUESTED) Log::Debug("Requested Insterstitial Ad");
    if (status == AdStatus::OPENED) Service<Audio>().isPaused = true;
    if (status != AdStatus::CLOSED) return;
    for (const AdPlacement placement : {AdPlacement::Pre, AdPlacement::Post}) {
        Root().adController->RequestInterstitial({this, &GameController::InterstitialCallbackHandler},
                                                 placement);
    }
    Service<Audio>().isPaused = false;
}

// This component sits on the UiManager node itself, not on a panel below it, hence Get instead of
// Screen.
SNL::UiManagerSNL& GameControllerSNL::uiManagerSNL() const { return uiManager().Get<SNL::UiManagerSNL>(); }
SNL::InGameUi& GameControllerSNL::inGameUi() const { return Screen<SNL::InGameUi>("InGameUi"); }
SNL::InGameController& GameControllerSNL::inGameController() const { return inGameUi().inGameController(); }
SNL::MPResultScreenSNL& GameControllerSNL::mPResultScreenSNL() const {
    return Screen<SNL::MPResultScreenSNL>("InGameUi/ResultScreenOnline");
}

InGameController& YW::GameController::inGameController() const { return Find<InGameController>("InGame"); }

void GameControllerSNL::OnCreate() {
    instance = this;
    Root().LoadPannels(uiManager(), UIState::names);
}

// Needs no logo or login, since the root opens Ludo first and that scene's controller takes care
// of them.
void GameControllerSNL::OnStart() { OpenScreenAtOnce(UIState::MainMenu); }

}  // namespace Tarvelo
