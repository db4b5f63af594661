// The requests tab of the buddies screen: every buddy request received and not yet answered, each with
// Accept and Decline.
#pragma once

#include "data/profile/BuddyRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class PendingBuddyRequestPrefabData final : public Component {
public:
    // The id of the received request that the row shows.
    std::string buddyID;

    void SetUIData(const BuddyUserData& buddyData);
    void OnAccept();
    void OnDecline();
    void DestoryCurrentRequestObj();

private:
    void OnCreate() override;
    Routine DestroyAfter(float seconds);
};

class PendingBuddyRequestsListUI final : public Component {
public:
    void SetUIData(const std::string& eventString);
    void ClearAllBuddyRequestsPrefab();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
