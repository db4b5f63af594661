// The fixture of the purchase journeys: the stores of both games on the embedded server, a coin pack
// bought by keys up to the test sheet, and the queues, wallet and flights that a purchase goes through.
#pragma once

#include "ads/AdController.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/static/GameDataHandler.h"
#include "economy/popups/GlobalIAP.h"
#include "economy/popups/NotEnoughPopup.h"
#include "economy/promo/InstallAndEarn.h"
#include "economy/store/BuddiesStoreScreen.h"
#include "economy/store/InAppManager.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/store/Store.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/modes/SelectGameMode.h"
#include "online/lobby/LobbySelection.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {

class Purchase : public ServerJourney {
protected:
    static constexpr const char* kPurchase = "/iap/purchase";
    static constexpr const char* kSheet = "PurchaseSheet/Bg/";
    static constexpr int kFirstCoinPack = 5000;

    // Opens the store from the main menu and presses the first coin pack's buy button, by keys.
    // The store opens only while connected; `beforeBuying` may then stop the server.
    void AskForCoins(const std::function<void()>& beforeBuying = {}) {
        if (game->Screen() != "Store") game->Press("ObjectOnTop/BtnCoinStore");
        ASSERT_EQ(game->Screen(), "Store");
        if (beforeBuying) beforeBuying();
        game->Press("com.brimvale.coins.5000/BtnBuy");
        ASSERT_TRUE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    }

    static int Coins() { return static_cast<int>(Root().inventoryManager->GetCoins()); }
    static std::size_t Queued() { return CoinsQueue().Entries().size(); }
    static const CurrencyAnimation& Flights() {
        return Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    }
    static std::string Panel(int state, const std::string& path) {
        return Root().UIPanels[state]->Find<Text>(path).GetText();
    }
};

}  // namespace Tarvelo
