// The buttons of the Ludo main menu, its back key, and the gate that every way into online play passes.
#pragma once

#include "engine/core/Component.h"
#include "menus/main/MenuActions.h"

namespace Tarvelo {

enum class GeneralNotificationStatus;
class ModeCard;
class Text;

class MainMenuButtonHandler final : public Component {
public:
    // Raised once the notice popup has opened.
    static inline Event<GeneralNotificationStatus> notificationOnUnderMaintainance;

    // The wallet, to which coins and gems fly.
    Node& btnCoinStore() const { return Find("ObjectOnTop/BtnCoinStore"); }
    Node& btnDiamondStore() const { return Find("ObjectOnTop/BtnDiamondStore"); }
    Text& txtCoinValue() const;
    Text& txtDiamondValue() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddModeListeners();
    void AddButtonListeners();
    void ShowPlayerCountText();
    void OnClickExit();

    void OnClickOnlineMode();
    void OnClickPlayWithFriend();
    void StartGate(bool toPrivateRoom);
    Routine CheckConnectionStatus();
    void OnCheckRunningGameEvent(const std::string& response);
    void ShowLobbyAndPlayerSelection();
    void ShowLoading();
    void HideLoading();

    ModeCard* computer = nullptr;
    ModeCard* local = nullptr;
    ModeCard* online = nullptr;
    ModeCard* friends = nullptr;
    // The last online choice was play with friends.
    bool isPrivate = false;
    RoutineHandle connectionRoutine;
    OnlineGate::RunningGameQuestion runningGame;
};

}  // namespace Tarvelo
