// The store of buddy slots: one strip per buddy product, with the buddies held and the limit above them.
// The products come as two chains of two tiers and one single pack, in that order; a chain's second tier is
// offered once its first is bought, and a bought pack is hidden from then on. A purchase raises the limit at
// once and is queued for the server (InAppManager::Deliver). A pack that the server reverted is offered
// again the next time the screen shows.
#pragma once

#include "economy/store/InAppManager.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class BuddiesStoreScreen : public Component {
public:
    // After a purchase of `productID`: the heading, and which strips show.
    void SetBuddiesUI(const std::string& productID);
    void InitAllItems();
    void SetSelection();

protected:
    // The back button and the back key.
    virtual void OnClickBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Strips() const { return Find("BuddiesStoreParent/Viewport/Content"); }
    void ShowStrip(int position, bool isShown);
    void CheckActiveChilds();
    void ShowBuddiesCount();

    // The purchase-status record that the strips were last rebuilt for.
    std::string rebuiltFor;
};

class BuddiesStorePrefab final : public Component {
public:
    void SetData(const LiveProductInfo& product);
    void SetSelection();

private:
    void OnCreate() override;
    void OnClickBuy();
    void OnPurchased(const PurchaseRecord* purchase);

    LiveProductInfo productInfo;
};

}  // namespace Tarvelo
