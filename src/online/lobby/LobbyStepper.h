// The plus and minus buttons of a stake stepper, which every lobby selector shows alike.
#pragma once

namespace Tarvelo {

class Button;

namespace LobbyStepper {

// Both hidden with fewer than two lobbies; otherwise each shows while there is a lobby its way.
void SetButtons(Button& plus, Button& minus, int index, int offered);
// After a step: the way back shows again, and at an end the button that led there goes and gives the
// focus to the other.
void AfterStep(Button& plus, Button& minus, int index, int offered, bool isUp);

}  // namespace LobbyStepper

}  // namespace Tarvelo
