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

    // Whose request came last.
    BuddyUserData buddyUserData;

    void AddToBuddyList(const BuddyUserData& /*buddy*/) {}
    void AddToPendingBuddyList(const BuddyUserData& /*requester*/) {}
};

}  // namespace Tarvelo
