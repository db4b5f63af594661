/*
 * Lets the player invite a friend to a private room, and watches the table while the picker is
 * open. The screen switches between two lists by tabs and listens to the socket: a complete record
 * of a running table closes it, and a changed Facebook account leads to the main menu. A friend's
 * row first stores its invitation and then asks WayOfTheInvitation whether to send it now, leave
 * it to the room's record, or have a room made first.
 */
#include "online/friends/FbAndBuddySCreen.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/main/MainMenuScreen.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/table/MatchMessages.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(FbAndBuddySCreen);
REGISTER_COMPONENT(FbPrefabsList);

namespace {

constexpr float kToastSeconds = 3;

bool IsPickerShown() {
    return Screens().currState ==
           StateOfCurrentGame(UiScreenState::AddFriendAndBuddyScreen, UIState::AddFriendAndBuddyScreen);
}

void LeaveTable() {
    // The message needs the id, so it is sent before the id is cleared.
    Root().socketHandler->CallEmit("leave", Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
    GamePlayPrefs::RunningGameTableId.Set("");
}

}  // namespace

// Call it after the invitation has been stored, since it may change it. A table that is already
// private decides before the shown screen does. SetInviteData leaves the flag false while the
// picker is shown, and the branch for the room's record then turns it to true.
InvitationWay WayOfTheInvitation() {
    if (GamePlayPrefs::GetTableInit().eRoomMode == "Private") return InvitationWay::Now;
    if (!IsPickerShown()) return InvitationWay::AfterANewRoom;
    // The room sends an invitation made outside it with its record, and the one kept here goes the same way.
    if (auto& invitation = PrivateInviteDataHolder::GetPvtInviteData())
        invitation->isInvitedFormOutside = true;
    return InvitationWay::WithTheRoomsRecord;
}

// Looks at the message alone, not at the table it was merged into: a message without players, or
// whose first player has no id, fails even if the stored table is complete.
bool FbAndBuddySCreen::IsAllRequiredDataAvailable(const std::string& response) {
    const std::optional<TableInit> table = FromJson<TableInit>(response);
    return table && !table->aPlayers.empty() && !table->aPlayers.front()._userId.empty();
}

void FbAndBuddySCreen::OnCreate() {
    for (int tab = 0; tab < std::ssize(tglGroupBuddies); ++tab)
        tglGroupBuddies[tab] = &Find<Toggle>("TglGroup/Toggle" + std::to_string(tab));
    tglGroupBuddies[0]->onValueChanged.Add(this, &FbAndBuddySCreen::OnFaceBookSelected);
    tglGroupBuddies[1]->onValueChanged.Add(this, &FbAndBuddySCreen::OnBuddySelected);
    Find<Button>("BtnBack").onClick.Add(this, &FbAndBuddySCreen::OnClickBack);
}

void FbAndBuddySCreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &FbAndBuddySCreen::OnClickBack);
    SocketEventReceiver& bus = Bus();
    for (auto* event :
         {&bus.onUpdateBuddiesList, &bus.onUpdateBuddiesRequest, &bus.onUpdateBuddiesRequestHttp})
        event->Add(this, &FbAndBuddySCreen::SetBuddiesCount);
    SocketEventReceiver::onSocketConnected.Add(this, &FbAndBuddySCreen::OnSocketConnected);
    bus.onTableInit.Add(this, &FbAndBuddySCreen::OnTableInit);
    SocketEventReceiver::onUserData.Add(this, &FbAndBuddySCreen::OnUserData);

    HideBoth();
    // With both tabs off first, switching the buddies tab on below is a change even if it was on
    // when the screen closed, and so runs OnBuddySelected, which shows the list and requests it.
    // Both handlers ignore the off events.
    for (Toggle* tab : tglGroupBuddies) tab->SetIsOn(false);
    SetTerm(Find("BuddyList/TxtEntry"), Locale::Entry_d1_Coins,
            {FormatAmount(GamePlayPrefs::GetTableInit().iLobbyChips)});
    SetBuddiesCount("");
    pmpBuddiesOrFBList = PMPBuddiesOrFBList::BuddiesList;
    // Its handler leaves the focus on the other tab: the shown one takes no key.
    tglGroupBuddies[1]->SetIsOn(true);
}

