/*
 * Lets the player create a private room at a chosen stake or join one by its code, and opens the
 * waiting room once the answer is accepted. The chosen index and stake live in
 * SNLConstants::Run(): ShowLobbyData writes them, and the stepper buttons and SendRequest read
 * them back. Create and join both end in SendRequest and differ in the code they send. The answer
 * arrives later through OnGetRoom, which stays registered while the screen is hidden. Button
 * handlers, by contrast, are attached in OnEnable and removed in OnDisable.
 */
#include "online/snl/PMPLobbySelection.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/popups/NotEnoughPopup.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/friends/PrivateLobbyPanel.h"
#include "online/lobby/LobbyStepper.h"
#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNL::PMPLobbySelection);

namespace {

constexpr int kMostLobbies = 9;

}  // namespace

void PMPLobbySelection::OnCreate() {
    // Set first, because the code field and nearly every later lookup go through this node.
    trnRoot = &Find("GameSelectionPanel");
    inpRoomCode = &trnRoot->Find<InputField>("JoinRoom/InputField");
    lobbies = SnakesLobbies().lobbyDatas;
    const int configured = GameData().GetGameLobbies().SNL_PMP_maxLobbyId;
    newLobbyCount = LobbyChoice::OfferedCount(configured, kMostLobbies, static_cast<int>(lobbies.size()));
    // Also while hidden: an answer may come after the player has left.
    Bus().onGetRoom.Add(this, &PMPLobbySelection::OnGetRoom);
    SocketEventReceiver::onSocketConnected.Add(this, &AskAgainForLobbyRoom);
    // Paired with LobbyGone in OnDestroy, so each lobby that is made is also reported as gone.
    GivenUp().LobbyMade();
}

void PMPLobbySelection::OnDestroy() { GivenUp().LobbyGone(); }

void PMPLobbySelection::OnEnable() {
    inpRoomCode->SetText("");
    BackKey().AddEscClickDelegate(this, &PMPLobbySelection::OnClickBack);
    isShown = true;
    // A purchase that lands or a profile that comes while it shows brings a wallet of its own.
    Bus().onPlayerInventoryUpdate.Add(this, &PMPLobbySelection::ShowCoins);
    Bind();
    ShowTab(true);
    SetLobbyEscalted();
    // The coins first appear at the end of this routine, as OnEnable does not call ShowCoins
    // itself.
    StartRoutine(SetPlayerCount());
    trnRoot->Find<Button>("CreateRoom/BtnCreateRoom").Select();
}

// Leaves the create tab and its stored index 0 behind, so the next showing starts from the same
// state whichever tab was open.
void PMPLobbySelection::OnDisable() {
    ShowTab(true);
    prefsPannelIndex.Set(0);
    BackKey().RemoveEscClickDelegate(this, &PMPLobbySelection::OnClickBack);
    isShown = false;
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    // This list must name the same buttons as Bind. One missing here would keep its handler, gain
    // a second on the next OnEnable and then act twice per tap.
    for (const char* button : {"CreateRoom/BtnPlus", "CreateRoom/BtnMinus", "BtnCreate", "BtnJoin",
                               "CreateRoom/BtnCreateRoom", "JoinRoom/BtnJoinRoom", "BtnBack"})
        trnRoot->Find<Button>(button).onClick.RemoveAll(this);
    inpRoomCode->onEndEdit.RemoveAll(this);
}

void PMPLobbySelection::Bind() {
    const auto bind = [this](const char* path, void (PMPLobbySelection::*method)()) {
        trnRoot->Find<Button>(path).onClick.Add(this, method);
    };
    bind("CreateRoom/BtnPlus", &PMPLobbySelection::OnClickPlus);
    bind("CreateRoom/BtnMinus", &PMPLobbySelection::OnClickMinus);
    bind("BtnCreate", &PMPLobbySelection::OnClickCreateTab);
    bind("BtnJoin", &PMPLobbySelection::OnClickJoinTab);
    bind("CreateRoom/BtnCreateRoom", &PMPLobbySelection::OnclickCreateRoom);
    bind("JoinRoom/BtnJoinRoom", &PMPLobbySelection::OnClickJoinRoom);
    bind("BtnBack", &PMPLobbySelection::OnClickBack);
    // Kept when editing ends and sent by SendRequest as the room code. Creating a room overwrites
    // it with "newTable".
    inpRoomCode->onEndEdit.Add(this, [this](const std::string& code) { strDefaultRoomCode = code; });
}

