// A smooth curve through keys, constant beyond the outer ones. It is level at a key that gives no slope.
#pragma once

#include <vector>

namespace Tarvelo {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    // At least one key, in rising order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    float operator()(float time) const {
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time) return Hermite(keys[i - 1], keys[i], time);
        }
        return keys.back().value;
    }

private:
    static float Hermite(const Key& a, const Key& b, float time) {
        const float span = b.time - a.time;
        const float t = (time - a.time) / span;
        const float blend = t * t * (3 - 2 * t);
        return a.value + (b.value - a.value) * blend + span * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
    }

    std::vector<Key> keys;
};

}  // namespace Tarvelo
