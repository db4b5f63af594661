#include "economy/store/PurchaseSheet.h"

#include "economy/store/InAppManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Modal.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"

namespace Tarvelo {
namespace {

LocalPurchases* Service() { return dynamic_cast<LocalPurchases*>(&Tarvelo::Service<PurchaseService>()); }

PurchaseSheet& Sheet() { return Root().Find<PurchaseSheet>("PurchaseSheet"); }

}  // namespace

REGISTER_COMPONENT(PurchaseSheet);

void PurchaseSheet::Attach(LocalPurchases& service) {
    service.ask = [](const PurchaseQuestion& question) { Sheet().Show(question); };
    service.dismiss = [] { Sheet().Hide(); };
}

void PurchaseSheet::OnCreate() {
    Find<Button>("Bg/BtnBuy").onClick.Add(this, &PurchaseSheet::OnClickBuy);
    Find<Button>("Bg/BtnCancel").onClick.Add(this, &PurchaseSheet::OnClickCancel);
}

void PurchaseSheet::OnEnable() { BackKey().AddEscClickDelegate(this, &PurchaseSheet::OnClickCancel); }
void PurchaseSheet::OnDisable() { BackKey().RemoveEscClickDelegate(this, &PurchaseSheet::OnClickCancel); }

void PurchaseSheet::Show(const PurchaseQuestion& question) {
    Get<Modal>().Open();
    const LiveProductInfo* product = Root().inAppManager->Find(question.productId);
    SetPlainText(Find("Bg/TxtProduct"), product ? product->displayName : question.productId);
    SetTerm(Find("Bg/TxtPrice"), Locale::Price_d1, {question.price});
}

void PurchaseSheet::Hide() { Get<Modal>().Close(); }

void PurchaseSheet::OnClickBuy() {
    if (LocalPurchases* service = Service()) service->Approve();
}

void PurchaseSheet::OnClickCancel() {
    if (LocalPurchases* service = Service()) service->Decline();
}

}  // namespace Tarvelo
