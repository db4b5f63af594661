// The part of the driver that knows about matches.
#include "shell/root/GameControllers.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"

namespace Tarvelo {

std::string Driver::MatchState() const {
    return GameControllerSNL::GetInstance() ? SNL::MatchState() : Ludo::MatchState();
}

bool Driver::AwaitsPlayer() const {
    return GameControllerSNL::GetInstance() ? SNL::AwaitsPerson() : Ludo::AwaitsPerson();
}

// Ludo also gets a seed for its choice of pawns: the driver's own plus the frame count, so a
// second match in one run chooses differently, while the same run repeated chooses the same.
Json Driver::Play(std::optional<int> rolls) {
    if (GameControllerSNL::GetInstance()) return SNL::Play(*this, rolls);
    return Ludo::Play(*this, options.seed + Service<Scheduler>().FrameCount(), rolls);
}

}  // namespace Tarvelo
