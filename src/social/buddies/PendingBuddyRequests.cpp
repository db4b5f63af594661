/*
 * Shows the received buddy requests as rows and carries out Accept and Decline on them. When a
 * reply with the requests comes, the list component rebuilds its rows from the shared pending
 * list, not from the reply's text. A row keeps just the sender's id and passes the answer to
 * BuddiesManager, then locks its buttons and removes itself after a short delay.
 */
#include "social/buddies/PendingBuddyRequests.h"

#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"
#include "social/buddies/BuddiesManager.h"
#include "social/buddies/BuddiesMenu.h"

namespace Tarvelo {

REGISTER_COMPONENT(PendingBuddyRequestPrefabData);
REGISTER_COMPONENT(PendingBuddyRequestsListUI);

namespace {

constexpr float kToastSeconds = 3;
// The template must carry a PendingBuddyRequestPrefabData, which the list fetches from each new
// row.
constexpr const char* kRowTemplate = "social/buddies/BuddyRequestRow";

}  // namespace

void PendingBuddyRequestPrefabData::OnCreate() {
    Find<Button>("BtnAccept").onClick.Add(this, &PendingBuddyRequestPrefabData::OnAccept);
    Find<Button>("BtnCancel").onClick.Add(this, &PendingBuddyRequestPrefabData::OnDecline);
}

void PendingBuddyRequestPrefabData::SetUIData(const BuddyUserData& buddyData) {
    // The id is kept rather than a reference to the record, because the list is rebuilt and erased
    // from while rows are alive.
    buddyID = buddyData.buddyUserId;
    ProfilePicHandler::GetProfilePic(buddyData.buddyProfilePicUrl, Find<Image>("ImgProfile"),
                                     FBImageSize::SMALL);
    SetPlainText(Find("TxtUserName"), buddyData.buddyUserName);
    Find("ImgOnline").SetActive(buddyData.isOnline);
}

void PendingBuddyRequestPrefabData::OnAccept() {
    // Requests received do not count against the limit here.
    if (std::ssize(PlayerDataHandler::GetPlayerBuddyData().buddyList) < Profile().iMaxBuddyCount) {
        // Runs while there is room for one more: with a limit of 50, 49 buddies pass and 50 get a
        // toast. The pending entry stays until the manager handles the acceptance.
        Root().buddiesManager->EmitBuddyRequest(buddyID, 1);
        Root().analyticsManager->LogEvent("buddy", "Buddy", "Accept_Buddy");
        DestoryCurrentRequestObj();
    } else if (GameData().Get_IAP_Buddy_On_Off() == 1) {
        // The row stays, so the player can accept later once there is room.
        Screens().ShowToast(Locale::Your_Buddy_List_is_full_Buy_mo, kToastSeconds);
    } else {
        Screens().ShowToast("", Locale::_d1_d2_d3,
                            {Term(Locale::Your_Buddies_list_is_full_You_),
                             std::to_string(Profile().iMaxBuddyCount), Term(Locale::Buddies2)});
    }
}

void PendingBuddyRequestPrefabData::OnDecline() {
    Root().buddiesManager->EmitBuddyRequest(buddyID, 0);
    // Erased here because the manager leaves the lists alone on a decline; otherwise the next
    // rebuild from this list could bring the row back.
    std::vector<BuddyUserData>& pending = PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList;
    if (const auto found = std::ranges::find(pending, buddyID, &BuddyUserData::buddyUserId);
        found != pending.end())
        pending.erase(found);
    Root().analyticsManager->LogEvent("buddy", "Buddy", "Decline_Buddy");
    DestoryCurrentRequestObj();
}

void PendingBuddyRequestPrefabData::DestoryCurrentRequestObj() {
    // The row lives on for 0.3 seconds, and a second press in that time would send another answer.
    Find<Button>("BtnAccept").SetInteractable(false);
    Find<Button>("BtnCancel").SetInteractable(false);
    // Moves the focus off the row before it is destroyed. A row outside a BuddiesMenu skips this.
    if (BuddiesMenu* menu = GetNode().TryGetInParents<BuddiesMenu>()) menu->SelectChallengeToggle();
    StartRoutine(DestroyAfter(0.3F));
}

Routine PendingBuddyRequestPrefabData::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    GetNode().Destroy();
}

void PendingBuddyRequestsListUI::OnEnable() {
    Bus().onGetPendingBuddyRequestsCallback.Add(this, &PendingBuddyRequestsListUI::SetUIData);
}

void PendingBuddyRequestsListUI::OnDisable() {
    Bus().onGetPendingBuddyRequestsCallback.Remove(this, &PendingBuddyRequestsListUI::SetUIData);
}

void PendingBuddyRequestsListUI::ClearAllBuddyRequestsPrefab() {
    Find<ScrollView>("Parent").Content().DestroyChildren();
}

// Relies on BuddiesManager having handled the same event first, as the text is not read here.
// After an unreadable reply the rows show the list as it was kept.
void PendingBuddyRequestsListUI::SetUIData(const std::string& /*eventString*/) {
    const std::vector<BuddyUserData>& pending = PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList;
    Find("TxtNoDataMsg").SetActive(pending.empty());
    // Old rows go first, or each reply would append a second set.
    ClearAllBuddyRequestsPrefab();
    Node& content = Find<ScrollView>("Parent").Content();
    // Nothing in this loop may add to or erase from the pending list, as that would invalidate the
    // iteration.
    for (const BuddyUserData& entry : pending) {
        Node& row = content.Instantiate(kRowTemplate);
        row.SetName(entry.buddyUserId);
        row.Get<PendingBuddyRequestPrefabData>().SetUIData(entry);
    }
}

}  // namespace Tarvelo
