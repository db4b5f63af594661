#include "social/buddies/NewBuddyRequestManager.h"

#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(NewBuddyRequestManager);

void NewBuddyRequestManager::OnCreate() {
    Find<Button>("PopupElements/BtnAccept").onClick.Add(this, &NewBuddyRequestManager::OnClickAcceptButton);
    Find<Button>("PopupElements/BtnClose").onClick.Add(this, &NewBuddyRequestManager::OnClickCloseButton);
}

void NewBuddyRequestManager::OnEnable() {
    BackKey().AddEscClickDelegate(this, &NewBuddyRequestManager::OnClickCloseButton);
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
        Root().buddiesManager->EmitBuddyRequest(shown.buddyUserId, 1);
        Root().buddiesManager->AddToBuddyList(shown);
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
    Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                ScreenAnimType::ForwardScaleTransition, true,
                                LoadUnloadPanel::screenTransitionTime);
}

}  // namespace Tarvelo
