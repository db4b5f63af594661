#include "data/profile/PlayerDataHandler.h"

#include "data/prefs/GameConstants.h"
#include "engine/base/Log.h"

namespace Tarvelo {

void PlayerDataHandler::RestorePlayerProfile() {
    const std::string stored = GameConstants::PlayerDataJSON.Get();
    if (!stored.empty() && !OverwriteFromJson(stored, Profile()))
        Log::Error("The stored profile is damaged; starting with a new one");
}

void PlayerDataHandler::SavePlayerProfile() { GameConstants::PlayerDataJSON.Set(ToJson(Profile())); }

}  // namespace Tarvelo
