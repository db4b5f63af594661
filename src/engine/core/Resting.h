// When the window may draw fewer frames: once nobody has pressed a key for a while and nothing that a
// player watches moves. What moves by itself on an idle screen, the focus's pulse or a blinking light, is
// decoration, slow enough that the eye hardly tells 30 steps a second from 60; a match's pawns and dice,
// a toast or a timer are watched, and run at the full rate whether or not anyone presses a key.
//
// Every change that code makes to a node counts as watched, unless it is made while a `Decorating`
// lives: the kit's Motion and the focus's pulse make theirs so.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Services.h"

namespace Tarvelo {

// This run's count of watched changes; the window notes when it last grew.
struct WatchedChanges {
    std::uint64_t count = 0;
    int decorating = 0;

    void Note() {
        if (decorating == 0) ++count;
    }
};

// Within its lifetime the changes made to nodes are decoration.
class Decorating {
public:
    Decorating() : changes(PerRun<WatchedChanges>()) { ++changes.decorating; }
    ~Decorating() { --changes.decorating; }
    Decorating(const Decorating&) = delete;
    Decorating& operator=(const Decorating&) = delete;

private:
    WatchedChanges& changes;
};

struct Rest {
    // So long after the last key the window may rest,
    static constexpr double kAfterInputSeconds = 3;
    // and so long after the last watched change: a computer player's pause between its roll and its move
    // stays at the full rate, so that the move's first steps are not drawn late.
    static constexpr double kAfterWatchedSeconds = 1;
    static constexpr int kFramesPerSecond = 30;
};

// The frames a second that the window draws, at most `target`.
inline int DrawingRate(int target, double secondsSinceInput, double secondsSinceWatched) {
    const bool isResting =
        secondsSinceInput > Rest::kAfterInputSeconds && secondsSinceWatched > Rest::kAfterWatchedSeconds;
    return std::max(isResting ? std::min(target, Rest::kFramesPerSecond) : target, 1);
}

}  // namespace Tarvelo
