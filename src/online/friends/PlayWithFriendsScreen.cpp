/*
 * Prepares a private Ludo room request from the shared set-up record and opens the waiting room
 * once the answer is accepted. Create and Join differ in their checks, in the owner flag and in
 * the code they send, then meet in one method that builds the request. A request may first be held
 * and then await its answer, and both states block another one. The answer listener stays on while
 * the screen is hidden, so the shown flag tells the answer's handler whether the player is still
 * here.
 */
#include "online/friends/PlayWithFriendsScreen.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableMessages.h"
#include "economy/popups/NotEnoughPopup.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/friends/PMPLobbySelection.h"
#include "online/friends/PrivateLobbyPanel.h"
#include "online/friends/PrivateRoom.h"
#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

REGISTER_COMPONENT(BV::PlayWithFriendsScreen);

namespace {

// The order must match the values of TokenColor, since a position here is cast to that type and
// back.
constexpr std::array kColours{"TglBlue", "TglRed", "TglGreen", "TglYellow"};
constexpr std::string_view kNewRoom = "newTable";

}  // namespace

// A reference into the first classic entry of the private mode, so whatever a set-up screen writes
// is seen by each later reader.
APIInGameData& PrivateSetUp() { return Root().prefabsDataManager->staticsOfPrivateMPMode.classicData.at(0); }

namespace BV {

void PlayWithFriendsScreen::OnCreate() {
    inpRoomCode = &Find<InputField>("GameSelectionPannel/JoinRoom/InputField");
    // The selector's references come before its listeners, which are added to the buttons found
    // here.
    pmpLobbySelection = &Find<PMPLobbySelection>("GameSelectionPannel");
    pmpLobbySelection->LoadReferences();

    for (int colour = 0; colour < std::ssize(kColours); ++colour) {
        // The colour is captured by value, so each toggle keeps its own position. Only a toggle
        // turning on writes, so the one turning off cannot overwrite the new choice.
        Find<Toggle>(std::string("ColorSelectionPannel/TglGrp/") + kColours[colour])
            .onValueChanged.Add(this, [colour](bool isOn) {
                if (isOn) PrivateSetUp().listOfUserData.at(0).tokenColor = static_cast<TokenColor>(colour);
            });
    }
    Find<Button>("BtnBack").onClick.Add(this, &PlayWithFriendsScreen::OnClickBack);
    Find<Button>("BtnHowTo").onClick.Add(this, &PlayWithFriendsScreen::OnClickHowTo);
    Find<Button>("GameSelectionPannel/CreateRoom/BtnCreateRoom")
        .onClick.Add(this, &PlayWithFriendsScreen::OnclickCreateRoom);
    Find<Button>("GameSelectionPannel/JoinRoom/BtnJoinRoom")
        .onClick.Add(this, &PlayWithFriendsScreen::OnClickJoinRoom);
    inpRoomCode->onEndEdit.Add(this, [this](const std::string& code) { strDefaultRoomCode = code; });
    pmpLobbySelection->AddListeners();
    // Also while hidden: an answer may come after the player has left.
    Bus().onGetRoom.Add(this, &PlayWithFriendsScreen::OnGetRoom);
    SocketEventReceiver::onSocketConnected.Add(this, &AskAgainForLobbyRoom);
    GivenUp().LobbyMade();
}

// Pairs with the LobbyMade call at creation.
void PlayWithFriendsScreen::OnDestroy() { GivenUp().LobbyGone(); }

void PlayWithFriendsScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &PlayWithFriendsScreen::OnClickBack);
    // Read once before the loop, so the comparison holds even if setting a toggle runs the handler
    // that writes this same field.
    const int chosen = static_cast<int>(PrivateSetUp().listOfUserData.at(0).tokenColor);
    for (int colour = 0; colour < std::ssize(kColours); ++colour)
        Find<Toggle>(std::string("ColorSelectionPannel/TglGrp/") + kColours[colour])
            .SetIsOn(colour == chosen);
    ShowWallet();
    // A push may change the wallet while the screen shows it.
    Bus().onPlayerInventoryUpdate.Add(this, &PlayWithFriendsScreen::ShowWallet);
    // From here an answer to a room request is taken as arriving on a visible screen.
    isShown = true;
    pmpLobbySelection->Reset();
    Find<Button>("GameSelectionPannel/CreateRoom/BtnCreateRoom").Select();
}

