/*
 * Draws random pairs of boxes, turns them alternately into ladders and snakes, and adds a line to
 * the parent node for each.
 */
#include "snl/board/WarpController.h"

#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Services.h"
#include "snl/board/BoardRules.h"

namespace Tarvelo::SNL::WarpController {

namespace {

void Draw(const Warp& warp, Node& parent) {
    const bool isSnake = warp.type == WarpType::Snake;
    const Vec2 start = BoxPosition(warp.startBox);
    const Vec2 span = BoxPosition(warp.endBox) - start;
    Node& line = parent.Instantiate("snl/board/WarpController");
    line.SetName(isSnake ? "snake" : "ladder");
    line.Set("isSnake", isSnake);
    line.Set("width", span.Length());
    // The node sits at the middle of the line: a span of (30, 40) gives a width of 50, an offset
    // of (15, 20) and a turn of about 53 degrees.
    line.SetPosition(start + span / 2);
    line.SetRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}

}  // namespace

std::vector<Warp> GenerateWarps(Node& parent) {
    auto& random = Service<Random>();
    const int count = random.Range(5, 9);
    Log::Debug("Generating <b>{0}</b> warps", count);
    std::vector<Warp> warps;
    for (int k = 0; k < count; ++k) {
        const int high = random.Range(21, 99);
        // Upper bounds are excluded, so a high box of 21 allows low ones from 3 to 10, and a warp
        // spans at least 11 boxes.
        const int low = random.Range(3, high - 10);
        warps.push_back(k % 2 == 1 ? Warp{high, low, WarpType::Snake} : Warp{low, high, WarpType::Ladder});
        Draw(warps.back(), parent);
    }
    Log::Debug("<b>Serialize struct :</b>{}", ToJson(warps.front()));
    return warps;
}

}  // namespace Tarvelo::SNL::WarpController