Button& PMPLobbySelection::Plus() const { return trnRoot->Find<Button>("CreateRoom/BtnPlus"); }
Button& PMPLobbySelection::Minus() const { return trnRoot->Find<Button>("CreateRoom/BtnMinus"); }

void PMPLobbySelection::ShowTab(bool isCreate) { PrivateLobbyPanel::ShowTab(*trnRoot, isCreate); }

void PMPLobbySelection::OnClickCreateTab() {
    PlayClick();
    ShowTab(true);
    prefsPannelIndex.Set(0);
}

void PMPLobbySelection::OnClickJoinTab() {
    PlayClick();
    ShowTab(false);
    inpRoomCode->SetText("");
    // The stored index is 1 for the join tab and 0 for the create tab.
    prefsPannelIndex.Set(1);
}

// Picks the stake to start with. Mode 1 derives it from the player's coins and stores it, mode 0
// takes the stored one, and any other mode keeps the index already in Run().
void PMPLobbySelection::SetLobbyEscalted() {
    int index = SNLConstants::Run().selectedLobbyIndex;
    switch (GameData().Get_LobbyEscalated()) {
        case 1:
            index = LobbyChoice::Escalated(lobbies, newLobbyCount, Root().inventoryManager->GetCoins());
            prefsPMPLobbyIndex.Set(index);
            break;
        case 0: index = prefsPMPLobbyIndex.Get(); break;
        default: break;
    }
    // A stored index, or one left by the public grid, that this stepper does not offer.
    index = LobbyChoice::Bounded(index, newLobbyCount);
    // Without lobbies there is no entry to read, so the stake and index in Run() stay as they
    // were.
    if (lobbies.empty()) return;
    SNLConstants::Run().selectedLobbyEntryAmount = lobbies[index].entryAmount;
    Log::Debug("<b>(>^<)</b>Selected Lobby index: {}", index);
    ShowLobbyData(index);
    SetButtonsState(index);
}

void PMPLobbySelection::SetButtonsState(int index) {
    LobbyStepper::SetButtons(Plus(), Minus(), index, newLobbyCount);
}

// Stake and index are stored together here, so the lobby id and the chips in a request belong to
// the same lobby. The index must lie within the list, as at() throws otherwise.
void PMPLobbySelection::ShowLobbyData(int index) {
    const LobbyData& lobby = lobbies.at(index);
    PrivateLobbyPanel::ShowStake(*trnRoot, lobby);
    SNLConstants::Run().selectedLobbyEntryAmount = lobby.entryAmount;
    SNLConstants::Run().selectedLobbyIndex = index;
}

void PMPLobbySelection::OnClickPlus() {
    PlayClick();
    const int index = SNLConstants::Run().selectedLobbyIndex;
    // Stops at the last lobby offered: with 6 of them, index 4 goes to 5, and 5 stays at 5. The
    // lobby is shown again even when the index does not move.
    ShowLobbyData(index + 1 < newLobbyCount ? index + 1 : index);
    // The index is read again, because ShowLobbyData has just changed it and the buttons must
    // match the new one.
    LobbyStepper::AfterStep(Plus(), Minus(), SNLConstants::Run().selectedLobbyIndex, newLobbyCount, true);
}

