#include "economy/offers/OfferPopup.h"

#include "engine/ui/Controls.h"

namespace Tarvelo {

REGISTER_COMPONENT(OfferPopup);
REGISTER_COMPONENT(MerchandisePopup);

void OfferPopup::OnCreate() {
    // The texts are looked up so that a missing one is named at once.
    for (const char* text : {"ImgBg/ImgOfferBg/TxtOffer", "ImgBg/ImgTitleBg/Text",
                             "ImgBg/ImgOfferValues/TxtTimmer (1)", "ImgBg/ImgTimmerBg/TxtTimmer"})
        Find(text);
    Find<Button>("ImgBg/BtnBuy").onClick.Add(this, &OfferPopup::OnClickBuy);
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, &OfferPopup::OnClickClose);
}

void MerchandisePopup::OnCreate() {
    Find<Button>("ImgBg/BtnBuy").onClick.Add(this, &MerchandisePopup::OnClickBuy);
}

}  // namespace Tarvelo
