// The local purchase service's sheet: the product and its price, marked as a test purchase, with Buy and
// Cancel for the remote. The back key cancels, and reaches nothing under the sheet.
#pragma once

#include "engine/core/Component.h"
#include "engine/devices/Purchases.h"

namespace Tarvelo {

class PurchaseSheet final : public Component {
public:
    // Hands the local service's questions to the sheet of the application scene.
    static void Attach(LocalPurchases& service);

    void Show(const PurchaseQuestion& question);
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnClickBuy();
    void OnClickCancel();
};

}  // namespace Tarvelo