// Has to mirror OnEnable: the events belong to the bus or its class, not to this screen, and a
// handler left on them could be called while the screen is hidden and be added again at the next
// opening.
void FbAndBuddySCreen::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &FbAndBuddySCreen::OnClickBack);
    SocketEventReceiver& bus = Bus();
    for (auto* event :
         {&bus.onUpdateBuddiesList, &bus.onUpdateBuddiesRequest, &bus.onUpdateBuddiesRequestHttp})
        event->Remove(this, &FbAndBuddySCreen::SetBuddiesCount);
    SocketEventReceiver::onSocketConnected.Remove(this, &FbAndBuddySCreen::OnSocketConnected);
    bus.onTableInit.Remove(this, &FbAndBuddySCreen::OnTableInit);
    SocketEventReceiver::onUserData.Remove(this, &FbAndBuddySCreen::OnUserData);
}

void FbAndBuddySCreen::HideBoth() {
    Find("FbFriendList").SetActive(false);
    Find("BuddyList").SetActive(false);
    // Both tabs become clickable again here; the handler that called then locks its own tab, so it
    // must call HideBoth first.
    for (Toggle* tab : tglGroupBuddies) tab->SetInteractable(true);
}

void FbAndBuddySCreen::OnFaceBookSelected(bool isOn) {
    if (!isOn) return;
    HideBoth();
    pmpBuddiesOrFBList = PMPBuddiesOrFBList::FbFriendList;
    Find("FbFriendList").SetActive(true);
    tglGroupBuddies[0]->SetInteractable(false);
    SetSelectionWhenFb();
}

void FbAndBuddySCreen::OnBuddySelected(bool isOn) {
    if (!isOn) return;
    HideBoth();
    pmpBuddiesOrFBList = PMPBuddiesOrFBList::BuddiesList;
    Find("BuddyList").SetActive(true);
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    tglGroupBuddies[1]->SetInteractable(false);
    SetSelection();
}

void FbAndBuddySCreen::SetSelection() { tglGroupBuddies[0]->Select(); }
void FbAndBuddySCreen::SetSelectionWhenFb() { tglGroupBuddies[1]->Select(); }

// Serves three buddy events and OnEnable. The text is not used because the numbers come from the
// stored data: 3 buddies with a limit of 50 give the arguments 3 and 50.
void FbAndBuddySCreen::SetBuddiesCount(const std::string& /*unused*/) {
    Node& label = Find("TglGroup/Toggle1/Label");
    if (Root().currGameType == Games::SNL) return SetTerm(label, Locale::Buddies);
    if (Root().currGameType != Games::LUDO) return;
    SetTerm(label, Locale::Buddies_d1_d2_,
            {std::to_string(PlayerDataHandler::GetPlayerBuddyData().buddyList.size()),
             std::to_string(Profile().iMaxBuddyCount)});
}

// A record that arrives here must not be lost: it is kept, and the waiting room, shown again, starts the
// game from it.
void FbAndBuddySCreen::OnTableInit(const std::string& response) {
    TableInit& table = GamePlayPrefs::GetTableInit();
    if (!response.empty()) OverwriteFromJson(response, table);
    if (table.GetCurrStatus() != TableInit::EStatusCode::Running) return;
    // A complete record closes the screen; for an incomplete one the table is requested again by
    // its id, and the screen stays open meanwhile.
    if (IsAllRequiredDataAvailable(response)) return OnClickBack();
    EmitTableInit();
}

