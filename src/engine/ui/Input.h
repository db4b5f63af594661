// Keys, typing and the mouse. The window and the driver queue what happens; each frame takes one entry,
// so that quick presses are neither lost nor merged.
#pragma once

#include <deque>

#include "engine/ui/Controls.h"

namespace Tarvelo {

enum class Key { Up, Down, Left, Right, Select, Back, Backspace };

class Input {
public:
    struct Typing {
        std::string text;
    };
    struct Pointer {
        Vec2 position;  // In the world.
        bool isClick = false;
    };
    struct Wheel {
        float distance = 0;  // Downwards.
    };
    using Entry = std::variant<std::monostate, Key, Typing, Pointer, Wheel>;

    // A real keyboard wrote into the open field.
    Event<> typed;

    void Push(Entry entry);
    // The frame's step.
    void Dispatch();

    // What was pressed or typed in this frame, unless an open text field took it.
    bool IsKeyDown(Key key) const;
    std::string TypedText() const;
    // Fingers on the screen.
    int TouchCount() const { return isMultiTouch ? touches : std::min(touches, 1); }
    void SetTouchCount(int count) { touches = count; }
    void SetMultiTouch(bool enabled) { isMultiTouch = enabled; }

private:
    // True when the entry is used up.
    bool Take(std::monostate) { return true; }
    bool Take(Key key);
    bool Take(const Typing& typing);
    bool Take(const Pointer& pointer);
    bool Take(const Wheel& wheel);

    std::deque<Entry> queue;
    Entry thisFrame;
    int touches = 0;
    bool isMultiTouch = true;
};

}  // namespace Tarvelo
