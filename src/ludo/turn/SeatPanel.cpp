#include "ludo/turn/SeatPanel.h"

#include "engine/ui/Controls.h"
#include "ludo/match/InGameResourceManager.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(SeatPanel);
REGISTER_COMPONENT(DiceClickServerHandler);

namespace {

void Draw(Node& dice, const DiceSprite& sprite) {
    dice.Set("body", sprite.body);
    dice.Set("dots", sprite.dots);
}

}  // namespace

void SeatPanel::Show(const ProfileContent& layout) {
    const int id = Seat().id;
    Node& panel = GetNode();
    const Vec2 anchor = (layout.ppAnchorMin.at(id) + layout.ppAnchorMax.at(id)) / 2 - Vec2{0.5f, 0.5f};
    const Vec2 room = panel.Parent()->Size();
    panel.SetPosition(Vec2{anchor.x * room.x, anchor.y * room.y} + layout.ppPos.at(id));
    if (InGame().apiPlayerStats.numberOfUsers > InGameConstants::FOUR_PLAYERS)
        panel.SetRotation(layout.ppRotZ.at(id));

    panel.Set("diceX", layout.dicePos.at(id).x);
    panel.Set("diceY", layout.dicePos.at(id).y);
    for (Button* dice : {&Dice(), &DiceImage()}) {
        dice->GetNode().SetSize(layout.diceSize.at(id));
        dice->GetNode().SetRotation(layout.diceRotation.at(id).z);
    }
    Dice().SetActive(false);
    ShowLastRoll(InGame().resourceManager->spriteDiceValues.front());

    panel.Set("color", Seat().GetColor());
    panel.Set("isOnTurn", false);
    panel.Set("hasLeft", false);
    Find<Image>("pawn").SetSprite(Seat().GetTokenSprite());
    SetPlainText(Find("TxtName"), Seat().dispName);
    SetActive(true);
}

// The card that the turn leaves goes dark a frame after the next one lights up, as the glow on the bases
// does (see HighlightBase): a change of turn so repaints one card in each of two frames rather than two
// cards in one, which was the slowest frame of a match.
void SeatPanel::OnUserTurn(int seat) {
    goingDark.Stop();
    const bool isOnTurn = seat == Seat().id;
    if (isOnTurn || !GetNode().Config("isOnTurn", false)) {
        GetNode().Set("isOnTurn", isOnTurn);
        return;
    }
    RestartRoutine(goingDark, GoDarkNextFrame());
}

Routine SeatPanel::GoDarkNextFrame() {
    co_await NextFrame();
    GetNode().Set("isOnTurn", false);
}

void SeatPanel::ShowHint(Hint hint) {
    if (std::exchange(shownHint, hint) == hint) return;
    Find("TxtRoll").SetActive(hint == Hint::Roll);
    Find("TxtPick").SetActive(hint == Hint::Pick);
}

void SeatPanel::ShowDice(const DiceSprite& sprite) { Draw(Find("BtnDice/diceDots"), sprite); }
void SeatPanel::ShowLastRoll(const DiceSprite& sprite) { Draw(Find("LastRoll"), sprite); }

void SeatPanel::ShowLeft() {
    ShowLastRoll({});
    GetNode().Set("isOnTurn", false);
    GetNode().Set("hasLeft", true);
}

void DiceClickServerHandler::OnCreate() {
    auto& button = Get<Button>();
    button.SetEnabled(button.IsSelected());
    button.onDeselect.Add(this, [&button] { button.SetEnabled(false); });
}

}  // namespace Tarvelo
