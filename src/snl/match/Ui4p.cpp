/*
 * Maps the tokens of a match onto the seat nodes, which are the children of this component's node.
 * ShowPlayers names and shows the taken seats, while Dice collects the controls of every seat,
 * hidden or not.
 */
#include "snl/match/Ui4p.h"

#include "engine/ui/Controls.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(Ui4p);

using namespace SNLConstants;

void Ui4p::ShowPlayers() {
    for (Node* seat : GetNode().Children()) seat->SetActive(false);
    for (int tokenId = 0; tokenId < GetPlayerCount(); ++tokenId) {
        // The seat comes from SeatOfToken and not from the id itself, which is why all seats are
        // hidden first.
        Node& seat = GetNode().Child(SeatOfToken(tokenId));
        seat.Set("tokenId", tokenId);
        seat.SetActive(true);
        Node& name = seat.Find("TxtPlayer");
        if (IsMode(GameMode::local)) {
            SetPlainText(name, PlayerName(tokenId));
        } else {
            SetTerm(name, tokenId == BoardController::playerToken ? Locale::You : Locale::Computer);
        }
    }
}

std::vector<SeatDie> Ui4p::Dice() const {
    std::vector<SeatDie> dice;
    // Children are taken in order, so an index into the result equals the seat's child index.
    for (Node* seat : GetNode().Children()) {
        dice.push_back({&seat->Find<Button>("ImgDice"), &seat->Find<Image>("ImgDice"),
                        &seat->Find<Image>("ImgDice/diceDots"), &seat->Find("ImgArrow"),
                        &seat->Find("ArrowPosIdle")});
    }
    return dice;
}

}  // namespace Tarvelo::SNL
