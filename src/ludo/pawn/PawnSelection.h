// A pawn's popup that offers to move one pawn or the stack. The match never opens it. While open it keeps
// itself over the board, with its arrow still at the pawn.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PawnSelection final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
