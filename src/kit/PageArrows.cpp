/*
 * Reports clicks on two arrows as -1 or 1 and hides the one that leads nowhere; the owner turns
 * the pages and calls Show with the new state.
 */
#include "kit/PageArrows.h"

#include "engine/ui/Controls.h"

namespace Tarvelo {

REGISTER_COMPONENT(PageArrows);

void PageArrows::OnCreate() {
    Find<Button>("BtnLeft").onClick.Add(this, [this] { turned(-1); });
    Find<Button>("BtnRight").onClick.Add(this, [this] { turned(1); });
}

void PageArrows::Show(bool isAtStart, bool isAtEnd) {
    auto& left = Find<Button>("BtnLeft");
    auto& right = Find<Button>("BtnRight");
    left.SetActive(!isAtStart);
    right.SetActive(!isAtEnd);
    // Selection ignores a control that is not live, so both arrows are switched before either is
    // selected.
    if (isAtStart) right.Select();
    if (isAtEnd) left.Select();
}

}  // namespace Tarvelo
