#include "social/buddies/NewBuddyRequestManager.h"

#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "menus/profile/ProfilePicHandler.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/RunningMatch.h"
#include "shell/services/AnalyticsManager.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(NewBuddyRequestManager);

namespace {

// The popup is the Ludo match's own, and not the menus'.
bool IsInLudoMatch() {
    return Root().currGameType == Games::LUDO && Screens().currState == UiScreenState::GameState;
}

InGameUIManager& LudoMatchUi() {
    return *BV::GameController::GetInstance()->inGameController().inGameUIManager;
}

}  // namespace

void NewBuddyRequestManager::OnCreate() {
    Find<Button>("PopupElements/BtnAccept").onClick.Add(this, &NewBuddyRequestManager::OnClickAcceptButton);
    Find<Button>("PopupElements/BtnClose").onClick.Add(this, &NewBuddyRequestManager::OnClickCloseButton);
}

void NewBuddyRequestManager::OnEnable() {
    BackKey().AddEscClickDelegate(this, &NewBuddyRequestManager::OnClickCloseButton);
    if (IsInLudoMatch()) returnTo = LudoMatchUi().StateUnderPopup();
    SetUIData();
}

void NewBuddyRequestManager::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &NewBuddyRequestManager::OnClickCloseButton);
}

void NewBuddyRequestManager::SetUIData() {
    RestartRoutine(hiding, HidePopup(popupAutoHideTime));
    shown = Root().buddiesManager->buddyUserData;
    SetPlainText(Find("PopupElements/TxtBuddyUsername"), shown.buddyUserName);
    ProfilePicHandler::GetProfilePic(shown.buddyProfilePicUrl,
                                     Find<Image>("PopupElements/BtnProfile/ImgProfile"), FBImageSize::SMALL);
}

void NewBuddyRequestManager::OnClickAcceptButton() {
    const PlayerBuddyData& lists = PlayerDataHandler::GetPlayerBuddyData();
    // The request shown is itself among those received, and counts.
    if (std::ssize(lists.buddyList) + std::ssize(lists.pendingBuddyList) < Profile().iMaxBuddyCount) {
        Root().buddiesManager->AcceptAtOnce(shown);
        RestartRoutine(hiding, HidePopup(0.1F));
        Root().analyticsManager->LogEvent("buddy", "Buddy", "Accept_Buddy");
    } else if (GameData().Get_IAP_Buddy_On_Off() == 1) {
        Screens().ShowToast(Locale::Your_Buddy_List_is_full_Buy_mo, 3);
    } else {
        Screens().ShowToast("", Locale::_d1_d2_d3,
                            {Term(Locale::Your_Buddies_list_is_full_You_),
                             std::to_string(Profile().iMaxBuddyCount), Term(Locale::Buddies2)});
    }
}

void NewBuddyRequestManager::OnClickCloseButton() { RestartRoutine(hiding, HidePopup(0.1F)); }

Routine NewBuddyRequestManager::HidePopup(float popupHidetime) {
    co_await Seconds(popupHidetime);
    if (IsInLudoMatch()) {
        InGameUIManager& ui = LudoMatchUi();
        // Unless the match has moved on to another of its screens while this one slid away.
        if (ui.currState != INGAME_STATE::BUDDY_REQUEST) co_return;
        ui.TransitionToState(returnTo);
        if (returnTo == INGAME_STATE::PLAY) ui.Controller().tvBtnHandler->PostBuddyRequestSelection();
        co_return;
    }
    const int popup = StateOfCurrentGame(UiScreenState::BuddyRequestPopUp, UIState::BuddyRequestPopUpSNL);
    // A challenge may have opened over it meanwhile, and stays.
    const bool isOnTop = Screens().currState == popup;
    const int previous = Screens().GetPreState();
    ClosePushedPopup(popup);
    // Back in a match of Snakes and Ladders, the focus returns to the board, unless a result is shown.
    if (!isOnTop || Root().currGameType != Games::SNL || previous != UIState::InGameUi) co_return;
    SNL::InGameUi& match = GameControllerSNL::GetInstance()->inGameUi();
    if (match.currentState != SNL::InGameState::Game) co_return;
    // Offline the board has it back as the owed focus comes.
    if (match.ui2pMp().IsLive()) match.ui2pMp().SetSelection();
}

}  // namespace Tarvelo
