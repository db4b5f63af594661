// The custom panel inside the chat screen: a free text sent as "cc", and the custom messages received at a
// table of buddies, the newest on top. Nothing opens it in normal use, but its list is kept up to date.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
class ChatController;
class InputField;
struct ChatMessageData;

class CustomChatController final : public Component {
public:
    // Each online match: fresh listeners and an empty list.
    void Init();
    void RemoveListeners();
    void AddListeners();

    // Each time the panel shows: the focus on the chat screen's switch, or on the field while the switch
    // is hidden.
    void SetSelection();
    void OnChatValueChanged(const std::string& text);
    void OnClickSendButton();
    void OnEndEditCall(const std::string& text);
    void OnClickSend();
    void OnCustomChatmsgReceived(const ChatMessageData& data);

    const std::vector<Node*>& ChatList() const { return chatList; }

private:
    void OnEnable() override;
    void LoadReferences();

    ChatController* chatController = nullptr;
    InputField* chatInput = nullptr;
    Button* btnSend = nullptr;
    std::vector<Node*> chatList;
};

}  // namespace Tarvelo
