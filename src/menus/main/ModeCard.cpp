/*
 * Finds the parts of a mode's card by their node names and switches its waiting look and its
 * player count.
 */
#include "menus/main/ModeCard.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/OnlinePlayerCount.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(ModeCard);

// The button is named after the card's own node: a card called Classic must hold a BtnClassic.
Button& ModeCard::GetButton() const { return Find<Button>("Btn" + GetNode().Name()); }

void ModeCard::ShowLoading(bool isLoading) const {
    const Button& button = GetButton();
    button.Find("BtnSpritesHolder").SetActive(!isLoading);
    button.Find("BtnSpritesHolderAlpha").SetActive(isLoading);
    button.Find("Loading").SetActive(isLoading);
}

// The member pointer picks which of the stored counts this card shows.
void ModeCard::ShowPlayerCount(int OnlinePlayerCount::*count) const {
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    Node& label = Find("PlayerCount/CountText");
    label.SetActive(counts.has_value());
    if (counts) SetTerm(label, Locale::Players_d1, {FormatAmount(counts->gs.*count)});
}

}  // namespace Tarvelo
