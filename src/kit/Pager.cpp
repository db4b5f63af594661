/*
 * Keeps the target page as an index and eases the node's "position" towards it over several
 * frames.
 */
#include "kit/Pager.h"

namespace Tarvelo {

REGISTER_COMPONENT(Pager);

void Pager::OnEnable() {
    page = 0;
    GetNode().Set("position", 0);
}

void Pager::Turn(int pages) {
    page = std::clamp(page + pages, 0, LastPage());
    RestartRoutine(slide, Slide());
}

Routine Pager::Slide() {
    constexpr float kSeconds = 0.3f;
    // Starting from the present position lets a turn in mid-slide go on without a jump.
    const auto from = GetNode().Config<float>("position");
    for (float done = 0; done < 1;) {
        co_await NextFrame();
        done = Clamp01(done + DeltaTime() / kSeconds);
        // Fast at first, then slowing: half the time covers 0.75 of the way.
        GetNode().Set("position", Lerp(from, static_cast<float>(page), done * (2 - done)));
    }
}

}  // namespace Tarvelo
