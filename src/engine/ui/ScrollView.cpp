/*
 * Scrolls by writing "scrollX" and "scrollY" on the node, so the class keeps no offset of its own.
 * Each change ends in SetOffset, which clamps it to what the content exceeds the viewport by.
 * ScrollKeys turns up and down into such steps and reports when the end is reached.
 */
#include "engine/ui/ScrollView.h"

namespace Tarvelo {

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(ScrollKeys);

Vec2 ScrollView::Range() const {
    GetNode().UpdateLayout();
    const Vec2 excess = Content().Size() - Viewport().Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::Offset() const {
    const Vec2 range = Range();
    // The stored value may lie past the end once the content has shrunk, so it is capped on
    // reading too.
    return {std::min(GetNode().Config<float>("scrollX"), range.x),
            std::min(GetNode().Config<float>("scrollY"), range.y)};
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 range = Range();
    GetNode().Set("scrollX", std::clamp(offset.x, 0.0f, range.x));
    GetNode().Set("scrollY", std::clamp(offset.y, 0.0f, range.y));
}

float ScrollView::VerticalPosition() const {
    const float range = Range().y;
    // With a range of 200 and an offset of 50 this is 0.75. Content that fits has no range and
    // counts as at the top.
    return range > 0 ? 1 - Offset().y / range : 1;
}

void ScrollView::SetVerticalPosition(float position) { SetOffset({Offset().x, (1 - position) * Range().y}); }

bool ScrollView::ScrollBy(Vec2 delta) {
    const Vec2 before = Offset();
    SetOffset(before + delta);
    return Offset() != before;
}

void ScrollView::Reveal(const Node& node) {
    // Leaves room for the focus ring and a glimpse of the next row.
    constexpr float kMargin = 44;
    GetNode().UpdateLayout();
    const Vec2 centre = Viewport().FromWorld(node.WorldPosition());
    // How far the control's centre may lie from the viewport's before anything scrolls: 600 high
    // with a row of 100 gives 250 - 44 = 206, so a row 250 off scrolls by 44. A control too large
    // for this is centred instead.
    const Vec2 slack = (Viewport().Size() - node.Size()) / 2 - Vec2{kMargin, kMargin};
    const auto beyond = [](float value, float limit) {
        return limit <= 0 ? value : value - std::clamp(value, -limit, limit);
    };
    ScrollBy({beyond(centre.x, slack.x), -beyond(centre.y, slack.y)});
}

bool ScrollKeys::Move(Direction direction) {
    if (direction != Direction::Up && direction != Direction::Down) return false;
    auto& list = Get<ScrollView>();
    const float step = list.Viewport().Size().y / 3;
    // False at the end lets Selection::Move carry the focus on to a neighbour.
    return list.ScrollBy({0, direction == Direction::Down ? step : -step});
}

}  // namespace Tarvelo
