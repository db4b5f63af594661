// The saves of local and team-up games. Each of the two modes has its own list, oldest first, and every
// change made here is stored at once.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Services.h"

namespace Tarvelo {

// The parts of an id, and of the stored last id, that belong to each mode.
namespace SaveGameConstants {
inline constexpr std::uint16_t LocalMask = 0x00FF;
inline constexpr std::uint16_t TeamUpMask = 0xFF00;
}  // namespace SaveGameConstants

namespace SavedGames {

inline constexpr std::size_t kMostPerMode = 5;

struct RunValues {
    // Whose list the load screen shows.
    GameMode currentGameMode = GameMode::local;
    // Of the save that the running match was resumed from; 0 and empty for a fresh match.
    std::uint16_t currentGameId = 0;
    std::string currentGameName;
};
inline RunValues& Run() { return PerRun<RunValues>(); }
// Whenever a match is over, in whatever way.
void ForgetResumedGame();

constexpr bool CanSave(GameMode mode) { return mode == GameMode::local || mode == GameMode::localTeamUp; }

// `mode` must be one that can be saved.
std::vector<SaveGameData>& Of(GameMode mode);
// Uses up the mode's next id.
std::uint16_t TakeId(GameMode mode);
// A resumed match replaces its earlier save; the oldest gives way when the list is full.
void Add(SaveGameData save);
void Remove(const SaveGameData& save);

// Whether a match of `mode` can go on from the save.
bool IsResumable(const APIInGameData& saved, GameMode mode);
// Call it before the list is offered.
void DropDamaged(GameMode mode);

}  // namespace SavedGames
}  // namespace Tarvelo
