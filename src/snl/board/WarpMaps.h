// The maps of snakes and ladders. tools/generators/snl_maps.py writes their data file and their pictures.
#pragma once

#include "engine/base/Geometry.h"

namespace Tarvelo::SNL {

enum class WarpType { Snake, Ladder };

// One snake or ladder.
struct WarpBox {
    int startBoxId = 0;
    int endBoxId = 0;
    // A snake's body from head to tail, in the board's space. A ladder has none.
    std::vector<Vec2> waypoints;
    RECORD(startBoxId, endBoxId, waypoints)

    WarpType warpType() const { return waypoints.empty() ? WarpType::Ladder : WarpType::Snake; }
};

struct WarpMap {
    std::vector<WarpBox> warps;
    RECORD(warps)
};

struct WarpMaps {
    std::vector<WarpMap> maps;
    RECORD(maps)

    // The built-in ones, read on first use.
    static std::vector<WarpMap>& All();
};

}  // namespace Tarvelo::SNL
