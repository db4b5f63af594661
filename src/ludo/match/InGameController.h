// The controller of the Ludo match.
// PENDING: the match
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class InGameController final : public Component {
public:
    void LoadGame(APIInGameData /*playerStats*/, ModeDataArray /*dispData*/,
                  bool /*isGameLoadFromLastSaved*/) {}
    GameMode GetGameMode() const { return GameMode::computer; }
};

}  // namespace Tarvelo
