// The kit's PageArrows: a left and a right button, each hidden at its end of the pages.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PageArrows final : public Component {
public:
    // With -1 or 1.
    Event<int> turned;

    // At either end, the arrow that is left takes the focus.
    void Show(bool isAtStart, bool isAtEnd);

private:
    void OnCreate() override;
};

}  // namespace Tarvelo
