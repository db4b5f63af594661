// The kit's List: the node "Viewport/Content" moves behind "Viewport". The selection keeps the focused
// control in view by itself.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class ScrollView final : public Component {
public:
    Node& Viewport() const { return Find("Viewport"); }
    Node& Content() const { return Find("Viewport/Content"); }

    // 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // `delta` moves the view right and down. False when it is already at that end.
    bool ScrollBy(Vec2 delta);
    void Reveal(const Node& node);

private:
    Vec2 Range() const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
};

// On a list without controls of its own, such as a long text: takes the focus and scrolls on up and down.
class ScrollKeys final : public Selectable {
public:
    bool Move(Direction direction) override;
};

}  // namespace Tarvelo
