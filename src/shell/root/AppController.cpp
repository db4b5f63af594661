/*
 * Gathers the managers at startup and switches between the game scenes. OnCreate fills the
 * references that the rest of the program reaches through the instance, and OnStart then asks for
 * the first game. In a switch, TransitToGame records the new game and raises isSceneLoading,
 * LoadGame brings the scene in and unloads the old one, and OnSceneLoaded lowers the flag and
 * passes the game's controller to the load panel. The scene's controller supplies the panel names
 * through LoadPannels.
 */
#include "shell/root/AppController.h"

#include "ads/AdController.h"
#include "data/IconManager.h"
#include "data/local/PrefasDataManager.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/InAppManager.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/ui/Input.h"
#include "leaderboard/LeaderboardToggler.h"
#include "leaderboard/PrizePushes.h"
#include "net/NetworkHandler.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "online/AnimCurves.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/AppVersion.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/ShareGameManager.h"
#include "social/SocialPushes.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(AppController);

const char* NameOf(Games game) { return game == Games::LUDO ? "LUDO" : game == Games::SNL ? "SNL" : "NONE"; }

void AppController::OnCreate() {
    instance = this;
    AppVersion::ParseVersion();
    LoadReferences();
    PlayerDataHandler::RestorePlayerProfile();
    Service<Input>().SetMultiTouch(false);
}

void AppController::OnEnable() { Service<Stage>().sceneLoaded.Add(this, &AppController::OnSceneLoaded); }
void AppController::OnDisable() { Service<Stage>().sceneLoaded.Remove(this, &AppController::OnSceneLoaded); }

void AppController::LoadReferences() {
    // The component type is deduced from the member being filled, so a line needs only a path.
    // Several components share the UIManager node, which is why its path repeats.
    const auto take = [this]<class T>(T*& reference, const char* path) { reference = &Find<T>(path); };
    take(loadUnloadPanel, "UIManager");
    take(socialPushes, "UIManager");
    take(prizePushes, "UIManager");
    take(animCurves, "UIManager");
    take(loginManager, "Managers/LoginManager");
    take(facebookManager, "Managers/FacebookManager");
    take(adController, "Managers/AdController");
    take(analyticsManager, "Managers/AnalyticsManager");
    take(networkHandler, "Managers/NetworkHandler");
    take(buttonHandler, "Managers/ButtonHandler");
    take(soundManager, "Managers/SoundManager");
    take(socketHandler, "Managers/SocketHandler");
    take(localizationManager, "Managers/LocalizationManager");
    take(gameDataHandler, "Managers/GameDataHandler");
    take(prefabsDataManager, "Managers/PrefabsDataManager");
    take(inAppManager, "Managers/InAppManager");
    take(inventoryManager, "Managers/InventoryManager");
    take(iconManager, "Managers/IconManager");
    take(shareGameManager, "Managers/UIShareManager");
    take(buddiesManager, "Managers/BuddiesManager");
    leadeerboardToggler = Service<Stage>().FindLive<LeaderboardToggler>();
    // Uses loginManager, so it has to stay below the line that takes it.
    loginManager->onLoginReset.Add(leadeerboardToggler, &LeaderboardToggler::ResetSavedData);
    fireworkCam = &Find("Fireworks");
}

void AppController::TransitToGame(Games game) {
    if (isSceneLoading) return;
    // Both banners go even when the requested game is already the current one, because that check
    // comes after.
    adController->HideBanner(AdType::RECTANGLE);
    adController->HideBanner(AdType::BANNER);
    if (game == currGameType) return;

    // Raised before the routine starts, so a second request made during the load is turned away by
    // the check at the top.
    isSceneLoading = true;
    // Stores the new game and keeps the old one for LoadGame to unload. Going from LUDO to SNL
    // leaves preGameType at LUDO and currGameType at SNL; on the first switch preGameType is NONE.
    preGameType = std::exchange(currGameType, game);
    loadUnloadPanel->ResetStates();
    StartRoutine(LoadGame(game));
}

Routine AppController::LoadGame(Games game) {
    Log::Info("Loading Game : {0}", NameOf(game));
    const std::shared_ptr<SceneLoad> load =
        Service<Stage>().LoadSceneAdditive(static_cast<int>(game), Find("GameScene"));
    // Activation is held back while the loop waits, one frame at a time, for the progress to reach
    // kReady. LUDO has the value 1 and SNL 2, and these are the indices loaded and unloaded here.
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReady) {
        Log::Debug("----> Load Progress : {0}", load->progress);
        co_await NextFrame();
    }
    load->allowActivation = true;
    if (preGameType != Games::NONE) Service<Stage>().UnloadScene(static_cast<int>(preGameType));
}

// The flag is cleared for whatever scene is reported, but an index that belongs to neither game
// stops there and leaves the current controller, the backgrounds and the load panel as they were.
void AppController::OnSceneLoaded(int buildIndex) {
    isSceneLoading = false;
    const auto game = static_cast<Games>(buildIndex);
    Log::Debug("OnSceneLoaded: {}", NameOf(game));
    if (game != Games::LUDO && game != Games::SNL) return;

    if (game == Games::LUDO) {
        currentGameController = BV::GameController::GetInstance();
    } else {
        currentGameController = GameControllerSNL::GetInstance();
    }
    Find("UIManager/BackgroundLudo").SetActive(game == Games::LUDO);
    Find("UIManager/BackgroundSNL").SetActive(game == Games::SNL);
    loadUnloadPanel->Init(*currentGameController);
}

// The position of a name is its screen state, and the three lists always get the same length,
// replacing those of the previous scene. An empty name is a state without a panel and stays null
// silently; a name that is not found also stays null but is logged. Users of UIPanels must
// therefore expect null entries.
void AppController::LoadPannels(Node& root, std::span<const std::string_view> names) {
    UIPanels.assign(names.size(), nullptr);
    screens.assign(names.size(), 0);
    screenAnims.assign(names.size(), ScreenAnimType::ForwardScaleTransition);
    for (std::size_t state = 0; state < names.size(); ++state) {
        if (names[state].empty()) continue;
        UIPanels[state] = root.TryFind(names[state]);
        if (!UIPanels[state]) Log::Error("Can't find screen <color=red>{0}</color>", names[state]);
    }
}

}  // namespace Tarvelo