void PMPLobbySelection::OnClickMinus() {
    PlayClick();
    const int index = SNLConstants::Run().selectedLobbyIndex;
    // Stops at the first lobby: index 1 goes to 0, and 0 stays at 0.
    ShowLobbyData(index >= 1 ? index - 1 : index);
    LobbyStepper::AfterStep(Plus(), Minus(), SNLConstants::Run().selectedLobbyIndex, newLobbyCount, false);
}

void PMPLobbySelection::OnclickCreateRoom() {
    PlayClick();
    // One request at a time: a second one, granted a table of its own, would seat the player twice.
    if (IsALobbysRoomAnswerDue()) return;
    Root().adController->HideBanner(AdType::BANNER);
    const std::uint64_t entry = SNLConstants::Run().selectedLobbyEntryAmount;
    Log::Debug("<b>(-_0) chips:</b> {} <b>entry:</b> {}", Profile().nTotalChips, entry);
    // Coins equal to the stake are enough. The comparison only decides whether to ask for a table;
    // nothing is deducted here.
    if (Profile().nTotalChips < entry) {
        Log::Debug("<color=green> No enough chips </color>");
        NotEnoughPopup::StoreState() = UIState::StoreSNL;
        return OpenScreen(UIState::NotEnoughPopup);
    }
    // Sent in place of a code; a request with this word is how this screen asks for a new table.
    strDefaultRoomCode = "newTable";
    SendRequest();
}

void PMPLobbySelection::OnClickJoinRoom() {
    PlayClick();
    if (IsALobbysRoomAnswerDue()) return;
    // A refusal is the text to show as a toast, and no request is sent then. Only the form of the
    // entry can be judged here; whether the room exists comes with the answer.
    if (const std::optional<int> refusal = PrivateLobbyPanel::CodeRefusal(inpRoomCode->GetText(), false))
        return Screens().ShowToast(*refusal);
    SendRequest();
}

void PMPLobbySelection::SendRequest() {
    const SNLConstants::RunValues& run = SNLConstants::Run();
    RoomRequest request = RoomRequest::Direct(NetworkConstant::SNL_PRIVATE_ROOM);
    request.payload["vPrivateCode"] = strDefaultRoomCode;
    request.payload["iMaxPlayer"] = SNLConstants::GetPlayerCount();
    // Lobby ids count from 1 and the stepper from 0, so index 2 is sent as lobby 3.
    request.payload["iLobbyId"] = run.selectedLobbyIndex + 1;
    request.payload["iLobbyChips"] = run.selectedLobbyEntryAmount;
    request.AddChips(true);
    request.AddGems();
    request.payload["bCheckOtherTable"] = 0;
    Log::Debug("Selected country Snl private room: {}", Profile().sCountryCode);
    request.AddCountry();
    // Has to be set before Send, which takes the request as it stands at that moment.
    request.isLobbyAwaiting = true;
    // Nothing opens then, and the player is told why.
    if (!request.Send()) Screens().ShowToast(Locale::Connecting_to_server_);
}

void PMPLobbySelection::OnGetRoom(const std::string& response) {
    Log::Debug("<b>OnGetRoom:</b>{}", response);
    // Whether the screen is showing goes along with the answer, because one can arrive after the
    // player has left. Unless the answer is taken, nothing opens.
    if (!TakeLobbyRoomAnswer(response, isShown)) return;
    Root().adController->HideBanner(AdType::BANNER);
    OpenScreen(UIState::WaitingForPlayerScreen);
}

Routine PMPLobbySelection::SetPlayerCount() {
    // Waits until the panel has somewhere to put the number. Counts that have not arrived by then
    // are shown as 0.
    co_await Until([this] { return PrivateLobbyPanel::HasPlayerCount(*trnRoot); });
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    PrivateLobbyPanel::ShowPlayerCount(*trnRoot, counts ? counts->gs.sp : 0);
    ShowCoins();
}

void PMPLobbySelection::ShowCoins() {
    trnRoot->Find<Text>("TxtCoins").SetText(FormatAmount(Root().inventoryManager->GetCoins()));
}

void PMPLobbySelection::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo::SNL
