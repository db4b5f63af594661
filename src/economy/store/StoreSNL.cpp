/*
 * Sells coin packs in a single list, filled in OnCreate with the same PanelLiveStore tiles as the
 * Ludo store. The tiles handle the purchase and the leaving of the store themselves; this class
 * adds the back button, the first focus and the video entry.
 */
#include "economy/store/StoreSNL.h"

#include "economy/store/Store.h"
#include "economy/videos/WatchedCoinsVideo.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"

namespace Tarvelo {
REGISTER_COMPONENT(StoreSNL);

void StoreSNL::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &StoreSNL::OnClickBack);
    Node& tiles = Find("Main/Viewport/Content");
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != LiveItemsCategory::GOLD) continue;
        Node& node = tiles.Instantiate("economy/store/PanelLiveStore");
        node.SetName(product.productId);
        auto& tile = node.Get<PanelLiveStore>();
        tile.SetData(product);
        // Only the first pack's button is kept, for the focus in OnEnable. With no coin pack in
        // the inventory it stays null and the focus is not moved.
        if (!firstBtn) firstBtn = &tile.BuyButton();
    }
    Find<Button>("Video/BtnBuy").onClick.Add(this, &StoreSNL::InstallandEarn);
    SetPlainText(Find("Video/BtnBuy/Count/TxtCount"), std::to_string(WatchedCoinsVideo::VideosLeft()));
}

void StoreSNL::OnEnable() {
    BackKey().AddEscClickDelegate(this, &StoreSNL::OnClickBack);
    // As in the Ludo store, a new player has a full cycle.
    Find("Video").SetActive(WatchedCoinsVideo::VideosLeft() > 0);
    if (firstBtn) firstBtn->Select();
}

void StoreSNL::OnDisable() { BackKey().RemoveEscClickDelegate(this, &StoreSNL::OnClickBack); }

void StoreSNL::OnClickBack() {
    PlayClick();
    GoBack();
}

void StoreSNL::InstallandEarn() { OpenScreen(UIState::CustomPromoPopup, FooterIs::Hidden); }

}  // namespace Tarvelo
