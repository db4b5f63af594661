// What a message from the server may find the player busy with, in either game, and the popups that such
// messages open over whatever is shown.
#pragma once

#include <optional>

#include "data/local/MatchRecords.h"

namespace Tarvelo {

// Nothing unless the screen is a match, its popups and results included, also when a buddy-request or
// challenge popup of the menus lies over it.
std::optional<GameMode> RunningMatchMode();

// The buddy-request and challenge popups of the loaded game's menus. The server opens them over any screen,
// which stays in place beneath them, and another may open over them before they close.
bool IsPushedPopup(int state);
// The screen under the pushed popups on top: the current one when there are none.
int ScreenUnderPopups();
// Closes a pushed popup. On top, it returns to the screen under it; beneath another, it is taken out from
// under that one, which then returns past it, and the one on top stays as it is. Nothing when it is not
// shown.
void ClosePushedPopup(int state);
// After a popup of the menus that lay over a match has gone: the match's board takes the focus back where
// its turn would place it. Nothing while one of the match's own popups or its result is shown.
void GiveTheBoardItsFocus();
// A scene loads, or has come alive and not yet opened its first screen, which it opens only as it starts: a
// popup opened then would hold that screen up, and close to no screen at all. A message of the server that
// opens a popup waits meanwhile.
bool IsBeforeFirstScreen();
// Opens a screen for a message of the server: at once, since a change refused during a transition would
// lose the message.
void OpenForServer(int state);

}  // namespace Tarvelo
