/*
 * Reads a board table from the resources and derives its look-ups before handing it out.
 */
#include "ludo/board/GameModeData.h"

#include <stdexcept>

#include "engine/core/Resources.h"

namespace Tarvelo {

GameModeData GameModeData::Load(const std::string& suffix) {
    const std::string name = "GameBoardData/Landscape/CLASSIC" + suffix;
    std::optional<GameModeData> table = FromJson<GameModeData>(Resources::Text(name).value_or(""));
    if (!table) throw std::runtime_error("There is no board table " + name);
    table->BuildLookups();
    return std::move(*table);
}

void GameModeData::BuildLookups() {
    dictSafeCells = {safeCells.begin(), safeCells.end()};
    dictTeleport.clear();
    // The shorter list sets the number of pairs, so an entry without an exit is ignored. A
    // repeated entry keeps its last exit.
    for (std::size_t i = 0; i < std::min(tpEntry.size(), tpExit.size()); ++i) {
        dictTeleport[tpEntry[i]] = tpExit[i];
    }
}

}  // namespace Tarvelo
