// The one focus of the remote control.
//
// The keys stay within the top screen: of the live nodes with a `focusLayer`, the one of the highest
// layer that became live last. When the focused control vanishes or is covered, the next direction key
// lands on the top screen's control nearest to where it was.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class Selection {
public:
    Selectable* Current() const { return current; }
    void Select(Selectable& control);
    void Clear();

    // The stage's root when no node has a layer.
    Node& TopScreen() const;
    // The usable controls of the top screen, in draw order.
    std::vector<Selectable*> Controls() const;
    // Where a screen that shows without a focus takes it: the control it marks `firstFocus`, or else its
    // first that the direction keys reach; null without one. Given a part of the top screen, of that part's.
    Selectable* FirstControl(const Node* within = nullptr) const;
    // Where the key would take the focus from `from`, which may be null; null when it would stay.
    Selectable* Neighbour(const Selectable* from, Direction direction) const;

    void Move(Direction direction);
    void Submit();
    // The usable control seen at a world position.
    Selectable* ControlAt(Vec2 point) const;

private:
    bool IsCurrentOnTop() const;

    Handle<Selectable> current;
    Vec2 lastSeen;
};

}  // namespace Tarvelo
