/*
 * Runs the tabbed buddies screen, where one toggle, one panel and one handler share an index.
 * Switching a toggle on calls its handler, which swaps the panels, asks the server for that tab's
 * data where there is any to fetch, and then rewires the toggles so that the open tab has no
 * handler. Opening the screen goes through the same handler for the challenges, called directly.
 * Leaving by either button first returns to the challenges tab.
 */
#include "social/buddies/BuddiesMenu.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/ui/Controls.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "social/buddies/BuddiesManager.h"
#include "social/challenges/PlayerChallengesUI.h"

namespace Tarvelo {

REGISTER_COMPONENT(BuddiesMenu);

namespace {

// Indexed by BuddiesMenuType and in the same order as the toggles and kHandlers; a new or moved
// tab must change all of them together.
constexpr const char* kPanels[] = {"PopUpChallenges", "PopUpBuddyRequest", "PopUpFBFriends", "PopUpBuddies"};
constexpr const char* kContent = "BuddiesContentParent/ImgBg/";

bool IsBoardGame() { return Root().currGameType == Games::LUDO || Root().currGameType == Games::SNL; }

}  // namespace

void BuddiesMenu::OnCreate() {
    for (int tab = 0; tab < std::ssize(tglGroupBuddies); ++tab)
        tglGroupBuddies[tab] = &Find<Toggle>("BuddiesContentParent/TglGroup/Toggle" + std::to_string(tab));
    Find<Button>("BtnBack").onClick.Add(this, &BuddiesMenu::OnClickBack);
    Find<Button>("BuddiesContentParent/BtnBuyMoreBuddies")
        .onClick.Add(this, &BuddiesMenu::OnClickBuyMoreBuddies);
    // No tab has the index -1, so all four toggles listen.
    ListenToTogglesExcept(-1);
}

void BuddiesMenu::OnEnable() {
    BackKey().AddEscClickDelegate(this, &BuddiesMenu::OnClickBack);
    HideAllPanels();
    buddiesMenuType = BuddiesMenuType::CHallenge;
    ShowPanel(buddiesMenuType);
    // On the tabs, which are what the screen is for; the offer of more places lies beside them.
    tglGroupBuddies[0]->Select();
    // Switched on without its handler: the challenges are asked for once, just below.
    ListenToTogglesExcept(0);
    // Had the handler still been attached, this and the direct call below could both send the
    // request.
    tglGroupBuddies[0]->SetIsOn(true);
    // Added before the request goes out, so that the reply finds its listener.
    Bus().onGetChallengesListCallback.Add(this, &BuddiesMenu::OnGetChallenges);
    OnChallengeSelected(true);
    // An empty record: a buddy row invited from here takes the way of invitations made outside a room.
    GamePlayPrefs::GetTableInit() = TableInit{};
    // Checked on the first opening alone; a later change of the setting does not reach a menu that
    // has been open before.
    if (!isOpenedOnce) BuyMoreBuddiesEnable();
    isOpenedOnce = true;
}

void BuddiesMenu::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &BuddiesMenu::OnClickBack);
    Bus().onGetChallengesListCallback.Remove(this, &BuddiesMenu::OnGetChallenges);
}

// The menu takes the reply on the panel's behalf, since that panel is switched off while another
// tab shows.
void BuddiesMenu::OnGetChallenges(const std::string& data) {
    Find<PlayerChallengesUI>("BuddiesContentParent/ImgBg/PopUpChallenges").GetChallengesCallback(data);
}

void BuddiesMenu::HideAllPanels() {
    for (const char* panel : kPanels) Find(std::string(kContent) + panel).SetActive(false);
}

void BuddiesMenu::ShowPanel(BuddiesMenuType type) {
    Find(std::string(kContent) + kPanels[static_cast<int>(type)]).SetActive(true);
}

