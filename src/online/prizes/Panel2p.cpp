/*
 * Slides a prize panel in and out over an online match and works out the amounts on it. PrizePanel
 * owns the movement: OnClickPanel starts Show, and Show, OnClickBack and HideAtOnce all finish
 * through Rest, which hands control back to the small button. Panel2p and Panel4p supply the texts
 * and decide how a show begins and what a press does. Whatever moves the panel by hand has to stop
 * the running show first, or the routine would move it again on its next frame.
 */
#include "online/prizes/Panel2p.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "online/results/ResultDataHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(Panel2p);
REGISTER_COMPONENT(Panel4p);

namespace {

constexpr float kShownSeconds = 3;
constexpr float kBackSpeed = 4;
// The slides end within this distance of their goal, since float positions need not meet it
// exactly.
constexpr float kNear = 0.01f;

std::string Coins(std::uint64_t amount) { return FormatAmount(static_cast<std::int64_t>(amount)); }

}  // namespace

// Asks for the prize of rank 1 with status Won and no leavers. The SNL prize depends only on stake
// and privacy; a game other than SNL and LUDO gives 0.
std::uint64_t FirstPrize(Games game, int players, std::uint64_t entry, bool isPrivate,
                         std::uint32_t lobbyId) {
    using ResultDataHandler::Status;
    if (game == Games::SNL) return ResultDataHandler::CalculateCoinsAfterWinSNL(1, entry, isPrivate);
    if (game != Games::LUDO) return 0;
    return ResultDataHandler::CalculateCoinsAfterWon(players, entry, 1, 0, Status::Won, isPrivate, lobbyId);
}

std::uint64_t SecondPrize(int players, std::uint64_t entry, bool isPrivate, std::uint32_t lobbyId) {
    return ResultDataHandler::CalculateCoinsAfterWon(players, entry, 2, 0, ResultDataHandler::Status::Won,
                                                     isPrivate, lobbyId);
}

void PrizePanel::OnCreate() {
    btnPanel = &Find<Button>("BtnPanel");
    btnBack = &Find<Button>("MainPanel/BtnBack");
    btnPanelHide = &Find<Button>("MainPanel");
    trnPanel = &Find("MainPanel");
    topPos = &Find("TopPos");
    bottomPos = &Find("BottomPos");
    // Read before the first slide, because HideAtOnce and Show return the panel to this spot.
    originalPos = trnPanel->WorldPosition();
    // The handler is virtual, so a press on a Panel2p runs its override, which also moves the
    // focus.
    btnPanel->onClick.Add(this, &PrizePanel::OnClickPanel);
    btnBack->onClick.Add(this, &PrizePanel::OnClickBack);
}

void PrizePanel::OnClickPanel() {
    btnPanel->GetNode().SetActive(false);
    btnBack->SetInteractable(true);
    btnPanelHide->SetInteractable(true);
    RestartRoutine(showing, Show());
}

// Above the screen the panel's own buttons answer no more, so that no key lands on them there, and a
// focus on them goes to the button that brings the panel back.
void PrizePanel::Rest() {
    btnPanel->GetNode().SetActive(true);
    // The focus is read before the buttons are disabled, as disabling them could already take it
    // away.
    const bool hadFocus = btnBack->IsSelected() || btnPanelHide->IsSelected();
    btnBack->SetInteractable(false);
    btnPanelHide->SetInteractable(false);
    if (hadFocus) btnPanel->Select();
}

void PrizePanel::StopShowing() { showing.Stop(); }

void PrizePanel::HideAtOnce() {
    StopShowing();
    trnPanel->SetWorldPosition(originalPos);
    Rest();
}

void PrizePanel::OpenQuit() {
    if (InGameUIManager* ui = InGameUIManager::GetInstance()) ui->TransitionToState(INGAME_STATE::EXIT);
}

