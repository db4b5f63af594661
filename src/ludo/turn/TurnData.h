// One step of an online turn. The queue, the turn engine and the seat's dice share the record, so that a
// value which a later message writes into it reaches them all.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

enum class TurnDataType { ACTIVATE_USER, SYNC_TIMER, ROLL_DICE, MOVE_PAWN };

struct TurnData {
    TurnDataType type = TurnDataType::ACTIVATE_USER;
    // The seat.
    int user = 0;
    // -1 until the server gives them.
    int dice = -1;
    int pawn = -1;
    RECORD(type, user, dice, pawn)
};

}  // namespace Tarvelo
