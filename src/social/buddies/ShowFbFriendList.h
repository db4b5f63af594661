// The social-network friends tabs: of the buddies screen, and of the screen that picks whom to invite to a
// private table, which adds a search by name. In this edition no friend list ever arrives, so neither tab
// makes rows; each shows the note that the player is not signed in and a sign-in button.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct Datum;

class ShowFbFriendList final : public Component {
public:
    // The friends as the social-network handler has them.
    const std::vector<Datum>* friendData = nullptr;

    void fbCouritine();
    void DestroyObject();
    // Back to the challenges tab of the buddies screen, then the sign-in.
    void OnClickFbLogin();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class ShowFBFriendListPMP final : public Component {
public:
    const std::vector<Datum>* friendData = nullptr;

    void fbCouritine();
    void DestroyObject();
    void OnClickFbLogin();
    // Shows the rows whose name holds the field's text; case does not matter on either side.
    void OnSearch(const std::string& searchStr);
    void DisableAllBuddiesFromFriendsList();
    void EnableAllBuddiesFromFriendsList();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
