/*
 * Fills the preset panel with a clickable strip for each message of the game data and sends the
 * chosen one through ChatController. The strips are built once, on creation, and the first is
 * remembered so that each opening can highlight and select it. Each opening also resets the scroll
 * position after a short wait.
 */
#include "social/chat/PresetChatController.h"

#include "data/static/GameDataHandler.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "social/chat/ChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(PresetChatController);

namespace {

constexpr const char* kContent = "Scroll View/Viewport/Content";

}  // namespace

void PresetChatController::OnCreate() {
    chatController = GetNode().Parent()->TryGetInParents<ChatController>();
    PopulatePresetMessages();
}

void PresetChatController::PopulatePresetMessages() {
    Node& content = Find(kContent);
    for (const std::string& message : GameData().GetChatMessage()) {
        Node& strip = content.Instantiate("social/chat/DialogueStrip");
        // One of the game's own goes out in the words that the player reads; any other as it came.
        if (const int term = Root().localizationManager->TermOfEnglish(message)) {
            SetTerm(strip.Find("Text"), term);
            // Only the term's number is captured, and its words are looked up at the click, not
            // when the strip is built.
            strip.Get<Button>().onClick.Add(this, [this, term] { OnClickDialogClick(Term(term)); });
        } else {
            SetPlainText(strip.Find("Text"), message);
            // The text is captured by value, because the click comes long after the loop's
            // reference has gone.
            strip.Get<Button>().onClick.Add(this, [this, message] { OnClickDialogClick(message); });
        }
        if (!firstMessage) firstMessage = &strip;
    }
    // Creation and enabling share one routine handle, so a new reset replaces one that is still
    // waiting.
    RestartRoutine(resetRoutine, ResetChatContentPos());
}

void PresetChatController::OnEnable() {
    SelectFirstPrefab();
    RestartRoutine(resetRoutine, ResetChatContentPos());
}

void PresetChatController::SelectFirstPrefab() {
    // With no messages in the game data there is no strip to select.
    if (!firstMessage) return;
    firstMessage->Find("Highlight").SetActive(true);
    firstMessage->Get<Button>().Select();
}

Routine PresetChatController::ResetChatContentPos() {
    co_await Seconds(0.1f);
    ScrollView& list = Find<ScrollView>("Scroll View");
    Log::Debug("Scroll pos before: {}", list.VerticalPosition());
    list.SetVerticalPosition(1);
    Log::Debug("Scroll pos after: {}", list.VerticalPosition());
}

void PresetChatController::OnClickDialogClick(const std::string& chatMsg) {
    // The private table is asked about directly, so the choice does not depend on the flag having
    // been raised when the screen opened.
    const bool countsAsCustom = chatController->arePlayersBuddies || ChatController::IsPrivateTable();
    chatController->SendChatMessage(ChatController::LocalTurnId(), "0", chatMsg, countsAsCustom, "0", false);
}

}  // namespace Tarvelo
