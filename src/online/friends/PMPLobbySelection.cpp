/*
 * Runs the create and join tabs of the private Ludo set-up and keeps the chosen stake in the
 * shared private record. The references are loaded first, since that also copies the lobby table
 * and fixes how many rows are offered; the listeners and each reset depend on both. A reset
 * chooses an index, bounds it and then shows its row, which writes the stake that a later room
 * request sends. The plus and minus steps go the same way and also store the index in a
 * preference.
 */
#include "online/friends/PMPLobbySelection.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "online/friends/PlayWithFriendsScreen.h"
#include "online/friends/PrivateLobbyPanel.h"
#include "online/lobby/LobbyStepper.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(PMPLobbySelection);

namespace {

// A configured limit counts only from 1 up to this; any other value offers every row.
constexpr int kMostPrivateLobbies = 13;

}  // namespace

void PMPLobbySelection::LoadReferences() {
    playWithFriendsScreen = GetNode().TryGetInParents<BV::PlayWithFriendsScreen>();
    btnPlus = &Find<Button>("CreateRoom/BtnPlus");
    btnMinus = &Find<Button>("CreateRoom/BtnMinus");
    lobbyValues = LudoLobbies();
    Log::Debug("Count{}", lobbyValues.lobbyDatas.size());
    StartRoutine(SetPlayerCount());
    const int configured = GameData().GetGameLobbies().LUDO_PMP_maxLobbyId;
    // With 13 rows, a configured 5 offers 5 lobbies, while 0 or 20 offers all 13.
    newLobbyCount = LobbyChoice::OfferedCount(configured, kMostPrivateLobbies,
                                              static_cast<int>(lobbyValues.lobbyDatas.size()));
    Log::Debug("LUDO_PMP_maxLobbyId: {}", configured);
    Log::Debug("newLobbyCount: {}", newLobbyCount);
}

void PMPLobbySelection::AddListeners() {
    btnPlus->onClick.Add(this, &PMPLobbySelection::OnClickPlus);
    btnMinus->onClick.Add(this, &PMPLobbySelection::OnClickMinus);
    Find<Button>("BtnCreate").onClick.Add(this, &PMPLobbySelection::OnClickCreateRoom);
    Find<Button>("BtnJoin").onClick.Add(this, &PMPLobbySelection::OnClickJoinRoom);
}

// The escalation must come before the row is shown, because it may change the index and brings it
// into range.
void PMPLobbySelection::Reset() {
    ShowTab(true);
    SetLobbyEscalted();
    ShowLobbyData(PrivateSetUp().selectedLobbyIndex);
    // The count can have come since the screen was made.
    StartRoutine(SetPlayerCount());
}

void PMPLobbySelection::OnClickCreateRoom() {
    ShowTab(true);
    prefsPannelIndex.Set(0);
}

void PMPLobbySelection::OnClickJoinRoom() {
    ShowTab(false);
    if (playWithFriendsScreen) playWithFriendsScreen->RoomCodeInput().SetText("");
    prefsPannelIndex.Set(1);
}

void PMPLobbySelection::ShowTab(bool isCreate) { PrivateLobbyPanel::ShowTab(GetNode(), isCreate); }

// Writes through a reference into the shared record. A setting of 1 picks by coins, 0 goes back to
// the first lobby, and any other value keeps the index, which is still bounded below.
void PMPLobbySelection::SetLobbyEscalted() {
    int& index = PrivateSetUp().selectedLobbyIndex;
    const int escalated = GameData().Get_LobbyEscalated();
    Log::Debug("lobbyEscalated: {}", escalated);
    if (escalated == 1) {
        // With entries of 100, 500 and 1000 and 600 coins this gives index 1.
        index = LobbyChoice::Escalated(lobbyValues.lobbyDatas, newLobbyCount,
                                       Root().inventoryManager->GetCoins());
        prefsPMPLobbyIndex.Set(index);
    } else if (escalated == 0) {
        index = 0;
    }
    index = LobbyChoice::Bounded(index, newLobbyCount);
    Log::Debug(" playWithFriendsScreen.inGameData[0].selectedLobbyIndex: {}", index);
    SetButtonsState();
}

void PMPLobbySelection::SetButtonsState() {
    LobbyStepper::SetButtons(*btnPlus, *btnMinus, PrivateSetUp().selectedLobbyIndex, newLobbyCount);
}

// An index outside the table is logged and leaves both the panel and the stake as they were, which
// also covers index 0 of an empty table.
void PMPLobbySelection::ShowLobbyData(int index) {
    if (index < 0 || index >= std::ssize(lobbyValues.lobbyDatas)) {
        return Log::Error("There is no private Ludo lobby {}", index);
    }
    const LobbyData& row = lobbyValues.lobbyDatas[index];
    PrivateLobbyPanel::ShowStake(GetNode(), row);
    PrivateSetUp().selectedLobbyValue = row.entryAmount;
}

void PMPLobbySelection::OnClickPlus() {
    int& index = PrivateSetUp().selectedLobbyIndex;
    index = std::min(index + 1, newLobbyCount - 1);
    ShowLobbyData(index);
    prefsPMPLobbyIndex.Set(index);
    Log::Debug("selectedLobbyIndex: {}", index);
    LobbyStepper::AfterStep(*btnPlus, *btnMinus, index, newLobbyCount, true);
}

void PMPLobbySelection::OnClickMinus() {
    int& index = PrivateSetUp().selectedLobbyIndex;
    index = std::max(index - 1, 0);
    ShowLobbyData(index);
    prefsPMPLobbyIndex.Set(index);
    LobbyStepper::AfterStep(*btnPlus, *btnMinus, index, newLobbyCount, false);
}

// Waits because the count's text may not exist yet. Without a stored count record it shows 0
// players.
Routine PMPLobbySelection::SetPlayerCount() {
    co_await Until([this] { return PrivateLobbyPanel::HasPlayerCount(GetNode()); });
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    PrivateLobbyPanel::ShowPlayerCount(GetNode(), counts ? counts->gs.lp : 0);
}

}  // namespace Tarvelo
