// The main menu of Snakes and Ladders, and the gate before its online play.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"
#include "menus/main/MenuActions.h"

namespace Tarvelo {
enum class GeneralNotificationStatus;
class ModeCard;
class ProfileStrip;
class Text;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class MainMenuSNL final : public Component {
public:
    // Raised once the notice popup has opened.
    static inline Event<GeneralNotificationStatus> notificationOnUnderMaintainanceSNL;

    // The wallet, where coins fly to.
    Node& imgCoin() const { return Find("ObjectsOnTop/ImgCoin"); }
    Text& txtCoinValue() const;

    void SetChipsOnUI();
    void DisableGreenDot();
    void EnableGreenDot();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ProfileStrip& Strip() const;
    void AddModeListeners();
    void AddButtonListeners();
    void ShowPlayerCountText();

    void OnClickOMP() { StartGate(GameMode::publicMP); }
    void OnClickPMP() { StartGate(GameMode::privateMP); }
    void OnClickBV();
    void StartGate(GameMode mode);
    Routine CheckConnectionStatus();
    void ShowLoading(bool isLoading);
    void OnCheckRunningGameEvent(const std::string& response);

    ModeCard* computer = nullptr;
    ModeCard* local = nullptr;
    ModeCard* online = nullptr;
    ModeCard* friends = nullptr;
    RoutineHandle connectionRoutine;
    OnlineGate::RunningGameQuestion runningGame;
};

}  // namespace Tarvelo::SNL