void PlayWithFriendsScreen::OnDisable() {
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &PlayWithFriendsScreen::OnClickBack);
    isShown = false;
    // The request held for the exchange dies with the screen's routines.
    isRequestHeld = false;
}

void PlayWithFriendsScreen::ShowWallet() {
    const InventoryManager& wallet = *Root().inventoryManager;
    Find<Text>("TopObject/CoinsImg/TxtCoinValue").SetText(FormatAmount(wallet.GetCoins()));
    Find<Text>("TopObject/DiamondsImg/TxtDiamondValue").SetText(FormatAmount(wallet.GetDiamonds()));
}

// Covers both stages of a request: held on this screen before it goes out, and sent with its
// answer still due.
bool PlayWithFriendsScreen::IsAsking() const { return isRequestHeld || IsALobbysRoomAnswerDue(); }

void PlayWithFriendsScreen::OnclickCreateRoom() {
    // One request at a time: a second one, granted a table of its own, would seat the player twice.
    if (IsAsking()) return;
    // Chips equal to the stake are enough: 500 chips pass for a stake of 500, while 499 open the
    // popup. The popup's state is set before it opens, and no request is made.
    if (Profile().nTotalChips < PrivateSetUp().selectedLobbyValue) {
        NotEnoughPopup::StoreState() = UiScreenState::Store;
        return OpenScreen(UiScreenState::NotEnoughPopup);
    }
    Tarvelo::PrivateRoom::Run().isMeOwner = true;
    strDefaultRoomCode = kNewRoom;
    PrivateRoom();
}

void PlayWithFriendsScreen::OnClickJoinRoom() {
    if (IsAsking()) return;
    // A refusal is the text id of a toast, and it returns before the owner flag changes.
    if (const std::optional<int> refusal = PrivateLobbyPanel::CodeRefusal(inpRoomCode->GetText(), true))
        return Screens().ShowToast(*refusal);
    Tarvelo::PrivateRoom::Run().isMeOwner = false;
    PrivateRoom();
}

// The caller has already set the owner flag and passed its own checks. The stake, player count and
// lobby come from the shared record as it stands at this moment, so later changes on the screen
// don't reach this request.
void PlayWithFriendsScreen::PrivateRoom() {
    const APIInGameData& setUp = PrivateSetUp();
    RoomRequest request = RoomRequest::Prepare(NetworkConstant::LUDO_PRIVATE_ROOM, setUp.selectedLobbyValue);
    // This room leaves out pending coins of none, and writes its numbers as texts.
    if (PlayerConstants::ChipsToAdd.Value() != 0) request.AddChips(false);
    request.payload["vPrivateCode"] = strDefaultRoomCode;
    request.payload["iMaxPlayer"] = std::to_string(setUp.numberOfUsers);
    // Lobby ids start at 1, so the row at index 2 is sent as "3".
    request.payload["iLobbyId"] = std::to_string(setUp.selectedLobbyIndex + 1);
    request.payload["iLobbyChips"] = std::to_string(setUp.selectedLobbyValue);
    if (setUp.gameTypeOMP == GameTypeOMP::POPULAR) request.payload["bUndo"] = "1";
    request.AddGems();
    request.payload["bCheckOtherTable"] = "0";
    request.AddCountry();
    request.isLobbyAwaiting = true;
    // The flag takes the call's result, and either callback clears it again: the first without a
    // word, the second with a toast. If it stayed set, Create and Join would go on ignoring
    // clicks.
    isRequestHeld = request.SendOrHold(*this, {this, [this] { isRequestHeld = false; }},
                                       {this, &PlayWithFriendsScreen::OnRequestGivenUp});
}

void PlayWithFriendsScreen::OnRequestGivenUp() {
    // Create and Join work again, and the player knows why nothing opened.
    isRequestHeld = false;
    Screens().ShowToast(Locale::Connecting_to_server_);
}

// The waiting room opens only when the answer is accepted, a decision that also gets whether this
// screen is shown.
void PlayWithFriendsScreen::OnGetRoom(const std::string& response) {
    if (TakeLobbyRoomAnswer(response, isShown))
        OpenScreenAtOnce(UiScreenState::WaitingForPlayerScreen, FooterIs::Hidden);
}

void PlayWithFriendsScreen::OnClickBack() { GoBack(); }

void PlayWithFriendsScreen::OnClickHowTo() { OpenScreenAtOnce(UiScreenState::HowToPlayScreen); }

}  // namespace BV

}  // namespace Tarvelo
