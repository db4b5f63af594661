// The music and sound switches of a waiting room (RoomSwitches.qml), public or private. Of each pair one
// button shows: the one whose press turns its sound off or on again.
#pragma once

namespace Tarvelo {

class Button;
class Node;

struct RoomSwitches {
    // Finds the four buttons under the room.
    void Load(Node& room);
    // Shows the button of each pair that the stored switches call for.
    void Reset() const;
    // After a press of the music (or sound) button that shows "on" when `isOn`: turns the music (or the
    // sounds) off or on, shows the other button of the pair and returns it, for the room to focus.
    Button& FlipMusic(bool isOn) const;
    Button& FlipSound(bool isOn) const;

    Button* musicOn = nullptr;
    Button* musicOff = nullptr;
    Button* soundOn = nullptr;
    Button* soundOff = nullptr;
};

}  // namespace Tarvelo
