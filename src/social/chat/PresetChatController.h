// The panel of preset messages inside the chat screen: one strip for each message of the static game
// data; choosing one sends it at once, as "cc" at a table of buddies or a private table, else as "pc".
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ChatController;

class PresetChatController final : public Component {
public:
    void OnClickDialogClick(const std::string& chatMsg);
    void SelectFirstPrefab();
    Node* FirstMessage() const { return firstMessage; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void PopulatePresetMessages();
    Routine ResetChatContentPos();

    ChatController* chatController = nullptr;
    Node* firstMessage = nullptr;
    RoutineHandle resetRoutine;
};

}  // namespace Tarvelo
