/*
 * Hands out the pending invitation by reference, so a caller can replace or clear it.
 */
#include "online/table/MatchMessages.h"

#include "engine/core/Services.h"

namespace Tarvelo {

std::optional<PrivateInvitationData>& PrivateInviteDataHolder::GetPvtInviteData() {
    return PerRun<PrivateInviteDataHolder>().pvtInviteData;
}

}  // namespace Tarvelo
