// The prize panels at the head of an online match. Each time the match shows one, its main panel slides
// down from the top, shows the winnings for 3 s and slides back; its button brings it back, and its own
// back button asks to quit. Panel2p shows the winner's prize in either game, Panel4p the first and
// second places of a four-seat Ludo table.
#pragma once

#include "engine/base/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvelo {

class Button;
enum class Games;

class PrizePanel : public Component {
public:
    virtual void OnClickPanel();
    void OnClickBack();

protected:
    void OnCreate() override;
    // The prize texts, from the running table.
    virtual void SetUI() = 0;
    // The quit confirmation of the match under the panel.
    virtual void OpenQuit();
    void HideAtOnce();
    void Rest();

    Button* btnPanel = nullptr;
    Button* btnBack = nullptr;
    Button* btnPanelHide = nullptr;

private:
    Routine Show();
    void StopShowing();

    Node* trnPanel = nullptr;
    Node* topPos = nullptr;
    Node* bottomPos = nullptr;
    Vec2 originalPos;
    RoutineHandle showing;
    // Overshoots the bottom by 5 % at 0.1 s and settles at 0.15 s.
    const Curve anim{{0, 0}, {0.1f, 1.05f}, {0.15f, 1}, {1, 1}};
};

class Panel2p final : public PrizePanel {
public:
    // Also gives the panel's back button the focus; a show that the match starts leaves the focus be.
    void OnClickPanel() override;
    // Whether its button answers.
    void SwitchPanelOn();
    void SwitchPanelOff();

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetUI() override;
    void OpenQuit() override;

    Games currentGame{};
};

class Panel4p final : public PrizePanel {
public:
    void OnClickHidePanel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetUI() override;
};

// The amounts that the panels show, from the table's size, stake, privacy and lobby.
std::uint64_t FirstPrize(Games game, int players, std::uint64_t entry, bool isPrivate, std::uint32_t lobbyId);
std::uint64_t SecondPrize(int players, std::uint64_t entry, bool isPrivate, std::uint32_t lobbyId);

}  // namespace Tarvelo
