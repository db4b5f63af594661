/*
 * Steps through the public Ludo stakes and writes the chosen one into the shared public record.
 * The set-up screen has to load the references first, which copies the rows and counts the lobbies
 * offered; until then enabling does nothing. Each enabling picks and bounds an index, sets the
 * buttons and shows the row. Showing a row sets the stake, the prize for the table's size and the
 * colour, and starts the routine that writes the players online.
 */
#include "online/lobby/LobbySelection.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "online/lobby/LobbyStepper.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(LobbySelection);

namespace {

// Ludo lobby ids 2 to 13.
constexpr int kMostPublicLobbies = 12;

}  // namespace

APIInGameData& PublicSetUp() { return Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0); }

void LobbySelection::LoadAllReference() {
    btnPlus = &Find<Button>("BtnPlus");
    btnMinus = &Find<Button>("BtnMinus");
    const std::vector<LobbyData>& rows = LudoLobbies().lobbyDatas;
    // Leaves out the first row, so index 0 here is lobby id 2. The minimum keeps the start within
    // an empty table, which then gives an empty copy.
    lobbyValues.lobbyDatas.assign(rows.begin() + std::min<std::size_t>(1, rows.size()), rows.end());
    btnPlus->onClick.Add(this, &LobbySelection::OnClickPlus);
    btnMinus->onClick.Add(this, &LobbySelection::OnClickMinus);
    // Last, because the count depends on the rows copied above.
    SetLobbyCount();
}

// After the set-up screen's own enabling, which the node order gives.
void LobbySelection::OnEnable() {
    // The buttons are still null when the selector is enabled before its references were loaded.
    if (!btnPlus) return;
    SetLobbyEscalted();
    ShowLobbyData(PublicSetUp().selectedLobbyIndex);
}

void LobbySelection::SetLobbyCount() {
    const int configured = GameData().GetGameLobbies().LUDO_OMP_maxLobbyId;
    // With 12 rows here, a configured 4 offers 4 lobbies, while 0 or 13 offers all 12.
    newLobbyCount = LobbyChoice::OfferedCount(configured, kMostPublicLobbies,
                                              static_cast<int>(lobbyValues.lobbyDatas.size()));
}

void LobbySelection::SetLobbyEscalted() {
    int& index = PublicSetUp().selectedLobbyIndex;
    // A setting of 1 picks by coins and stores the result, 0 takes up the index stored by an
    // earlier step, and any other value keeps what the record holds. Each outcome is bounded
    // afterwards, since the offered count may be smaller than when the index was chosen.
    switch (GameData().Get_LobbyEscalated()) {
        case 1:
            index = LobbyChoice::Escalated(lobbyValues.lobbyDatas, newLobbyCount,
                                           Root().inventoryManager->GetCoins());
            ompLobbyIndex.Set(index);
            break;
        case 0: index = ompLobbyIndex.Get(); break;
        default: break;
    }
    // A stored index that the table no longer has.
    index = LobbyChoice::Bounded(index, newLobbyCount);
    SetButtonsState();
}

void LobbySelection::SetButtonsState() {
    LobbyStepper::SetButtons(*btnPlus, *btnMinus, PublicSetUp().selectedLobbyIndex, newLobbyCount);
}

void LobbySelection::OnClickPlus() {
    int& index = PublicSetUp().selectedLobbyIndex;
    // Stays on the last offered lobby: with 5 offered, index 4 remains 4.
    index = std::min(index + 1, newLobbyCount - 1);
    ompLobbyIndex.Set(index);
    ShowLobbyData(index);
    LobbyStepper::AfterStep(*btnPlus, *btnMinus, index, newLobbyCount, true);
}

void LobbySelection::OnClickMinus() {
    int& index = PublicSetUp().selectedLobbyIndex;
    index = std::max(index - 1, 0);
    ompLobbyIndex.Set(index);
    ShowLobbyData(index);
    LobbyStepper::AfterStep(*btnPlus, *btnMinus, index, newLobbyCount, false);
}

void LobbySelection::ShowLobbyData(int index) {
    // A refused index leaves the earlier stake in the record and starts no count routine.
    if (index < 0 || index >= std::ssize(lobbyValues.lobbyDatas)) {
        return Log::Error("There is no public Ludo lobby {}", index);
    }
    const LobbyData& row = lobbyValues.lobbyDatas[index];
    APIInGameData& setUp = PublicSetUp();
    SetTerm(Find("LobbyLists/EntryValueText"), Locale::Entry_d1,
            {FormatAmount(static_cast<std::int64_t>(row.entryAmount))});
    setUp.selectedLobbyValue = row.entryAmount;
    Find<Image>("LobbyLists/ImgColor").SetColor(row.lobbyColor.ToColor());
    // A table of another size leaves the prize text as it was.
    if (setUp.numberOfUsers == 4 || setUp.numberOfUsers == 2) {
        const std::uint64_t prize = setUp.numberOfUsers == 4 ? row.ompWinningValues.winningAmount4Player
                                                             : row.ompWinningValues.winningAmount2Player;
        Find<Text>("LobbyLists/WinAmountText").SetText(FormatAmount(static_cast<std::int64_t>(prize)));
    }
    // Replaces the routine of the row shown before, so that a wait begun for that row can't write
    // its count over this one.
    RestartRoutine(countRoutine, SetPlayerCount(index));
}

Routine LobbySelection::SetPlayerCount(int index) {
    co_await Until([this] { return GetNode().TryFind("LobbyLists/PlayerCount") != nullptr; });
    // Read after the wait, so the count follows the game type chosen by then. Types other than
    // these two leave the text alone.
    const GameTypeOMP type = PublicSetUp().gameTypeOMP;
    if (type != GameTypeOMP::CLASSIC && type != GameTypeOMP::POPULAR) co_return;
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    // Picks a member of the count record, not a value, so one lookup below serves both game types.
    const auto& perLobby = type == GameTypeOMP::CLASSIC ? &OnlinePlayerCount::BVOMPClassicPlayerCount
                                                        : &OnlinePlayerCount::BVOMPPopularPlayerCount;
    // Before the first user-data reply nobody is counted.
    const int count = counts ? (counts->gs.*perLobby).at(index) : 0;
    SetTerm(Find("LobbyLists/PlayerCount"), Locale::Players_d1, {FormatAmount(count)});
}

}  // namespace Tarvelo
