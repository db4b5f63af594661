// The root of the application scene: the registry of managers, which live for the whole run, and the
// switch between the two game scenes, of which one at a time is loaded.
#pragma once

#include <span>
#include "engine/core/Stage.h"
#include "shell/screens/ScreenAnimType.h"

namespace Tarvelo {

class AdController;
class AnalyticsManager;
class AnimCurves;
class BuddiesManager;
class ButtonHandler;
class FacebookHandler;
class GameControllerParent;
class GameDataHandler;
class IconManager;
class InAppManager;
class InventoryManager;
class LeaderboardToggler;
class LoadUnloadPanel;
class LocalizationManager;
class LoginManager;
class NetworkHandler;
class PrefasDataManager;
class PrizePushes;
class ShareGameManager;
class SocialPushes;
class SocketHandler;
class SoundManager;

// A game's value is also the build index of its scene.
enum class Games { NONE, LUDO, SNL };
const char* NameOf(Games game);

class AppController final : public Component {
public:
    // Null before the application scene is there.
    static AppController* GetInstance() { return instance; }

    LoginManager* loginManager = nullptr;
    FacebookHandler* facebookManager = nullptr;
    AdController* adController = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    NetworkHandler* networkHandler = nullptr;
    ButtonHandler* buttonHandler = nullptr;
    SoundManager* soundManager = nullptr;
    SocketHandler* socketHandler = nullptr;
    LocalizationManager* localizationManager = nullptr;
    GameDataHandler* gameDataHandler = nullptr;
    PrefasDataManager* prefabsDataManager = nullptr;
    LoadUnloadPanel* loadUnloadPanel = nullptr;
    InAppManager* inAppManager = nullptr;
    InventoryManager* inventoryManager = nullptr;
    IconManager* iconManager = nullptr;
    LeaderboardToggler* leadeerboardToggler = nullptr;
    SocialPushes* socialPushes = nullptr;
    PrizePushes* prizePushes = nullptr;
    AnimCurves* animCurves = nullptr;
    ShareGameManager* shareGameManager = nullptr;
    BuddiesManager* buddiesManager = nullptr;
    // Drawn over the game scene.
    Node* fireworkCam = nullptr;

    Handle<GameControllerParent> currentGameController;
    // By screen state of the loaded scene: its panel, the state it was opened from, and how it was opened.
    std::vector<Handle<Node>> UIPanels;
    std::vector<int> screens;
    std::vector<ScreenAnimType> screenAnims;

    // Changes as soon as a switch is asked for.
    Games currGameType = Games::NONE;
    Games preGameType = Games::NONE;
    // The logo has been shown.
    bool isAppInitialized = false;
    bool isSceneLoading = false;

    Games GetCurrentGameType() const { return currGameType; }
    // Ignored while a scene is loading.
    void TransitToGame(Games game);
    void LoadPannels(Node& root, std::span<const std::string_view> names);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { TransitToGame(Games::LUDO); }
    void OnDisable() override;

    void LoadReferences();
    Routine LoadGame(Games game);
    void OnSceneLoaded(int buildIndex);

    static inline Handle<AppController> instance;
};

}  // namespace Tarvelo
