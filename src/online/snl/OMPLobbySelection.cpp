/*
 * Builds a grid of public rooms from the lobby list and leads from a tapped room to the waiting
 * room. The rooms are made once in OnCreate, and SetLobbyCount then hides those beyond the
 * configured number. OnEnable and OnDisable hook up and release the back key and the coin display
 * each time the screen is shown. The choice is passed on through SNLConstants::Run(), which is
 * filled before the next screen opens.
 */
#include "online/snl/OMPLobbySelection.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/popups/NotEnoughPopup.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/lobby/LobbyData.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNL::OMPLobbySelection);

namespace {

constexpr const char* kRoomTemplate = "online/snl/OMPRoom";

}  // namespace

void OMPLobbySelection::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &OMPLobbySelection::OnClickBack);
    // The rooms must exist before SetLobbyCount runs, since it switches the children of the grid
    // on and off.
    LoadLobbyData();
    SetLobbyCount();
}

// The position in the list ties everything together: entry 0 becomes "Room1", reads the player
// count at 0 and reports lobby id 1 when tapped.
void OMPLobbySelection::LoadLobbyData() {
    const std::vector<LobbyData>& lobbies = SnakesLobbies().lobbyDatas;
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    Node& grid = Find("Panel/RoomGrid");
    for (int at = 0; at < std::ssize(lobbies); ++at) {
        const LobbyData& lobby = lobbies[at];
        Node& room = grid.Instantiate(kRoomTemplate);
        room.SetName("Room" + std::to_string(at + 1));
        SetTerm(room.Find("TxtEntry"), Locale::Entry_d1,
                {FormatAmount(static_cast<std::int64_t>(lobby.entryAmount))});
        room.Find<Text>("ImgWinAmt/TxtAmount")
            .SetText(FormatAmount(static_cast<std::int64_t>(lobby.ompWinningValues.winningAmount2Player)));
        // Counts that have not come yet are none.
        const int players =
            counts && at < std::ssize(counts->gs.SnLOMPPlayerCount) ? counts->gs.SnLOMPPlayerCount[at] : 0;
        SetTerm(room.Find("TxtPlayerCount"), Locale::Players_d1, {std::to_string(players)});
        room.Find<Image>("ImgColor").SetColor(lobby.lobbyColor.ToColor());
        Button& button = room.Get<Button>();
        // The stake is copied for the handler, which outlives this loop and its reference to the
        // lobby.
        const std::uint64_t entry = lobby.entryAmount;
        button.onClick.Add(this, [this, at, entry] { OnClickRoom(at + 1, entry); });
        if (at == 0) firstBtn = &button;
    }
}

// Only 3, 6 or 9 is accepted; for another value every room stays visible. With 6 configured and 9
// rooms built, children 0 to 5 are shown and 6 to 8 hidden.
void OMPLobbySelection::SetLobbyCount() {
    const int configured = GameData().GetGameLobbies().SNL_OMP_maxLobbyId;
    if (configured != 3 && configured != 6 && configured != 9) return;
    newLobbyCount = configured;
    Node& grid = Find("Panel/RoomGrid");
    for (int at = 0; at < grid.ChildCount(); ++at) grid.Child(at).SetActive(at < newLobbyCount);
}

void OMPLobbySelection::OnEnable() {
    BackKey().AddEscClickDelegate(this, &OMPLobbySelection::OnClickBack);
    // A purchase that lands or a profile that comes while it shows brings a wallet of its own.
    Bus().onPlayerInventoryUpdate.Add(this, &OMPLobbySelection::ShowCoins);
    ShowCoins();
    // Empty when the lobby list had no entries, in which case there is nothing to highlight or
    // select.
    if (Button* first = firstBtn) {
        first->Find("Highlight").SetActive(true);
        first->Select();
    }
}

void OMPLobbySelection::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &OMPLobbySelection::OnClickBack);
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
}

void OMPLobbySelection::ShowCoins() {
    Find<Text>("Panel/TxtCoins").SetText(FormatAmount(static_cast<std::int64_t>(Profile().nTotalChips)));
}

// Nothing is deducted here; the coins are only compared. Having exactly the stake is enough: 500
// coins open a room of 500.
void OMPLobbySelection::OnClickRoom(int roomId, std::uint64_t entryAmount) {
    PlayClick();
    Root().adController->HideBanner(AdType::BANNER);
    if (Profile().nTotalChips < entryAmount) {
        // Set before the popup opens, so that it already names the Snakes and Ladders store.
        NotEnoughPopup::StoreState() = UIState::StoreSNL;
        return OpenScreen(UIState::NotEnoughPopup);
    }
    // This is the lobby id, counted from 1. PMPLobbySelection keeps an index counted from 0 in the
    // same field and brings a value left here into its own range when it opens.
    SNLConstants::Run().selectedLobbyIndex = roomId;
    SNLConstants::Run().selectedLobbyEntryAmount = entryAmount;
    OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
}

// Registered on nothing: the waiting room takes the answer of this flow.
void OMPLobbySelection::OnGetRoom(const std::string& response) {
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    if (!room) return;
    GamePlayPrefs::SetConnectedRoomData(*room);
    if (ParseNumber<int>(room->status) == 200) OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
}

void OMPLobbySelection::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo::SNL
