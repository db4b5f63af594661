// Whether the screen shown is one at which the player waits for a table to start: a waiting room of
// either game, the buddy picker of a private room, the resuming popup, or a private lobby whose request
// has had no answer yet. Such a screen follows its table
// through the server's records and counts down, and a popup laid over it would stop both: the table
// could start unseen, and the screen would start afresh when the popup closed. So what the server pushes
// meanwhile is told in a toast instead.
#pragma once

namespace Tarvelo {

bool IsWaitingAtTable();

}  // namespace Tarvelo
