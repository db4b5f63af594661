/*
 * Connects slots and dialog through two static events. A slot's click sends its name, number and
 * sprite, the dialog keeps the last set it received, and its button sends that set back to the
 * slots.
 */
#include "offline/local/PlayerRemover.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameConstants.h"

namespace Tarvelo {

REGISTER_COMPONENT(PlayerRemover);
REGISTER_COMPONENT(ConfirmRemove);

void PlayerRemover::OnCreate() {
    // The colours go round from that of the first seat.
    const int slot = GetNode().SiblingIndex();
    const auto first = static_cast<int>(InGame().apiPlayerStats.listOfUserData.at(0).tokenColor);
    // Wraps round the four colours: if the first seat has colour 2, slot 3 gets (2 + 3) % 4 = 1.
    const auto color = static_cast<TokenColor>((first + slot) % InGameConstants::FOUR_PLAYERS);
    args = {Find<Text>("TextPlayerName").GetText(), slot + 1, InGame().GetTokenSprite(color)};
    Find<Image>("icon").SetSprite(args.GetSprite);

    Find<Button>("BtnRemove").onClick.Add(this, [this] { OnClickRemovePlayerEvent(args); });
    ConfirmRemove::onPlayerRemoved.Add(this, [this](const RemoveCustomEventArgs& removed) {
        // Every slot hears each removal. Equality covers name, number and sprite, so two players
        // of the same name still differ by number.
        if (removed == args) Find("ImageDeactive").SetActive(true);
    });
}

void ConfirmRemove::OnCreate() {
    Find<Button>("root/ButtonRemove").onClick.Add(this, [this] { onPlayerRemoved(args); });
    PlayerRemover::OnClickRemovePlayerEvent.Add(this, [this](const RemoveCustomEventArgs& asked) {
        args = asked;
        Find<Image>("root/ImageToken").SetSprite(args.GetSprite);
    });
}

}  // namespace Tarvelo
