// The chat of an online match, in either game: the screen that a card's chat button opens, with the panel
// of preset messages and the custom panel, and the one place that sends the table's messages, "pc", "cc"
// and "gc". The cards show what arrives.
//
// The screen always opens on the preset panel with its switch hidden; the custom panel, reached only by
// that switch, is kept up to date all the same.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
struct TableInitPlayerData;

class ChatController final : public Component {
public:
    enum class CHAT_TYPE { Preset, Custom };

    CHAT_TYPE currChatType = CHAT_TYPE::Custom;
    CHAT_TYPE prevChatType = CHAT_TYPE::Custom;
    // The table counts as one of buddies: a private table, or a buddy request accepted at it.
    bool arePlayersBuddies = false;

    // At the start of each online match.
    void Init();
    void RemoveListeners();
    void AddListeners();

    void OnClickChat(const TableInitPlayerData& player);
    void OnClickCloseWindow();
    void OnClickSwitchChatType();
    void SetChatType(CHAT_TYPE type);
    void CheckPlayersBuddyStatus();
    void CheckGameMode();
    void EnableDisableButtonUI(bool isOn);
    // A gift goes as "gc" with `receiverdid` and `giftIeamId`; a message as "cc" when custom, else "pc".
    // The screen returns to the board whether or not it went out; true when it went out.
    bool SendChatMessage(int senderdid, const std::string& receiverdid, const std::string& chatMsg,
                         bool isCustomMsg, const std::string& giftIeamId, bool isGift);

    // The local player's turn id at the running table, from 1.
    static int LocalTurnId();
    // Whether the running online match is at a private table.
    static bool IsPrivateTable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadReferences();

    Button* btnCloseWindow = nullptr;
    Button* btnBgClose = nullptr;
    Button* btnSwitchType = nullptr;
    bool isChatInitialized = false;
};

}  // namespace Tarvelo
