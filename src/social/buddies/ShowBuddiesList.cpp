/*
 * Fills two scroll views with one row per buddy from PlayerDataHandler's buddyList and answers the
 * buttons of those rows. A list event on the bus makes either list drop its rows and build new
 * ones, and CreateBuddyObject gives each row the id that its invite and removal use later. Both
 * lists hear the bus only while enabled and empty themselves when disabled. An invitation is first
 * written to the shared PrivateInviteDataHolder, and WayOfTheInvitation then decides whether a
 * room comes first, the invitation goes out now, or the screen just goes back. A removal passes
 * through the buddies manager before the surrounding list is refreshed and the row destroyed.
 */
#include "social/buddies/ShowBuddiesList.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "ludo/match/InGameController.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/friends/FbAndBuddySCreen.h"
#include "online/table/MatchMessages.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/widgets/ScrollHandlers.h"
#include "snl/SNLConstants.h"
#include "social/buddies/BuddiesManager.h"
#include "social/buddies/BuddiesMenu.h"

namespace Tarvelo {

REGISTER_COMPONENT(BuddiesPrefabsList);
REGISTER_COMPONENT(ShowBuddiesList);
REGISTER_COMPONENT(ShowBuddiesListPMP);

namespace {

constexpr float kToastSeconds = 3;
constexpr const char* kRowTemplate = "social/buddies/BuddyRow";

bool IsPickerShown() {
    return Screens().currState ==
           StateOfCurrentGame(UiScreenState::AddFriendAndBuddyScreen, UIState::AddFriendAndBuddyScreen);
}

// The two games keep this in different places: for SNL the screen state and a static flag are
// enough, while for Ludo the controller is asked, and it may be null. The null test has to stay
// ahead of the call to inGameController().
bool IsOnlineMatchShown() {
    if (Root().currGameType == Games::SNL)
        return Screens().currState == UIState::InGameUi && SNL::SNLConstants::IsServerGame();
    BV::GameController* ludo = BV::GameController::GetInstance();
    return Screens().currState == UiScreenState::GameState && ludo != nullptr &&
           ludo->inGameController().IsServerGame();
}

// Returns a pointer into buddyList itself, or null when no entry has the id. It is good only until
// the list changes, so use it at once and do not keep it.
const BuddyUserData* FindBuddy(const std::string& userId) {
    const std::vector<BuddyUserData>& list = PlayerDataHandler::GetPlayerBuddyData().buddyList;
    const auto found = std::ranges::find(list, userId, &BuddyUserData::buddyUserId);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Two buttons are called BtnClose: the row's own opens the removal strip, and the one inside
// RemoveBuddyUI shuts it again.
void BuddiesPrefabsList::OnCreate() {
    Find<Button>("BtnInvite").onClick.Add(this, &BuddiesPrefabsList::OnBuddyInvited);
    Find<Button>("BtnClose").onClick.Add(this, &BuddiesPrefabsList::OnClose);
    Find<Button>("RemoveBuddyUI/BtnClose").onClick.Add(this, &BuddiesPrefabsList::OnRemoveBuddyClose);
    Find<Button>("RemoveBuddyUI/BtnRemoveBuddy").onClick.Add(this, &BuddiesPrefabsList::OnRemoveBuddy);
}

// Meant for a freshly made row. It changes only what the record asks for and never turns the
// invite button back on, so a reused row would keep the look of its former buddy.
void BuddiesPrefabsList::CreateBuddyObject(const BuddyUserData& buddyUserData, Node& buddyObjCloneOutside) {
    buddyID = buddyUserData.buddyUserId;
    // The search of ShowBuddiesListPMP compares node names and not the label, so the node has to
    // carry the buddy's name.
    buddyObjCloneOutside.SetName(buddyUserData.buddyUserName);
    SetPlainText(Find("TxtUserName"), buddyUserData.buddyUserName);
    ProfilePicHandler::GetProfilePic(buddyUserData.buddyProfilePicUrl, Find<Image>("ImgProfile"),
                                     FBImageSize::SMALL);
    Find("BuddyStatusImage").SetActive(buddyUserData.isOnline);
    // EmitPrivateInvite adds to this list, so a row that is rebuilt after a list event still shows
    // its buddy as invited and cannot be clicked again.
    const std::vector<std::string>& sent = PlayerDataHandler::GetPlayerBuddyData().buddyChallengeSentList;
    if (std::ranges::find(sent, buddyID) != sent.end()) {
        Find<Button>("BtnInvite").SetInteractable(false);
        SetTerm(Find("BtnInvite/BtnInviteText"), Locale::Invited);
        Find<Text>("BtnInvite/BtnInviteText").SetColor({1, 1, 1, 0.5F});
    }
    // Status 1 offers the invite button and 0 shows the pending text in its place; with another
    // value both nodes stay as the template has them. This has to follow the online badge above,
    // because a pending request hides the badge even for a buddy who is online.
    if (buddyUserData.requestStatus == 1) {
        Find("BtnInvite").SetActive(true);
        Find("RequestPendingText").SetActive(false);
    } else if (buddyUserData.requestStatus == 0) {
        Find("BuddyStatusImage").SetActive(false);
        SetPlainText(Find("RequestPendingText"), "Request Pending");
        Find("RequestPendingText").SetActive(true);
        Find("BtnInvite").SetActive(false);
    }
}

// Assigns a whole new record, so nothing from an earlier invitation stays behind. Call it while
// the screen that the player clicked on is still current, since isInvitedFormOutside is worked out
// from the screen state.
void BuddiesPrefabsList::SetInviteData() {
    PrivateInviteDataHolder::GetPvtInviteData() =
        PrivateInvitationData{.gameType = GamePlayPrefs::GetTableInit().eGameType,
                              .receiverId = buddyID,
                              .userType = PrivateInvitationData::kBuddy,
                              .isInvitedFormOutside = !IsPickerShown()};
}

// The emit call is given no receiver, so SetInviteData has to run first, as it does in
// OnBuddyInvited. The id is noted as sent here and not when the button is clicked, so a click that
// sends nothing leaves the row open to another try.
void BuddiesPrefabsList::EmitPrivateInvite() {
    PlayerDataHandler::GetPlayerBuddyData().buddyChallengeSentList.push_back(buddyID);
    Root().buddiesManager->EmitSendPrivateInvitationGlobal();
}

void BuddiesPrefabsList::OnBuddyInvited() {
    // Comes before the choice of way because all ways share it: when a room must be made first,
    // this row is no longer involved by the time the invitation is sent.
    SetInviteData();
    const InvitationWay way = WayOfTheInvitation();
    if (way == InvitationWay::AfterANewRoom) {
        // The private room is made first; its waiting room sends the invitation.
        if (Root().currGameType == Games::LUDO) {
            // Ludo goes by way of the main menu. CompleteTransitions stands between the two calls
            // so that the first move is over before PlayWithFriendsScreen is asked for.
            Screens().TransitionToState(UiScreenState::MainMenu, false, false, false,
                                        ScreenAnimType::ForwardScaleTransition, true, 0);
            Screens().CompleteTransitions();
            Screens().TransitionToState(UiScreenState::PlayWithFriendsScreen, false, false, true,
                                        ScreenAnimType::ForwardScaleTransition, true,
                                        LoadUnloadPanel::screenTransitionTime);
        } else if (Root().currGameType == Games::SNL) {
            Screens().TransitionToState(UIState::PMPLobbySelection, false, false, true,
                                        ScreenAnimType::ForwardScaleTransition, true,
                                        LoadUnloadPanel::screenTransitionTime);
        }
        // Leaves before the step back at the end of the method, which would take the player off
        // the room screen just opened.
        return;
    }
    // With any other way nothing is sent, but the screen still goes back to the one before.
    if (way == InvitationWay::Now) EmitPrivateInvite();
    Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                ScreenAnimType::ForwardScaleTransition, false,
                                LoadUnloadPanel::screenTransitionTime);
}

// Removes nothing yet: it swaps the row's close button for the strip that asks again. The
// selection moves along, since the button that had it is now hidden.
void BuddiesPrefabsList::OnClose() {
    Find("BtnClose").SetActive(false);
    Find("RemoveBuddyUI").SetActive(true);
    Find<Button>("RemoveBuddyUI/BtnRemoveBuddy").Select();
}

void BuddiesPrefabsList::OnRemoveBuddyClose() {
    Find("BtnClose").SetActive(true);
    Find("RemoveBuddyUI").SetActive(false);
    Find<Button>("BtnClose").Select();
}

// The toast comes first because the buddy's name is looked up in the list that the removal then
// changes. In an online match the toast names the buddy; on the buddies screen it is the general
// text, and elsewhere there is none.
void BuddiesPrefabsList::OnRemoveBuddy() {
    const bool isBoardGame = Root().currGameType == Games::LUDO || Root().currGameType == Games::SNL;
    if (isBoardGame && IsOnlineMatchShown()) {
        // A buddy that the list no longer holds has no name to show: the toast is skipped.
        if (const BuddyUserData* buddy = FindBuddy(buddyID))
            Screens().ShowToast(buddy->buddyUserName, Locale::removed_from_your_buddy_list_, kToastSeconds);
    } else if (isBoardGame && Screens().currState == StateOfCurrentGame(UiScreenState::BuddiesMenuScreen,
                                                                        UIState::BuddiesMenuScreen)) {
        Screens().ShowToast(Locale::Removed_from_your_buddy_list_, kToastSeconds);
    }
    // Has to run before the refreshes below, since both read the size of buddyList as it stands at
    // that moment.
    Root().buddiesManager->RemoveFromBuddyList(buddyID);
    Root().buddiesManager->CallBuddyRequestDecline(buddyID);
    // The count, and the note once the last is gone, follow at once.
    if (ShowBuddiesList* list = GetNode().TryGetInParents<ShowBuddiesList>()) list->SetBuddiesCount("");
    // A row lies under one of the two kinds of list. The lookup for the other gives null and is
    // skipped.
    if (ShowBuddiesListPMP* list = GetNode().TryGetInParents<ShowBuddiesListPMP>()) list->ShowEmptyNote();
    // The row lives on for 0.2 seconds, and a second click in that time would ask for the same
    // removal again.
    Find("RemoveBuddyUI/BtnRemoveBuddy").Get<Button>().SetInteractable(false);
    StartRoutine(DestroyAfter(0.2F));
    // The selected button is about to go with its row, so the selection is handed to the screen
    // around it, whichever of the two that is.
    if (BuddiesMenu* menu = GetNode().TryGetInParents<BuddiesMenu>())
        menu->SelectCloseButton();
    else if (FbAndBuddySCreen* picker = GetNode().TryGetInParents<FbAndBuddySCreen>())
        picker->SetSelection();
}

Routine BuddiesPrefabsList::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    GetNode().Destroy();
}

void ShowBuddiesList::OnEnable() {
    SocketEventReceiver& bus = Bus();
    // Nothing is said until the list has come.
    Find("TxtNoBuddiesMsg").SetActive(false);
    bus.onBuddiesListFailed.Add(this, &ShowBuddiesList::ShowFailure);
    bus.onUpdateBuddiesList.Add(this, &ShowBuddiesList::LoadBuddyContent);
    // Both request events end in the same refresh, which ignores the event's text and counts
    // buddyList anew.
    bus.onUpdateBuddiesRequest.Add(this, &ShowBuddiesList::SetBuddiesCount);
    bus.onUpdateBuddiesRequestHttp.Add(this, &ShowBuddiesList::SetBuddiesCount);
}

// Takes back each subscription made in OnEnable, so the two lists of calls must be kept in step.
// The rows go too, and a tab that is opened again stays empty until the next list event.
void ShowBuddiesList::OnDisable() {
    SocketEventReceiver& bus = Bus();
    bus.onBuddiesListFailed.Remove(this, &ShowBuddiesList::ShowFailure);
    bus.onUpdateBuddiesList.Remove(this, &ShowBuddiesList::LoadBuddyContent);
    bus.onUpdateBuddiesRequest.Remove(this, &ShowBuddiesList::SetBuddiesCount);
    bus.onUpdateBuddiesRequestHttp.Remove(this, &ShowBuddiesList::SetBuddiesCount);
    DestroyAllChildren();
}

void ShowBuddiesList::DestroyAllChildren() { Find<ScrollView>("Parent").Content().DestroyChildren(); }

// Rebuilds everything from buddyList and reads nothing from the event. SetBuddiesCount also puts
// back the wording of the note, which ShowFailure may have changed.
void ShowBuddiesList::LoadBuddyContent(const std::string& /*eventString*/) {
    DestroyAllChildren();
    SetBuddiesCount("");
    const std::vector<BuddyUserData>& list = PlayerDataHandler::GetPlayerBuddyData().buddyList;
    Node& content = Find<ScrollView>("Parent").Content();
    for (const BuddyUserData& buddy : list) {
        Node& row = content.Instantiate(kRowTemplate);
        row.Get<BuddiesPrefabsList>().CreateBuddyObject(buddy, row);
    }
    // The handler is told the new number of rows only after they exist; an empty list passes 0.
    Find<ScrollSelectionHandler>("Parent").GetTotalChildren(static_cast<int>(list.size()));
}

// Sets the note's text each time, even when it stays hidden, because ShowFailure writes another
// message into the same node. With 3 buddies and a limit of 50, the heading gets "3" and "50" and
// the note is hidden.
void ShowBuddiesList::SetBuddiesCount(const std::string& /*eventString*/) {
    const std::size_t count = PlayerDataHandler::GetPlayerBuddyData().buddyList.size();
    SetTerm(Find("TxtNoBuddiesMsg"), Locale::No_buddies_yet_Play_Online_mul);
    Find("TxtNoBuddiesMsg").SetActive(count == 0);
    SetTerm(Find("Txtheading"), Locale::BRIMVALE_BUDDIES_d1_d2_,
            {std::to_string(count), std::to_string(Profile().iMaxBuddyCount)});
}

// Clears the rows but not buddyList, and leaves the heading with the count it had.
void ShowBuddiesList::ShowFailure() {
    DestroyAllChildren();
    SetTerm(Find("TxtNoBuddiesMsg"), Locale::Something_went_wrong_try_again);
    Find("TxtNoBuddiesMsg").SetActive(true);
}

void ShowBuddiesListPMP::OnCreate() {
    SetTerm(Find("Searching/InputField/Placeholder"), Locale::Search_your_buddy_);
    Find<InputField>("Searching/InputField").onValueChanged.Add(this, &ShowBuddiesListPMP::OnSearch);
}

// The search and the note both start hidden, and ShowEmptyNote picks one of them once a list has
// come.
void ShowBuddiesListPMP::OnEnable() {
    Bus().onUpdateBuddiesList.Add(this, &ShowBuddiesListPMP::LoadBuddyContent);
    Bus().onBuddiesListFailed.Add(this, &ShowBuddiesListPMP::ShowFailure);
    Find("Searching").SetActive(false);
    Find("TxtNoBuddiesMsg").SetActive(false);
}

void ShowBuddiesListPMP::OnDisable() {
    Bus().onUpdateBuddiesList.Remove(this, &ShowBuddiesListPMP::LoadBuddyContent);
    Bus().onBuddiesListFailed.Remove(this, &ShowBuddiesListPMP::ShowFailure);
    DestroyObject();
}

void ShowBuddiesListPMP::DestroyObject() { Find<ScrollView>("Parent").Content().DestroyChildren(); }

// Rows are only hidden and stay children of the content, so the next search can still bring them
// back.
void ShowBuddiesListPMP::DisableAllBuddiesFromFriendsList() {
    for (Node* row : Find<ScrollView>("Parent").Content().Children()) row->SetActive(false);
}

void ShowBuddiesListPMP::EnableAllBuddiesFromFriendsList() {
    for (Node* row : Find<ScrollView>("Parent").Content().Children()) row->SetActive(true);
}

// Exactly one of the note and the search is visible afterwards. A row calls this too when it
// removes its buddy, so taking away the last one also takes away the search.
void ShowBuddiesListPMP::ShowEmptyNote() {
    const bool isEmpty = PlayerDataHandler::GetPlayerBuddyData().buddyList.empty();
    SetTerm(Find("TxtNoBuddiesMsg"), Locale::No_buddies_yet_Play_Online_mul);
    Find("TxtNoBuddiesMsg").SetActive(isEmpty);
    Find("Searching").SetActive(!isEmpty);
}

// Does not go through ShowEmptyNote, because buddyList may still hold an earlier reply and would
// bring back a search over no rows.
void ShowBuddiesListPMP::ShowFailure() {
    DestroyObject();
    Find("Searching").SetActive(false);
    SetTerm(Find("TxtNoBuddiesMsg"), Locale::Something_went_wrong_try_again);
    Find("TxtNoBuddiesMsg").SetActive(true);
}

void ShowBuddiesListPMP::LoadBuddyContent(const std::string& /*eventString*/) {
    const std::vector<BuddyUserData>& list = PlayerDataHandler::GetPlayerBuddyData().buddyList;
    ShowEmptyNote();
    // Each reply brings the whole list: the rows of the one before go.
    DestroyObject();
    Node& content = Find<ScrollView>("Parent").Content();
    for (const BuddyUserData& buddy : list) {
        Node& row = content.Instantiate(kRowTemplate);
        row.Get<BuddiesPrefabsList>().CreateBuddyObject(buddy, row);
    }
    Find<ScrollSelectionHandler>("Parent").GetTotalChildren(static_cast<int>(list.size()));
    // New rows start out visible, so text still in the field is applied to them here. The empty
    // argument does not clear the search.
    OnSearch("");
}

// Runs on every change of the field and decides each row afresh, so shortening the text brings
// rows back. The match may lie anywhere in the name: "AN" becomes "an" and keeps "Dana" and "Andy"
// but hides "Bob".
void ShowBuddiesListPMP::OnSearch(const std::string& /*searchStr*/) {
    const std::string wanted = ToLower(Find<InputField>("Searching/InputField").GetText());
    if (wanted.empty()) {
        SetTerm(Find("Searching/InputField/Placeholder"), Locale::Search_your_buddy_);
        return EnableAllBuddiesFromFriendsList();
    }
    for (Node* row : Find<ScrollView>("Parent").Content().Children())
        row->SetActive(ToLower(row->Name()).find(wanted) != std::string::npos);
}

}  // namespace Tarvelo