void PrizePanel::OnClickBack() {
    PlayClick();
    StopShowing();
    trnPanel->SetWorldPosition(topPos->WorldPosition());
    Rest();
    // The call is virtual: Panel2p sends it to the SNL quit screen when that game is running.
    OpenQuit();
}

// Comes down along the curve, waits and goes back in a straight line. Only the heights are
// compared, so TopPos and BottomPos must differ in y for a slide to be seen. From y 10 to y 0, the
// curve's 1.05 at 0.1 s puts the panel at -0.5 before it settles at 0.
Routine PrizePanel::Show() {
    const Vec2 top = topPos->WorldPosition();
    const Vec2 bottom = bottomPos->WorldPosition();
    const Vec2 difference = bottom - top;
    trnPanel->SetWorldPosition(top);
    for (float t = 0; std::abs(trnPanel->WorldPosition().y - bottom.y) > kNear; t += DeltaTime()) {
        trnPanel->SetWorldPosition(top + difference * anim(t));
        co_await NextFrame();
    }
    co_await Seconds(kShownSeconds);
    // Time runs at four times its speed, so the way back takes 0.25 s. The clamp keeps a long
    // frame from carrying the panel past the top.
    for (float t = 0; std::abs(trnPanel->WorldPosition().y - top.y) > kNear; t += kBackSpeed * DeltaTime()) {
        trnPanel->SetWorldPosition(bottom + (top - bottom) * std::clamp(t, 0.0f, 1.0f));
        co_await NextFrame();
    }
    trnPanel->SetWorldPosition(originalPos);
    Rest();
}

void Panel2p::OnCreate() {
    currentGame = Root().currGameType;
    PrizePanel::OnCreate();
}

void Panel2p::OnEnable() {
    SetUI();
    // The qualified call skips the override below, so a show that starts by itself doesn't take
    // the focus.
    PrizePanel::OnClickPanel();
    // Has to follow the call above, which makes the back button answer. It stays off during this
    // first show and works once the player opens the panel with the button.
    btnBack->SetInteractable(false);
}

void Panel2p::OnClickPanel() {
    PrizePanel::OnClickPanel();
    btnBack->Select();
}

void Panel2p::SetUI() {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    Find<Text>("MainPanel/Data/TxtCoins")
        .SetText(Coins(FirstPrize(currentGame, table.GetTotalPlayers(), table.iLobbyChips,
                                  table.IsPrivateRoom(), table.iLobbyId)));
}

void Panel2p::OpenQuit() {
    if (currentGame != Games::SNL) return PrizePanel::OpenQuit();
    GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::QuitGame);
}

void Panel2p::SwitchPanelOn() {
    // Looked up here as well, so the switch also works before OnCreate has set the pointer.
    if (!btnPanel) btnPanel = &Find<Button>("BtnPanel");
    btnPanel->SetInteractable(true);
}

void Panel2p::SwitchPanelOff() {
    if (!btnPanel) btnPanel = &Find<Button>("BtnPanel");
    btnPanel->SetInteractable(false);
}

void Panel4p::OnCreate() {
    // The base goes first, as it sets btnPanelHide, which the next line uses.
    PrizePanel::OnCreate();
    btnPanelHide->onClick.Add(this, &Panel4p::OnClickHidePanel);
}

void Panel4p::OnEnable() {
    btnBack->SetInteractable(false);
    SetUI();
    OnClickPanel();
}

void Panel4p::SetUI() {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const int players = table.GetTotalPlayers();
    Find<Text>("MainPanel/Data/first/TxtCoins")
        .SetText(Coins(
            FirstPrize(Games::LUDO, players, table.iLobbyChips, table.IsPrivateRoom(), table.iLobbyId)));
    Find<Text>("MainPanel/Data/second/TxtCoins")
        .SetText(Coins(SecondPrize(players, table.iLobbyChips, table.IsPrivateRoom(), table.iLobbyId)));
}

// Only the four-seat panel hides when it is pressed.
void Panel4p::OnClickHidePanel() { HideAtOnce(); }

}  // namespace Tarvelo
