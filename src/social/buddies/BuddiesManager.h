// The buddy lists, requests and invitations.
// PENDING: the lists, requests and invitations
#pragma once

#include "engine/core/Component.h"
#include "online/table/TableMessages.h"
#include "social/buddies/BuddyRecords.h"

namespace Tarvelo {

class BuddiesManager final : public Component {
public:
    bool isBuddiesCalled = false;

    void EmitGetAllBuddiesListGlobal() {}
    // Whose request came last.
    BuddyUserData buddyUserData;

    void AddToBuddyList(const BuddyUserData& /*buddy*/) {}
    void AddToPendingBuddyList(const BuddyUserData& /*requester*/) {}
    // Sends the invitation that waits in PrivateInviteDataHolder, for the running table, and empties it.
    void EmitPrivateInvitation() { PrivateInviteDataHolder::GetPvtInviteData().reset(); }
};

}  // namespace Tarvelo