// Removes every handler from a toggle before adding its own, so repeated calls do not pile up
// doubles. With 2 chosen, toggles 0, 1 and 3 listen and toggle 2 does not, so pressing the open
// tab again sends nothing.
void BuddiesMenu::ListenToTogglesExcept(int chosen) {
    using Handler = void (BuddiesMenu::*)(bool);
    static constexpr Handler kHandlers[] = {
        &BuddiesMenu::OnChallengeSelected, &BuddiesMenu::OnPendingBuddyRequestSelected,
        &BuddiesMenu::ONfbFriendListSelected, &BuddiesMenu::OnBuddiesListSelected};
    for (int tab = 0; tab < std::ssize(tglGroupBuddies); ++tab) {
        for (Handler handler : kHandlers) tglGroupBuddies[tab]->onValueChanged.Remove(this, handler);
        if (tab != chosen) tglGroupBuddies[tab]->onValueChanged.Add(this, kHandlers[tab]);
    }
}

void BuddiesMenu::OnChallengeSelected(bool isOn) {
    // Toggles report being switched off as well; the panels are changed by the tab that comes on,
    // so that report is ignored here and in the other three handlers.
    if (!isOn) return;
    HideAllPanels();
    buddiesMenuType = BuddiesMenuType::CHallenge;
    ShowPanel(buddiesMenuType);
    EmitGetAllChallenges();
    ListenToTogglesExcept(0);
}

void BuddiesMenu::OnPendingBuddyRequestSelected(bool isOn) {
    if (!isOn) return;
    HideAllPanels();
    buddiesMenuType = BuddiesMenuType::Request;
    ShowPanel(buddiesMenuType);
    Root().buddiesManager->EmitGetPendingBuddyRequests();
    ListenToTogglesExcept(1);
}

// Sends no request, unlike the other three tabs.
void BuddiesMenu::ONfbFriendListSelected(bool isOn) {
    if (!isOn) return;
    HideAllPanels();
    buddiesMenuType = BuddiesMenuType::FbFriendList;
    ShowPanel(buddiesMenuType);
    ListenToTogglesExcept(2);
}

void BuddiesMenu::OnBuddiesListSelected(bool isOn) {
    if (!isOn) return;
    HideAllPanels();
    buddiesMenuType = BuddiesMenuType::BuddiesList;
    ShowPanel(buddiesMenuType);
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    ListenToTogglesExcept(3);
}

void BuddiesMenu::EmitGetAllChallenges() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_CHALLENGES_LIST_HTTP);
}

void BuddiesMenu::OnClickBack() {
    // Comes before the game check, so the tabs are reset even when no transition follows. If
    // another tab was open, this also asks for the challenges again.
    ResetAllToggles();
    if (!IsBoardGame()) return;
    Screens().TransitionToState(MainMenuState(), true, false, true, ScreenAnimType::ForwardScaleTransition,
                                true, LoadUnloadPanel::screenTransitionTime);
}

void BuddiesMenu::OnClickBuyMoreBuddies() {
    ResetAllToggles();
    if (!IsBoardGame()) return;
    Screens().TransitionToState(
        StateOfCurrentGame(UiScreenState::BuddiesStoreScreen, UIState::BuddiesStoreScreen), false, false,
        true, ScreenAnimType::ForwardScaleTransition, true, LoadUnloadPanel::screenTransitionTime);
}

// SetIsOn changes the tab and can run its handler; Select in the two methods below just moves the
// focus and leaves the open panel as it is.
void BuddiesMenu::ResetAllToggles() { tglGroupBuddies[0]->SetIsOn(true); }
void BuddiesMenu::SelectCloseButton() { tglGroupBuddies[3]->Select(); }
void BuddiesMenu::SelectChallengeToggle() { tglGroupBuddies[0]->Select(); }

// Can hide the button but does not show it again: 0 switches it off, any other value leaves it as
// it stands.
void BuddiesMenu::BuyMoreBuddiesEnable() {
    if (GameData().Get_IAP_Buddy_On_Off() == 0)
        Find("BuddiesContentParent/BtnBuyMoreBuddies").SetActive(false);
}

}  // namespace Tarvelo
