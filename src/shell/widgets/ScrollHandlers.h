// Components that scroll the kit's List. A plain list needs none of them to keep the focus in view.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

// On a list: runs from top to bottom in 2.5 s, again and again, as the sign of a search.
class SlideShow final : public Component {
public:
    // Shown whenever the list is enabled; hide it when the search is over.
    Node& objViewPort() const { return Find("Viewport"); }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Slide();
};

// The vertical position (1 at the top) for the button at `index`; nothing for a single row.
std::optional<float> ScrollPositionFor(int index, int total, int columns);

// On a list: scrolls in proportion to the focused row.
class ScrollSelectionHandler final : public Component {
public:
    // Call it after filling the list.
    void GetTotalChildren(int count) { totalBtns = count; }
    void SetScrollView(int btnIndex);

private:
    void OnStart() override;

    int totalBtns = 0;
};

// On each button of such a list. The node's property `isNested` says that the list's item is its parent.
class ScrollButtonHandler final : public Component {
private:
    void OnStart() override;
    void OnSelect();
};

}  // namespace Tarvelo
