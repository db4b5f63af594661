// Buddies, as the run knows them. Nothing here is stored.
#pragma once

#include <string>
#include <vector>

namespace Tarvelo {

struct BuddyUserData {
    std::string buddyUserName;
    std::string buddyUserId;
    std::string buddyProfilePicUrl;
    int playingCount = 0;
    bool isOnline = false;
    // 1 for a buddy, 0 for an open request.
    int requestStatus = 0;
};

struct PlayerBuddyData {
    std::vector<BuddyUserData> buddyList;
    std::vector<BuddyUserData> pendingBuddyList;
    // The ids invited to a private table, and the buddy products bought, since the start.
    std::vector<std::string> buddyChallengeSentList;
    std::vector<std::string> fbFriendChallengeSentList;
    std::vector<std::string> perSessionBuddiesPurchasedIDs;
};

}  // namespace Tarvelo
