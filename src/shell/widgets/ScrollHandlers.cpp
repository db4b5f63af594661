/*
 * Turns a row or a running clock into the vertical position of a list, where 1 is the top. A
 * focused button's ScrollButtonHandler passes its sibling index to the ScrollSelectionHandler
 * above it, which needs an up-to-date item count to find the row. SlideShow is independent of both
 * and starts from the top at each enabling.
 */
#include "shell/widgets/ScrollHandlers.h"

#include "engine/ui/ScrollView.h"

namespace Tarvelo {

REGISTER_COMPONENT(SlideShow);
REGISTER_COMPONENT(ScrollSelectionHandler);
REGISTER_COMPONENT(ScrollButtonHandler);

void SlideShow::OnEnable() {
    objViewPort().SetActive(true);
    StartRoutine(Slide());
}

Routine SlideShow::Slide() {
    constexpr float kSpeed = 0.4f;
    for (float pos = 0;;) {
        // The remainder carries over the wrap, so the speed does not depend on where a frame ends.
        pos = std::fmod(pos + DeltaTime() * kSpeed, 1.0f);
        Get<ScrollView>().SetVerticalPosition(1 - pos);
        co_await NextFrame();
    }
}

std::optional<float> ScrollPositionFor(int index, int total, int columns) {
    columns = std::max(columns, 1);
    // Rounds up: 10 items in 3 columns make 4 rows. Index 7 is then in row 2, at 1 - 2/3 = 0.33.
    // One row or none returns early, since rows - 1 would not be a usable divisor.
    const int rows = (total + columns - 1) / columns;
    if (rows <= 1) return std::nullopt;
    const int row = index / columns;
    return Clamp01(1 - static_cast<float>(row) / static_cast<float>(rows - 1));
}

void ScrollSelectionHandler::OnStart() { GetTotalChildren(Get<ScrollView>().Content().ChildCount()); }

void ScrollSelectionHandler::SetScrollView(int btnIndex) {
    auto& list = Get<ScrollView>();
    const int columns = list.Content().Config("constraintCount", 1);
    if (const auto position = ScrollPositionFor(btnIndex, totalBtns, columns))
        list.SetVerticalPosition(*position);
}

void ScrollButtonHandler::OnStart() { Get<Selectable>().onSelect.Add(this, &ScrollButtonHandler::OnSelect); }

void ScrollButtonHandler::OnSelect() {
    const Node& item = GetNode().Config<bool>("isNested") ? *GetNode().Parent() : GetNode();
    GetInParents<ScrollSelectionHandler>().SetScrollView(item.SiblingIndex());
}

}  // namespace Tarvelo
