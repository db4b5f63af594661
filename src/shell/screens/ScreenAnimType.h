// The transitions between screens.
#pragma once

namespace Tarvelo {

enum class ScreenAnimType {
    ForwardScaleTransition,
    BackwardScaleTransition,
    TopToDownTransition,
    DownToTopTransition,
    LeftToRight,
};

}  // namespace Tarvelo