void FbAndBuddySCreen::EmitTableInit() {
    Root().socketHandler->CallEmit(NetworkConstant::TABLE_INIT,
                                   Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
    Log::Error("Incorrect Table Init Saved");
}

void FbAndBuddySCreen::OnSocketConnected() {
    PlayerData& profile = Profile();
    // A Facebook login under another id than before does not go on with this table: it is left,
    // Ludo's menu is marked as not initialized, and the lists of sent challenges are emptied, so
    // that their entries no longer show friends as invited.
    if (profile.loginType == LoginType::FB && profile._id != profile.prevUID) {
        LeaveTable();
        if (Root().currGameType == Games::LUDO) {
            BV::GameController::GetInstance()->Screen<MainMenuScreen>("MainMenu").isInitialized = false;
        }
        Screens().TransitionToSingleState(MainMenuState());
        Screens().ShowToast(Locale::Something_went_wrong_, kToastSeconds);
        PlayerDataHandler::GetPlayerBuddyData().buddyChallengeSentList.clear();
        PlayerDataHandler::GetPlayerBuddyData().fbFriendChallengeSentList.clear();
        return;
    }
    // Until OnUserData has brought a record there is nothing to compare, and the screen stays.
    // After that, a last table other than the running one closes it.
    if (playerData && playerData->lastGameData()._tableId != GamePlayPrefs::RunningGameTableId.Get())
        GoBack(FooterIs::Hidden);
}

void FbAndBuddySCreen::OnUserData(const std::string& response) {
    // An unreadable record becomes a default one, so playerData is set whatever the message holds.
    playerData = std::make_unique<PlayerData>(FromJson<PlayerData>(response).value_or(PlayerData{}));
}

void FbAndBuddySCreen::OnClickBack() { GoBack(FooterIs::Hidden); }

void FbPrefabsList::OnCreate() {
    Find<Button>("BtnInvite").onClick.Add(this, &FbPrefabsList::OnClickInvite);
    StartRoutine(UpdateUI());
}

void FbPrefabsList::OnEnable() {
    // An empty id is a row not filled yet. A filled row is loaded again at each showing, because
    // the friend may have been invited since.
    if (!thisFriendFbID.empty()) LoadData(thisFriendFbID);
}

Routine FbPrefabsList::UpdateUI() {
    // The name is read after the wait, so one that is set between creation and that moment still
    // shows.
    co_await Until([this] { return GetNode().TryFind("TxtUserName") != nullptr; });
    Find<Text>("TxtUserName").SetText(firstName);
}

void FbPrefabsList::LoadData(const std::string& fbID) {
    thisFriendFbID = fbID;
    const std::vector<std::string>& sent = PlayerDataHandler::GetPlayerBuddyData().fbFriendChallengeSentList;
    const bool isInvited = std::ranges::find(sent, fbID) != sent.end();
    Find<Button>("BtnInvite").SetInteractable(!isInvited);
    Text& label = Find<Text>("BtnInvite/Txtheading");
    SetTerm(label.GetNode(), isInvited ? Locale::Invited : Locale::Invite);
    label.SetColor({1, 1, 1, isInvited ? 0.5f : 1.0f});
}

void FbPrefabsList::SetInviteData() {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    // This replaces an invitation kept from before, so a single one waits at a time.
    PrivateInviteDataHolder::GetPvtInviteData() =
        PrivateInvitationData{.gameType = table.eGameType,
                              .tableId = GamePlayPrefs::RunningGameTableId.Get(),
                              .receiverId = thisFriendFbID,
                              .userType = PrivateInvitationData::kFacebookFriend,
                              .isInvitedFormOutside = !IsPickerShown()};
}

void FbPrefabsList::OnClickInvite() {
    SetInviteData();
    switch (WayOfTheInvitation()) {
        case InvitationWay::Now: EmitPrivateInvite(); return GoBack();
        case InvitationWay::WithTheRoomsRecord: return GoBack();
        case InvitationWay::AfterANewRoom: break;
    }
    // The invitation waits until the player has made a private room.
    if (Root().currGameType == Games::LUDO) {
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        OpenScreen(UiScreenState::PlayWithFriendsScreen);
    } else if (Root().currGameType == Games::SNL) {
        Screens().TransitionToSingleState(UIState::MainMenu);
        Screens().TransitionToSingleState(UIState::PMPLobbySelection);
    }
}

void FbPrefabsList::EmitPrivateInvite() {
    // LoadData looks the id up in this list, so at its next loading the row shows its button
    // locked, half faded and labelled as invited.
    PlayerDataHandler::GetPlayerBuddyData().fbFriendChallengeSentList.push_back(thisFriendFbID);
    Root().buddiesManager->EmitPrivateInvitation();
}

}  // namespace Tarvelo
