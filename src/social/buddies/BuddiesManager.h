// The player's buddies for one run: the buddy list, the requests received, and the requests, answers,
// removals and private-table invitations sent. The lists follow the server's replies and pushes; the
// requests that this player sent and nobody answered yet live in the profile (buddyReqsSent).
//
// Its handlers are added to the event bus when it is enabled, long before any buddy screen, so those
// screens always rebuild their rows from lists that are already up to date.
#pragma once

#include <functional>

#include "data/profile/BuddyRecords.h"
#include "engine/core/Component.h"
#include "online/table/MatchMessages.h"

namespace Tarvelo {

struct HttpReply;

class BuddiesManager final : public Component {
public:
    // Set once a buddy-list reply was handled in this run.
    bool isBuddiesCalled = false;
    // Whose request came last: what the incoming-request popup shows.
    BuddyUserData buddyUserData;

    void EmitGetAllBuddiesListGlobal();
    void EmitGetPendingBuddyRequests();
    // 1 accepts a request received, 2 sends one; any other status declines.
    void EmitBuddyRequest(const std::string& buddyID, int buddyStatus);
    // Accepts a request received and shows its sender among the buddies at once. Refused, the acceptance
    // puts them back among the requests, where the server still holds them.
    void AcceptAtOnce(const BuddyUserData& requester);
    // Declines a request, or ends a friendship.
    void CallBuddyRequestDecline(const std::string& _buddyId);
    // Sends the invitation that waits in PrivateInviteDataHolder, for the running table, and empties it.
    void EmitPrivateInvitation() { EmitSendPrivateInvitationGlobal(); }
    void EmitSendPrivateInvitationGlobal();

    // Takes the user out of the requests received, and replaces or appends the buddy-list entry.
    void AddToBuddyList(const BuddyUserData& buddy);
    void AddToPendingBuddyList(const BuddyUserData& requester);
    void RemoveFromBuddyList(const BuddyUserData& buddy) { RemoveFromBuddyList(buddy.buddyUserId); }
    void RemoveFromBuddyList(const std::string& userId);
    void RemoveFromPendingBuddyList(const BuddyUserData& requester);

    void OnUpdateBuddiesList(const std::string& resp);
    void OnGetPendingBuddyRequests(const std::string& data);
    void OnUpdateBuddiesRequest(const std::string& resp);
    void OnUpdateBuddiesRequestHTTP(const HttpReply& res);

private:
    void OnEnable() override;
    void OnDisable() override;
    // The request that both sends and accepts; `onRefused` runs when it is answered with a refusal.
    void SendBuddyRequest(const std::string& buddyID, std::function<void()> onRefused = {});

    bool isListening = false;
};

}  // namespace Tarvelo
