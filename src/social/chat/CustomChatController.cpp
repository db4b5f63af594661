/*
 * Sends the free text typed in the custom panel and lists the custom messages that arrive. Init,
 * called by ChatController for each match, subscribes to the card event of the current game and
 * empties the list. Typed text leaves by the send button or by the end of editing, and both ways
 * go through ChatController::SendChatMessage. Arriving messages come from the cards' event and
 * become strips, held in `chatList` until the next Init.
 */
#include "social/chat/CustomChatController.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/snl/ServerPlayerProfileSNL.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMessageData.h"

namespace Tarvelo {

REGISTER_COMPONENT(CustomChatController);

namespace {

constexpr const char* kContent = "Scroll View/Viewport/Content";

bool IsSnl() { return Root().currGameType == Games::SNL; }

}  // namespace

void CustomChatController::LoadReferences() {
    chatController = GetNode().Parent()->TryGetInParents<ChatController>();
    chatInput = &Find<InputField>("ChatInputBox/InputField");
    btnSend = &Find<Button>("ChatInputBox/BtnSend");
}

void CustomChatController::Init() {
    LoadReferences();
    AddListeners();
    // The strips are destroyed before the list is cleared, since `chatList` is the only record
    // here of which nodes to remove.
    for (Node* strip : chatList) strip->Destroy();
    chatList.clear();
}

void CustomChatController::RemoveListeners() {
    // A null field means that LoadReferences has not run yet, so no listener was added and
    // `btnSend` is null as well.
    if (!chatInput) return;
    btnSend->onClick.RemoveAll(this);
    chatInput->onEndEdit.RemoveAll(this);
    chatInput->onValueChanged.RemoveAll(this);
    if (IsSnl()) {
        SNL::ServerPlayerProfileSNL::OnCustomChatmsg.RemoveAll(this);
        SNL::ServerPlayerProfileSNL::OnCustomChatmsg.Clear();
    } else {
        ProfileServerPlayer::OnCustomChatmsg.RemoveAll(this);
        ProfileServerPlayer::OnCustomChatmsg.Clear();
    }
}

void CustomChatController::AddListeners() {
    btnSend->onClick.Add(this, &CustomChatController::OnClickSendButton);
    chatInput->onEndEdit.Add(this, &CustomChatController::OnEndEditCall);
    chatInput->onValueChanged.Add(this, &CustomChatController::OnChatValueChanged);
    if (IsSnl()) {
        SNL::ServerPlayerProfileSNL::OnCustomChatmsg.Add(this,
                                                         &CustomChatController::OnCustomChatmsgReceived);
    } else {
        ProfileServerPlayer::OnCustomChatmsg.Add(this, &CustomChatController::OnCustomChatmsgReceived);
    }
}

void CustomChatController::OnEnable() { SetSelection(); }

void CustomChatController::SetSelection() {
    LoadReferences();
    // The switch belongs to the chat screen above this panel, so it is looked up from the
    // controller's node.
    Button& switchType = chatController->GetNode().Find<Button>("BtnSwitchType");
    if (switchType.GetNode().IsActive()) {
        switchType.Find("Highlight").SetActive(true);
        switchType.Select();
    } else {
        chatInput->Select();
    }
}

void CustomChatController::OnChatValueChanged(const std::string& text) {
    // The length is counted in UTF-16 units, not in bytes: an accented letter such as é counts 1
    // though it takes two bytes in UTF-8, while a character outside the basic plane counts 2.
    SetTerm(Find("ChatInputBox/BtnSend/TextLimit"), Locale::_d1_d22,
            {std::to_string(Utf16Length(text)),
             std::to_string(chatInput->GetNode().Config<int>("characterLimit"))});
}

void CustomChatController::OnClickSendButton() {
    if (!chatInput->GetText().empty()) {
        // Both "0" arguments only fill the receiver and gift parameters; with `isGift` false,
        // neither enters the payload.
        chatController->SendChatMessage(ChatController::LocalTurnId(), "0", chatInput->GetText(), true, "0",
                                        false);
    }
    // Emptying the field also guards against a repeat: if editing ends after the button has sent
    // the text, OnClickSend finds nothing and returns.
    chatInput->SetText("");
}

// The field ends its editing only when the keyboard is done with it, by its enter key.
void CustomChatController::OnEndEditCall(const std::string& /*text*/) { OnClickSend(); }

void CustomChatController::OnClickSend() {
    if (chatInput->GetText().empty()) return;
    chatController->OnClickCloseWindow();
    // The text is read from the field again in there, so the field must not be cleared before this
    // call.
    OnClickSendButton();
}

void CustomChatController::OnCustomChatmsgReceived(const ChatMessageData& data) {
    // Messages are listed only while the table counts as buddies; those that arrive earlier are
    // dropped, not added later.
    if (!chatController || !chatController->arePlayersBuddies) return;
    Log::Info("Adding chat text to box");
    Node& strip = Find(kContent).Instantiate("social/chat/CustomChatStrip");
    strip.SetSiblingIndex(0);
    SetPlainText(strip.Find("Text"), data.b);
    Sprite picture;
    if (IsSnl()) {
        // The sender's id counts from 1 and the cards from 0, so a message with `a` = 3 looks up
        // card 2. Without a card the picture stays empty.
        if (auto* card = SNL::ServerPlayerProfileSNL::GetProfile(data.a - 1)) picture = card->GetLoadedPic();
    } else if (auto* card = ProfileServerPlayer::GetProfile(data.a - 1)) {
        picture = card->GetLoadedPic();
    }
    // When no picture is loaded, the strip keeps the image of its template.
    if (!picture.empty()) strip.Find<Image>("ProfileMask/ProfileImage").SetSprite(picture);
    chatList.push_back(&strip);
}

}  // namespace Tarvelo
