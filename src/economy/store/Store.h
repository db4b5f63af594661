// The store of the Ludo scene: coins and gems for real money, and the sale offers, on three tabs. The
// coins tab ends with the free-coins tile while coin videos are left, the gems tab with the free-gems
// tile. The openers switch to the screen and then call SetPanel with the tab to show. The coin and gem tiles
// (PanelLiveStore) do the buying; a bought pack is credited and queued by InAppManager::Deliver, the
// store returns to the screen it was opened from, and the coins or gems fly to the wallet shown there.
#pragma once

#include <set>

#include "data/static/StaticGameData.h"
#include "economy/store/InAppManager.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
class Toggle;

class Store final : public Component {
public:
    Toggle* tglCoins = nullptr;
    Toggle* tglDiamonds = nullptr;
    Toggle* tglOffers = nullptr;

    // Shows the page of one of the toggles.
    void SetPanel(Toggle* toggle);
    void BuyAdsFree();
    void InstallandEarn();
    bool IsPromoContentAvailable() const { return false; }

private:
    enum class Tab { Coins = 1, Diamonds = 2, Offers = 3 };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The tiles of a tab, made when it first shows: its packs and, last, its free tile.
    void BuildTab(Tab tab);
    // Whether an offer runs now, and its timer.
    void ReadOffer();
    void BuildOfferTiles();
    void OnToggleCoins(bool isOn);
    void OnToggleDiamonds(bool isOn);
    void OnToggleOffers(bool isOn);
    void ShowTab(Tab tab, bool isOn);
    void AddNavigation(Tab tab);
    void OnClickBack();
    void OnAdsFreeBought(const PurchaseRecord* purchase);
    void ShowAdsFreeIfNotOwned();
    void OpenMerchandise();
    Routine RefreshOfferTexts();

    Button* btnCoinPrefab = nullptr;
    Button* btnDiamondPrefab = nullptr;
    Button* btnOfferPrefab = nullptr;
    bool isOfferAvailable = false;
    std::set<Tab> built;
    StoreOffer storeOffer;
};

// A tile of coins or gems: the amount, the price and the buy button.
class PanelLiveStore final : public Component {
public:
    void SetData(const LiveProductInfo& product);
    void SetSelection();
    Button& BuyButton() const;

private:
    void OnCreate() override;
    void PaintPrice();
    // A wallet icon that the coins or gems fly to, and the number beside it that counts them up.
    struct WalletFlight {
        Node* target = nullptr;
        Node* text = nullptr;
    };

    void OnClickBuy();
    void OnPurchased(const PurchaseRecord* purchase);
    static int StoreState();
    void LeaveStore();
    static WalletFlight CoinFlight();
    void GemsAnimation();
    static void Fly(CurrencyType type, const WalletFlight& flight, int amount);

    LiveProductInfo productInfo;
};

// The gem store of a running Ludo match, over the undo popup, to which it returns.
class InGameStore final : public Component {
public:
    void OnClickBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// "0,0": thousands separated by commas, and at least two digits.
std::string FormatReward(int amount);

}  // namespace Tarvelo
