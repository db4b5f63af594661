// The part of the driver that knows about matches.
#include "tools/drive/Driver.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {

// PENDING: Snakes and Ladders
std::string Driver::MatchState() const { return Ludo::MatchState(); }

Json Driver::Play() { return Ludo::Play(*this, options.seed + Service<Scheduler>().FrameCount()); }

}  // namespace Tarvelo
