// The buddy lists, requests and invitations.
// PENDING: the lists, requests and invitations
#pragma once

#include "engine/core/Component.h"
#include "social/buddies/BuddyRecords.h"

namespace Tarvelo {

class BuddiesManager final : public Component {
public:
    bool isBuddiesCalled = false;

    void EmitGetAllBuddiesListGlobal() {}
    // Sends the invitation that PrivateInviteDataHolder holds, and empties the holder.
    void EmitPrivateInvitation() {}

    // Whose request came last.
    BuddyUserData buddyUserData;

    void AddToBuddyList(const BuddyUserData& /*buddy*/) {}
    void AddToPendingBuddyList(const BuddyUserData& /*requester*/) {}
};

}  // namespace Tarvelo
