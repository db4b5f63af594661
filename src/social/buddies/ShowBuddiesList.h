// The buddy list as rows: the buddies tab of the buddies screen, with its count header. Each row is a
// BuddiesPrefabsList: name, picture, online badge, the invite button of a private table and the strip
// that removes the buddy.
#pragma once

#include "data/profile/BuddyRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class BuddiesPrefabsList final : public Component {
public:
    std::string buddyID;

    void CreateBuddyObject(const BuddyUserData& buddyUserData, Node& buddyObjCloneOutside);
    void OnBuddyInvited();
    void SetInviteData();
    void EmitPrivateInvite();
    void OnClose();
    void OnRemoveBuddyClose();
    void OnRemoveBuddy();

private:
    void OnCreate() override;
    Routine DestroyAfter(float seconds);
};

class ShowBuddiesList final : public Component {
public:
    void LoadBuddyContent(const std::string& eventString);
    // The heading's count and, with no buddy, the note that says so.
    void SetBuddiesCount(const std::string& eventString);
    void DestroyAllChildren();
    void DestroyObject() { DestroyAllChildren(); }

private:
    // The list did not come: the note says so, and not that there are no buddies.
    void ShowFailure();
    void OnEnable() override;
    void OnDisable() override;
};

// The buddies tab of the screen that picks whom to invite to a private table, with a search by name.
class ShowBuddiesListPMP final : public Component {
public:
    void LoadBuddyContent(const std::string& eventString);
    // Reads the field, not `searchStr`. Case does not matter on either side.
    void OnSearch(const std::string& searchStr);
    void DisableAllBuddiesFromFriendsList();
    void EnableAllBuddiesFromFriendsList();
    void DestroyObject();
    // With no buddy left, the note that says so, and no search.
    void ShowEmptyNote();

private:
    void ShowFailure();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
