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
    // Asks for a buddy (2), accepts a request (1) or declines and unfriends (0).
    void EmitBuddyRequest(const std::string& /*userId*/, int /*requestStatus*/) {}
    void RemoveFromBuddyList(const std::string& /*userId*/) {}
    // Sends the invitation that waits in PrivateInviteDataHolder, for the running table, and empties it.
    void EmitPrivateInvitation() { PrivateInviteDataHolder::GetPvtInviteData().reset(); }
};

}  // namespace Tarvelo
