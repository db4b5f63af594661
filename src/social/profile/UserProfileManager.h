// A player's profile in an online match, in either game: the statistics of the seat tapped and what can be
// done about that player: add or remove as buddy, buy more buddy places, block the player's chat or gifts
// (on this device only, in the seat cards' flags), and report the player.
#pragma once

#include "data/table/TableInit.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

class Button;
class Toggle;

class UserProfileManager final : public Component {
public:
    enum class BUDDY_REQ_STATUS { NOT_SEND, SENT_NOT_ACCEPTED, ACCEPTED };
    static constexpr float kDescriptionSeconds = 2;

    // The block switches of the popup: a player's chat or gifts switched off (true) or on again, by user id.
    static inline Event<bool, const std::string&> OnToggleChat;
    static inline Event<bool, const std::string&> OnToggleGift;
    static inline Event<const TableInitPlayerData&> OnClickReportPlayer;

    TableInitPlayerData playerData;
    BUDDY_REQ_STATUS buddyStatus = BUDDY_REQ_STATUS::NOT_SEND;

    // At the start and the end of each online match.
    void Init();
    void RemoveListners();

    // A seat card was selected: fills the popup and opens it.
    void OnProfileClickReceive(const TableInitPlayerData& data, const Sprite& profilePic);
    void HideReportPlayerButton(bool hideButton);

    void OnClickBtnAddBuddy();
    void OnClickBtnBuyMoreBuddies();
    void OnClickRemoveBuddy();
    void OnToggleBtnBlockChat(bool isOn);
    void OnToggleBtnBlockGift(bool isOn);
    void OnClickBtnReportPlayer();
    void OnClickBtnBack();
    void OnClose();
    void OnClickStats(int type, int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadReferences();
    void GetPlayerData(const Sprite& profilePic);
    void ResetUI();
    bool IsUser() const;
    Routine ShowDescription(Node& description);
    void HideCoachMark();

    Toggle* toggleBlockChat = nullptr;
    Toggle* toggleBlockGift = nullptr;
    Button* btnAddBuddy = nullptr;
    Button* btnBuyMoreBuddies = nullptr;
    Button* btnRemoveBuddy = nullptr;
    Button* btnReportPlayer = nullptr;
    Button* btnBack = nullptr;
    Node* hintAddBuddy = nullptr;
    Node* goBuddyReqSent = nullptr;
    std::vector<Button*> btnsCompStats;
    std::vector<Button*> btnsOmpStats;
    std::vector<Node*> statsDescriptionObjs;
};

}  // namespace Tarvelo
