// The kit's Pager: pages side by side, of which one is in view. It shows the first whenever it appears.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Pager final : public Component {
public:
    bool IsAtStart() const { return page == 0; }
    bool IsAtEnd() const { return page == LastPage(); }
    // Slides by that many pages, as far as there are any.
    void Turn(int pages);

private:
    void OnEnable() override;
    int LastPage() const { return GetNode().Config<int>("count") - 1; }
    Routine Slide();

    int page = 0;
    RoutineHandle slide;
};

}  // namespace Tarvelo
