// The undo popup of online tables, with the player's switch for undo.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UndoHandeler final : public Component {
public:
    // At the start and the end of each online match.
    void Init() {}
    void RemoveListners() {}
    void SwitchUndoOn() {}

    bool IsUndoEnable() const { return false; }
};

}  // namespace Tarvelo
