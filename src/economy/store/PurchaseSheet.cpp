/*
 * Shows the local purchase service's question and passes the player's answer back. Attach points
 * the service's ask and dismiss hooks at the scene's sheet; Buy approves the purchase, while
 * Cancel, or closing the sheet with the question still pending, declines it.
 */
#include "economy/store/PurchaseSheet.h"

#include "economy/store/InAppManager.h"
#include "economy/store/Store.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Modal.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {
namespace {

// Null when the registered purchase service is not the local one; the button handlers then do
// nothing.
LocalPurchases* Service() { return dynamic_cast<LocalPurchases*>(&Tarvelo::Service<PurchaseService>()); }

PurchaseSheet& Sheet() { return Root().Find<PurchaseSheet>("PurchaseSheet"); }

// Coins and gems in the player's language; the rest by the catalogue's name.
std::string NameOf(const LiveProductInfo& product) {
    switch (product.itemCategory) {
        case LiveItemsCategory::GOLD: return FormatReward(product.purchaseReward) + Term(Locale::Coins);
        case LiveItemsCategory::DIAMOND:
            return FormatReward(product.purchaseReward) + " " + Term(Locale::Gems);
        default: return product.displayName;
    }
}

}  // namespace

REGISTER_COMPONENT(PurchaseSheet);

void PurchaseSheet::Attach(LocalPurchases& service) {
    // The sheet is looked up at each question, not captured, so Attach itself does not need it to
    // exist.
    service.ask = [](const PurchaseQuestion& question) { Sheet().Show(question); };
    service.dismiss = [] { Sheet().Hide(); };
}

void PurchaseSheet::OnCreate() {
    Find<Button>("Bg/BtnBuy").onClick.Add(this, &PurchaseSheet::OnClickBuy);
    Find<Button>("Bg/BtnCancel").onClick.Add(this, &PurchaseSheet::OnClickCancel);
}

// The back key closes the sheet by itself (Modal), which cancels the purchase here.
void PurchaseSheet::OnDisable() { OnClickCancel(); }

void PurchaseSheet::Show(const PurchaseQuestion& question) {
    Get<Modal>().Open();
    const LiveProductInfo* product = Root().inAppManager->Find(question.productId);
    // A product that the catalogue does not know is shown by its id.
    SetPlainText(Find("Bg/TxtProduct"), product ? NameOf(*product) : question.productId);
    SetTerm(Find("Bg/TxtPrice"), Locale::Price_d1, {question.price});
}

void PurchaseSheet::Hide() { Get<Modal>().Close(); }

void PurchaseSheet::OnClickBuy() {
    if (LocalPurchases* service = Service()) service->Approve();
}

void PurchaseSheet::OnClickCancel() {
    LocalPurchases* service = Service();
    // OnDisable leads here however the sheet closes, also after Buy, so only a question that is
    // still open is declined.
    if (service && service->Question()) service->Decline();
}

}  // namespace Tarvelo
