/*
 * Wires the buttons and the back key of two shortage popups to screen changes. Both bind their
 * buttons in OnCreate but hold the back key just between OnEnable and OnDisable. The coin popup
 * leaves through GoBack or OpenScreen, while the gem popup is switched off as a node, so its four
 * click handlers end in Hide. The store state belongs to the run and not to a popup, so an opener
 * can set it without having an instance.
 */
#include "economy/popups/NotEnoughPopup.h"

#include "data/local/MatchRecords.h"
#include "data/prefs/GameConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/store/Store.h"
#include "economy/videos/WatchedGemsVideo.h"
#include "engine/ui/Controls.h"
#include "online/lobby/LobbySelection.h"
#include "online/lobby/OnlineSelectionScreen.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"

namespace Tarvelo {
namespace {

struct RunValues {
    int storeState = 0;
};

}  // namespace

REGISTER_COMPONENT(NotEnoughPopup);
REGISTER_COMPONENT(NotEnoughDiamondsPopup);

int& NotEnoughPopup::StoreState() { return PerRun<RunValues>().storeState; }

int NotEnoughPopup::StoreToOpen() {
    // State 0 would open nothing sensible.
    return StoreState() != 0 ? StoreState() : StateOfCurrentGame(UiScreenState::Store, UIState::StoreSNL);
}

void NotEnoughPopup::OnCreate() {
    Find<Button>("Parent/BtnPlayOtherRoom").onClick.Add(this, &NotEnoughPopup::OnClickPlayOther);
    Find<Button>("Parent/BtnExit").onClick.Add(this, &NotEnoughPopup::OnClickPlayOther);
    Find<Button>("Parent/BtnGetMoreCoin").onClick.Add(this, &NotEnoughPopup::OnClickGetMoreCoins);
}

// Paired with OnDisable: left registered, a hidden popup would go on answering the back key.
void NotEnoughPopup::OnEnable() { BackKey().AddEscClickDelegate(this, &NotEnoughPopup::OnClickPlayOther); }
void NotEnoughPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &NotEnoughPopup::OnClickPlayOther);
}

void NotEnoughPopup::OnClickPlayOther() { GoBack(); }

void NotEnoughPopup::OnClickGetMoreCoins() { OpenScreen(StoreToOpen()); }

void NotEnoughDiamondsPopup::OnCreate() {
    Find<Button>("ImgBg/BtnBuyNow").onClick.Add(this, &NotEnoughDiamondsPopup::OnClickBtnBuyNow);
    Find<Button>("ImgBg/BtnFreeDiamonds").onClick.Add(this, &NotEnoughDiamondsPopup::OnClickBtnFreeDiamonds);
    Find<Button>("ImgBg/BtnContinue").onClick.Add(this, &NotEnoughDiamondsPopup::OnClickBtnContinue);
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, &NotEnoughDiamondsPopup::OnClickBtnClose);
    SetPlainText(Find("ImgBg/BtnFreeDiamonds/Count/TxtCount"), std::to_string(GemVideos::StoredCounter()));
}

void NotEnoughDiamondsPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &NotEnoughDiamondsPopup::OnClickBtnClose);
}
void NotEnoughDiamondsPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &NotEnoughDiamondsPopup::OnClickBtnClose);
}

void NotEnoughDiamondsPopup::Hide() { GetNode().SetActive(false); }

void NotEnoughDiamondsPopup::OnClickBtnBuyNow() {
    GameConstants::IsStoreOpenedFromLobby.Set(1);
    OpenScreen(UiScreenState::Store);
    // Opened by the plain Store state, as this popup belongs to Ludo. The panel is dereferenced
    // untested, so the scene must hold a Store.
    Store& store = Root().UIPanels[UiScreenState::Store]->Get<Store>();
    store.SetPanel(store.tglDiamonds);
    Hide();
}

void NotEnoughDiamondsPopup::OnClickBtnFreeDiamonds() {
    OpenScreen(UiScreenState::WatchedGemVideoPopup);
    Hide();
}

void NotEnoughDiamondsPopup::OnClickBtnContinue() {
    Node* selection = Root().UIPanels[UiScreenState::OnlineSelectionScreen];
    // A balance equal to the stake is enough: 500 chips against 500 go on, 499 open the coin
    // popup. The selection screen names the next screen, so without one the coin popup opens too.
    const bool isShort = Profile().nTotalChips < PublicSetUp().selectedLobbyValue;
    OpenScreen(isShort || !selection ? UiScreenState::NotEnoughPopup
                                     : selection->Get<OnlineSelectionScreen>().NextScreen());
    Hide();
}

void NotEnoughDiamondsPopup::OnClickBtnClose() {
    // Closing does not go through GoBack; the selection screen's node is switched on directly,
    // where the scene has one.
    if (Node* selection = Root().UIPanels[UiScreenState::OnlineSelectionScreen]) selection->SetActive(true);
    Hide();
}

}  // namespace Tarvelo
