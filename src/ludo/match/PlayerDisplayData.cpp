/*
 * Parses a JSON resource anew on each call, so callers may alter their copy.
 */
#include "ludo/match/PlayerDisplayData.h"

#include "engine/core/Resources.h"

namespace Tarvelo {

PlayerDisplayData PlayerDisplayData::Load() {
    return FromJson<PlayerDisplayData>(Resources::Text("GameBoardData/DefaultPlayerData").value()).value();
}

}  // namespace Tarvelo
