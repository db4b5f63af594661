// What the shell's own screens and services ask of the games and features. The shell stands below them
// and knows none of them; the root, which holds their managers, answers for them here. An area that needs
// no more of a feature than this asks here too.
#pragma once

namespace Tarvelo {

enum class GameMode;

// The advertisements. A rectangle shows only where a screen keeps room for it (a node named "Ad").
bool IsRectangleAdAvailable();
void ShowRectangleAd();
void HideRectangleAd();
void HideBannerAd();
// An advertisement that covers the screens takes the back key, and then it goes no further.
bool AdTakesBackKey();

// The mode of the loaded game's match, or of its last one: against the computer before any.
GameMode CurrentGameMode();

}  // namespace Tarvelo
