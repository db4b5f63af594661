/*
 * Sets up a public Ludo match: the toggles write the token colour and the table size straight into
 * the shared PublicSetUp record, and Play reads the stake from there before it opens the next
 * screen. OnCreate looks the controls up and subscribes them, while OnEnable and OnDisable add and
 * remove the back key and the wallet event in pairs. The waiting room to open is held in
 * nextScreen, which follows the size toggles.
 */
#include "online/lobby/OnlineSelectionScreen.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/popups/NotEnoughPopup.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/modes/SelectGameMode.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/lobby/LobbySelection.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(OnlineSelectionScreen);

namespace {

// The order matters: an entry's index is cast to TokenColor, so TglGreen stores the value 2.
constexpr std::array kColours{"TglBlue", "TglRed", "TglGreen", "TglYellow"};

}  // namespace

void OnlineSelectionScreen::OnCreate() {
    lobbySelection = &Find<LobbySelection>("GameSelectionPannel");
    tgl2p = &Find<Toggle>("PlayerSelectionPannel/TglGrp/Tgl2p");
    tgl4p = &Find<Toggle>("PlayerSelectionPannel/TglGrp/Tgl4p");
    // The room that Play opens until a size toggle reports that it is on.
    nextScreen = UiScreenState::WaitingForPlayerScreenOMP2p;
    AddListeners();
    lobbySelection->LoadAllReference();
}

void OnlineSelectionScreen::AddListeners() {
    for (int colour = 0; colour < std::ssize(kColours); ++colour) {
        Find<Toggle>(std::string("ColourSelectionPannel/TglGrp/") + kColours[colour])
            .onValueChanged.Add(this, [colour](bool isOn) {
                // The colour goes to the first user of the set-up; at(0) throws on an empty list,
                // so that entry has to exist before a colour is picked.
                if (isOn) PublicSetUp().listOfUserData.at(0).tokenColor = static_cast<TokenColor>(colour);
            });
    }
    tgl2p->onValueChanged.Add(this, [this](bool isOn) { OnTogglePlayers(2, isOn); });
    tgl4p->onValueChanged.Add(this, [this](bool isOn) { OnTogglePlayers(4, isOn); });
    Find<Button>("GameSelectionPannel/BtnPlay").onClick.Add(this, &OnlineSelectionScreen::OnClickPlay);
    Find<Button>("BtnBack").onClick.Add(this, &OnlineSelectionScreen::OnClickBack);
}

void OnlineSelectionScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &OnlineSelectionScreen::OnClickBack);
    tgl2p->SetIsOn(false);
    tgl4p->SetIsOn(false);
    // A stored size other than 2 or 4 switches neither toggle on here.
    const int players = PublicSetUp().numberOfUsers;
    if (players == 4) tgl4p->SetIsOn(true);
    if (players == 2) tgl2p->SetIsOn(true);
    ShowWallet();
    // A push may change the wallet while the screen shows it.
    Bus().onPlayerInventoryUpdate.Add(this, &OnlineSelectionScreen::ShowWallet);
    Find<Button>("GameSelectionPannel/BtnPlay").Select();
}

void OnlineSelectionScreen::OnDisable() {
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &OnlineSelectionScreen::OnClickBack);
}

void OnlineSelectionScreen::ShowWallet() {
    const InventoryManager& wallet = *Root().inventoryManager;
    Find<Text>("TopObject/CoinsImg/CoinText").SetText(FormatAmount(wallet.GetCoins()));
    Find<Text>("TopObject/DiamondsImg/DiamondText").SetText(FormatAmount(wallet.GetDiamonds()));
}

void OnlineSelectionScreen::OnTogglePlayers(int players, bool isOn) {
    // The toggle that goes off reports too. On a change from two to four, the false of Tgl2p is
    // dropped and the true of Tgl4p stores 4 and picks the room for four.
    if (!isOn) return;
    PublicSetUp().numberOfUsers = players;
    nextScreen = players == 4 ? UiScreenState::WaitingForPlayerScreenOMP4p
                              : UiScreenState::WaitingForPlayerScreenOMP2p;
    // Only the prize follows the size of the table; the stake stays.
    if (lobbySelection->LobbyCount() > 0) lobbySelection->ShowLobbyData(PublicSetUp().selectedLobbyIndex);
}

Node& OnlineSelectionScreen::NotEnoughDiamondsPopup() const {
    return BV::GameController::GetInstance()->uiManager().Find("NotEnoughDiamondsPopup");
}

void OnlineSelectionScreen::OnClickPlay() {
    const APIInGameData& setUp = PublicSetUp();
    // Coins equal to the stake are enough: a stake of 500 is refused at 499 and accepted at 500.
    if (Profile().nTotalChips < setUp.selectedLobbyValue) {
        NotEnoughPopup::StoreState() = UiScreenState::Store;
        return OpenScreen(UiScreenState::NotEnoughPopup);
    }
    // Other modes skip the gem warning and leave its counter as it was.
    if (BV::SelectGameMode::OMPModeSelection.Get() != BV::SelectGameMode::kPopular) {
        return OpenScreenAtOnce(nextScreen);
    }
    const std::vector<std::uint32_t>* undoPrices = GamePlayPrefs::GetUndoGemArray();
    const bool isShort =
        static_cast<std::int64_t>(Profile().nTotalGems) < GameData().Get_undo_warning_gems_count();
    // An even counter warns, an odd one lets the player through. Starting from 0 with low gems,
    // the first press warns, the second opens the room and the third warns again. A press with
    // enough gems counts as well, so it shifts which press warns next.
    if (undoPrices && !undoPrices->empty() && isShort && diamondDisplayCounter % 2 == 0) {
        Node& popup = NotEnoughDiamondsPopup();
        if (!popup.IsLive()) {
            popup.SetActive(true);
            GetNode().SetActive(false);
        }
        ++diamondDisplayCounter;
        return;
    }
    OpenScreenAtOnce(nextScreen);
    ++diamondDisplayCounter;
}

// Serves both the button and the back key; while the gems popup is up, a press does not leave the
// screen behind it.
void OnlineSelectionScreen::OnClickBack() {
    if (NotEnoughDiamondsPopup().IsLive()) return;
    GoBack();
}

}  // namespace Tarvelo
