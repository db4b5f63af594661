// The game's random source. The same seed gives the same draws with any compiler.
#pragma once

#include <cstdint>

namespace Tarvelo {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    // Uniform from `low` up to but excluding `high`; `low` when that range is empty.
    int Range(int low, int high) {
        return high <= low ? low
                           : static_cast<int>(low + static_cast<std::int64_t>(Next() % Span(low, high)));
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Value(); }

private:
    static std::uint64_t Span(int low, int high) { return static_cast<std::int64_t>(high) - low; }

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    std::uint64_t state;
};

}  // namespace Tarvelo
