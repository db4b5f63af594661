// The picker of friends and buddies to invite to a private table, in both games. Since the player sits
// at that table meanwhile, it also watches it: when the game starts or the socket comes back it returns
// to the waiting room, and when another social-network account has logged in it leaves the table.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct PlayerData;
class Toggle;

// How an invitation made on a row of friends or buddies goes out. On the picker, which lies over the private
// room that the player waits in, it goes at once once the room's record has come, and until then waits for
// the room to send it with that record: the picker never leaves that room for a new one, which would keep
// the player seated at its table while no screen shows it. Anywhere else a private room is made first,
// and its waiting room sends the invitation.
enum class InvitationWay { Now, WithTheRoomsRecord, AfterANewRoom };
InvitationWay WayOfTheInvitation();

class FbAndBuddySCreen final : public Component {
public:
    enum class PMPBuddiesOrFBList { FbFriendList, BuddiesList };

    // Reads `response` as a table record: true when its first player has a user id.
    static bool IsAllRequiredDataAvailable(const std::string& response);

    // Where the focus goes after a buddy was removed, and from the friends tab.
    void SetSelection();
    void SetSelectionWhenFb();
    void SetBuddiesCount(const std::string& unused);
    void OnTableInit(const std::string& response);
    void OnSocketConnected();
    void OnUserData(const std::string& response);
    void OnClickBack();
    PMPBuddiesOrFBList Shown() const { return pmpBuddiesOrFBList; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFaceBookSelected(bool isOn);
    void OnBuddySelected(bool isOn);
    void HideBoth();
    void EmitTableInit();

    std::array<Toggle*, 2> tglGroupBuddies{};
    PMPBuddiesOrFBList pmpBuddiesOrFBList = PMPBuddiesOrFBList::BuddiesList;
    // The last user-data reply while the picker was open.
    std::unique_ptr<PlayerData> playerData;
};

// One social-network friend on the picker. Its two inputs are set before it is enabled.
class FbPrefabsList final : public Component {
public:
    std::string thisFriendFbID;
    std::string firstName;

    void LoadData(const std::string& fbID);
    void OnClickInvite();

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetInviteData();
    void EmitPrivateInvite();
    Routine UpdateUI();
};

}  // namespace Tarvelo
