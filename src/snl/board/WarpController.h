// For sketching new maps: throws random snakes and ladders onto the board as plain lines. No match uses it.
#pragma once

#include "engine/core/Node.h"
#include "snl/board/WarpMaps.h"

namespace Tarvelo::SNL::WarpController {

struct Warp {
    int startBox = 0;
    int endBox = 0;
    WarpType type = WarpType::Ladder;
    RECORD(startBox, endBox, type)
};

// Five to eight, ladders and snakes by turns. The lines become children of `parent`, in the board's space.
std::vector<Warp> GenerateWarps(Node& parent);

}  // namespace Tarvelo::SNL::WarpController
