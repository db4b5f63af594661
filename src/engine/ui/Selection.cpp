/*
 * Holds one focused control and decides where keys and pointer land. Each query starts from the
 * top screen's usable controls, gathered afresh, so hidden or covered ones drop out without any
 * bookkeeping. A direction key is offered to the focused control first, then to its explicit link,
 * and then to the cheapest control by position. Selecting deselects the old control before the new
 * one is marked, and handlers on both sides may change the selection again while this runs.
 */
#include "engine/ui/Selection.h"

#include "engine/core/Stage.h"
#include "engine/ui/ScrollView.h"

namespace Tarvelo {
namespace {

// A part of the screen that slides away, as a match's own screen does, takes its controls with it.
bool IsInClosingPart(const Node& node, const Node& screen) {
    // The walk stops below the screen node, so a screen that is itself closing does not lose its
    // controls here.
    for (const Node* at = &node; at && at != &screen; at = at->Parent()) {
        if (at->IsClosing()) return true;
    }
    return false;
}

ScrollView* ListOf(const Selectable& control) {
    return control.GetNode().Parent()->TryGetInParents<ScrollView>();
}

bool IsScrolledAway(const Selectable& control, Vec2 point) {
    const ScrollView* list = ListOf(control);
    return list && !list->Viewport().WorldBounds().Contains(point);
}

// The control's bounds without its own pulse, turned so that `direction` points along +x.
Rect Facing(const Selectable& control, Direction direction) {
    const Node& node = control.GetNode();
    const Rect bounds = node.WorldBounds();
    Vec2 centre = bounds.Centre();
    // Only a scale above 1 is divided out: a control seen 220 wide at scale 1.1 gets a half width
    // of 100.
    Vec2 half = bounds.Size() / (2 * std::max(node.Scale().x, 1.0f));
    if (direction == Direction::Up || direction == Direction::Down) {
        std::swap(centre.x, centre.y);
        std::swap(half.x, half.y);
    }
    // World y grows upwards, so Down negates it: a centre of (3, 5) becomes (-5, 3). Sideways may
    // end up mirrored, which does not matter because Cost takes sideways distances without a sign.
    if (direction == Direction::Left || direction == Direction::Down) centre.x = -centre.x;
    return {centre - half, centre + half};
}

// How far `to` is along +x, sideways distance counting more; nothing when it does not lie that way.
std::optional<float> Cost(const Rect& from, const Rect& to) {
    const Vec2 between = to.Centre() - from.Centre();
    const float gap = std::max(0.0f, to.min.x - from.max.x);
    const float sideways = std::max({0.0f, to.min.y - from.max.y, from.min.y - to.max.y});
    // A control off to the side must also be clearly ahead: one that starts before the middle of
    // `from`, or has its centre short of the far edge, does not count.
    const bool isBeside = sideways > 0 && (to.min.x < from.Centre().x || to.Centre().x < from.max.x);
    if (between.x <= 0.01f * from.Size().x || isBeside) return std::nullopt;
    // From a control spanning 0 to 100 along and 0 to 50 across, one at 120 to 220 in the same row
    // costs 20 + 12 = 32. Moved to 60 to 110 across, it costs 20 + 25 + 12 + 12 = 69.
    return gap + 2.5f * sideways + 0.1f * between.x + 0.2f * std::abs(between.y);
}

Selectable* Cheapest(const std::vector<Selectable*>& controls, const auto& costOf) {
    Selectable* best = nullptr;
    float lowest = 0;
    for (Selectable* control : controls) {
        const std::optional<float> cost = costOf(*control);
        // On equal cost the earlier control stays, which is the one drawn first.
        if (cost && (!best || *cost < lowest)) {
            best = control;
            lowest = *cost;
        }
    }
    return best;
}

}  // namespace

void Selection::Select(Selectable& control) {
    if (&control == current || !control.IsLive() || !control.IsEnabled()) return;
    Clear();
    current = &control;
    control.GetNode().Set("selected", true);
    control.onSelect();
    // onSelect may have moved the focus on; then this control must not be scrolled into view.
    if (ScrollView* list = current == &control ? ListOf(control) : nullptr) list->Reveal(control.GetNode());
}

void Selection::Clear() {
    // A deselect handler may select another control.
    while (Selectable* old = std::exchange(current, nullptr)) {
        // Noted before the handler runs, as the place from which Neighbour searches when there is
        // no current control.
        lastSeen = old->GetNode().WorldPosition();
        old->GetNode().Set("selected", false);
        old->onDeselect();
    }
}

Node& Selection::TopScreen() const {
    Node* top = &Service<Stage>().Root();
    // Starts at layer 0, so a node without a positive layer cannot win. Layers are compared first
    // and the time of becoming live only between equals: layer 2 beats layer 1 even if it appeared
    // earlier.
    std::pair<int, std::uint64_t> highest;
    for (Node* node : top->LiveNodes()) {
        const std::pair rank(node->FocusLayer(), node->LiveSince());
        if (rank.first > 0 && rank > highest) {
            highest = rank;
            top = node;
        }
    }
    return *top;
}

std::vector<Selectable*> Selection::Controls() const {
    Node& screen = TopScreen();
    // Callers compare world bounds and positions, which must be up to date by then.
    screen.UpdateLayout();
    std::vector<Selectable*> controls;
    for (Node* node : screen.LiveNodes()) {
        auto* control = node->TryGet<Selectable>();
        if (control && control->IsUsable() && !IsInClosingPart(*node, screen)) controls.push_back(control);
    }
    return controls;
}

Selectable* Selection::FirstControl(const Node* within) const {
    std::vector<Selectable*> controls = Controls();
    std::erase_if(controls, [within](Selectable* control) {
        return !control->GetNode().Config("navigable", true) ||
               (within && !control->GetNode().IsWithin(*within));
    });
    if (controls.empty()) return nullptr;
    const auto marked = std::ranges::find_if(
        controls, [](Selectable* control) { return control->GetNode().Config<bool>("firstFocus"); });
    return marked != controls.end() ? *marked : controls.front();
}

Selectable* Selection::Neighbour(const Selectable* from, Direction direction) const {
    std::vector<Selectable*> controls = Controls();
    // Takes `from` out of its own candidates and tells, in the same step, whether it is still
    // usable on the top screen.
    const bool isFromUsable = std::erase(controls, from) > 0;
    if (Selectable* link = isFromUsable ? from->Link(direction) : nullptr) {
        // A control linked to itself holds the focus in that direction. A link to a control that
        // cannot be used now is passed over, and position decides.
        if (link == from) return nullptr;
        if (std::ranges::count(controls, link) > 0) return link;
    }

    // Of a list, only the rows in view can be entered from outside.
    const ScrollView* list = isFromUsable ? ListOf(*from) : nullptr;
    // Rows of the list that holds `from` stay candidates even out of view, since selecting one
    // scrolls to it.
    std::erase_if(controls, [list](const Selectable* control) {
        return !control->GetNode().Config("navigable", true) ||
               (ListOf(*control) != list && IsScrolledAway(*control, control->GetNode().WorldPosition()));
    });

    // Without a usable start the direction is ignored and the nearest control wins.
    if (!isFromUsable) {
        const Vec2 origin = from ? from->GetNode().WorldPosition() : lastSeen;
        return Cheapest(controls,
                        [&](const Selectable& to) { return Distance(origin, to.GetNode().WorldPosition()); });
    }
    const Rect origin = Facing(*from, direction);
    const auto cost = [&](const Selectable& to) { return Cost(origin, Facing(to, direction)); };
    // A list is walked to its end before the focus leaves it.
    Selectable* inList = Cheapest(
        controls, [&](const Selectable& to) { return list && ListOf(to) == list ? cost(to) : std::nullopt; });
    return inList ? inList : Cheapest(controls, cost);
}

bool Selection::IsCurrentOnTop() const {
    return current && current->IsUsable() && current->GetNode().IsWithin(TopScreen());
}

void Selection::Move(Direction direction) {
    if (IsCurrentOnTop() && current->Move(direction)) return;
    if (Selectable* next = Neighbour(current, direction)) Select(*next);
}

void Selection::Submit() {
    if (IsCurrentOnTop()) current->Submit();
}

Selectable* Selection::ControlAt(Vec2 point) const {
    Selectable* topmost = nullptr;
    for (Selectable* control : Controls()) {
        // The last hit wins, as later controls are drawn over earlier ones. A row's bounds may
        // reach past its viewport, where it cannot be seen.
        if (control->GetNode().WorldBounds().Contains(point) && !IsScrolledAway(*control, point))
            topmost = control;
    }
    return topmost;
}

}  // namespace Tarvelo
