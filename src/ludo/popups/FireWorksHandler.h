// The fireworks of the result screens of both games. One display runs at a time.
#pragma once

namespace Tarvelo {

class Node;

namespace FireWorksHandler {

// Replaces any that are showing. A device with little graphics memory gets one still picture behind the
// other children of `parent`, and no sound.
void ShowFireworks(Node& parent);
void HideFireworks();

}  // namespace FireWorksHandler
}  // namespace Tarvelo
