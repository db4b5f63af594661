/*
 * Shifts the popup sideways when it would leave the screen, and resets that on closing.
 */
#include "ludo/pawn/PawnSelection.h"

namespace Tarvelo {

REGISTER_COMPONENT(PawnSelection);

namespace {

constexpr float screenWidth = 1080;
constexpr const char* kArrow = "Image/imgDownArrow";

}  // namespace

void PawnSelection::OnEnable() {
    Node& popup = GetNode();
    const float x = popup.Parent()->Position().x + popup.Position().x;
    const float reach = (screenWidth - popup.Size().x) / 2;
    // At a width of 400 the centre may reach 340; at 400 the popup moves back by 60 and its arrow
    // forward by 60.
    const Vec2 overflow{x - std::clamp(x, -reach, reach), 0};
    popup.SetPosition(popup.Position() - overflow);
    Find(kArrow).SetPosition(Find(kArrow).Position() + overflow);
}

void PawnSelection::OnDisable() {
    // OnEnable shifts from the current positions, so uncleared shifts would add up.
    GetNode().ClearPosition();
    Find(kArrow).ClearPosition();
}

}  // namespace Tarvelo
