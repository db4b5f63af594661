// The controllers on the roots of the two game scenes. Each registers its panels and makes its first
// screen change. They look their parts up when asked, because looking into a panel loads it; the
// managers are reached through Root().
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdStatus;
struct APIInGameData;
struct ModeDataArray;
class InGameController;
namespace SNL {
class InGameController;
class InGameUi;
class MPResultScreenSNL;
class UiManagerSNL;
}  // namespace SNL

class GameControllerParent : public Component {
public:
    Node& uiManager() const { return Find("UiManager"); }
    Node& footerLogo() const { return Find("UiManager/FooterContent"); }

    // The component on a screen's panel, such as Screen<MainMenuScreen>("MainMenu").
    template <class T>
    T& Screen(std::string_view path) const {
        return uiManager().Find<T>(path);
    }
};

namespace BV {

class GameController final : public GameControllerParent {
public:
    // Null while the Ludo scene is not loaded.
    static GameController* GetInstance() { return instance; }

    // The profile editor's working copies.
    int tempProfilePicIndex = 0;
    int tempCountryIndex = 0;
    std::string tempUsername;

    InGameController& inGameController() const;
    // Whether a match can be played, and its start in the match panel, which works on a copy.
    static bool IsPlayable(const APIInGameData& match, const ModeDataArray& seats);
    void LoadMatch(const APIInGameData& match, const ModeDataArray& seats, bool isLoadingFromLastSaved) const;
    // The seven-up game, which shows with the game panel while it is active.
    Node& sup() const { return Find("UiManager/GameState/SUP"); }
    void InterstitialCallbackHandler(AdStatus status);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShowLogo();

    static inline Handle<GameController> instance;
};

}  // namespace BV

namespace YW {

// The root of a scene that carries its own managers instead of using the application's.
class GameController final : public Component {
public:
    // Null while no such scene is loaded.
    static GameController* GetInstance() { return instance; }

    // Such as Manager<InventoryManager>("InventoryManager").
    template <class T>
    T& Manager(std::string_view name) const {
        return Find("Managers").Find<T>(name);
    }
    InGameController& inGameController() const;
    Node& alertPopup() const { return Find("UIManager/AlertPopup"); }
    Node& globalIAP() const { return Find("UIManager/GlobalIAP"); }

private:
    void OnCreate() override { instance = this; }

    static inline Handle<GameController> instance;
};

}  // namespace YW

class GameControllerSNL final : public GameControllerParent {
public:
    // Null while the Snakes and Ladders scene is not loaded.
    static GameControllerSNL* GetInstance() { return instance; }

    Event<> OnPause;
    Event<> OnResume;

    SNL::UiManagerSNL& uiManagerSNL() const;
    SNL::InGameUi& inGameUi() const;
    SNL::InGameController& inGameController() const;
    SNL::MPResultScreenSNL& mPResultScreenSNL() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override { isPaused ? OnPause() : OnResume(); }

    static inline Handle<GameControllerSNL> instance;
};

}  // namespace Tarvelo
