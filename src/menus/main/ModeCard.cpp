#include "menus/main/ModeCard.h"

#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(ModeCard);

Button& ModeCard::GetButton() const { return Find<Button>("Btn" + GetNode().Name()); }

void ModeCard::ShowLoading(bool isLoading) const {
    const Button& button = GetButton();
    button.Find("BtnSpritesHolder").SetActive(!isLoading);
    button.Find("BtnSpritesHolderAlpha").SetActive(isLoading);
    button.Find("Loading").SetActive(isLoading);
}

void ModeCard::ShowPlayerCount(std::optional<int> count) const {
    Node& label = Find("PlayerCount/CountText");
    label.SetActive(count.has_value());
    if (count) SetTerm(label, Locale::Players_d1, {FormatAmount(*count)});
}

}  // namespace Tarvelo
