// Draws that nobody may foresee: room codes, ids and the cipher's choices of key. They come from the
// system's secure source and never from the injected stream, which serves the dice and whatever else a seed
// must replay, and whose state a client who sees enough of its draws could work out.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/base/Crypto.h"

namespace Tarvelo::StandIn {

inline std::uint64_t SecureSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, Crypto::SecureRandom(sizeof seed).data(), sizeof seed);
    return seed;
}

// Uniform from 0 up to but excluding `bound`, which must be positive.
inline std::uint64_t SecureBelow(std::uint64_t bound) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // Draws from the incomplete last round of `bound` values are thrown away, so no value is likelier.
    const std::uint64_t limit = kMost - kMost % bound;
    std::uint64_t draw = SecureSeed();
    while (draw >= limit) draw = SecureSeed();
    return draw % bound;
}

// Lower-case hexadecimal, two digits for each byte.
inline std::string SecureId(std::size_t bytes) { return Crypto::ToHex(Crypto::SecureRandom(bytes)); }

}  // namespace Tarvelo::StandIn
