// The part of the driver that knows about matches.
#include "tools/drive/Driver.h"

namespace Tarvelo {

// PENDING: the two games' matches
std::string Driver::MatchState() const { return "NONE"; }

Json Driver::Play() { throw std::runtime_error("No match is running"); }

}  // namespace Tarvelo
