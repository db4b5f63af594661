/*
 * Runs the chat screen of an online match and sends its messages over the socket. Init wires the
 * buttons and the cards' chat event for a match, and the event then opens the screen through the
 * state machine of whichever game is current. Each time the screen is enabled, it settles whether
 * the table counts as buddies and goes back to the preset panel. Both panels send through
 * SendChatMessage, which also closes the screen; the buddies flag decides whether the switch to
 * the custom panel works.
 */
#include "social/chat/ChatController.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "net/socket/SocketHandler.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/chat/CustomChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(ChatController);

namespace {

const char* PanelName(ChatController::CHAT_TYPE type) {
    return type == ChatController::CHAT_TYPE::Preset ? "PresetChatBG" : "CustomChatBG";
}

ChatController::CHAT_TYPE Other(ChatController::CHAT_TYPE type) {
    using enum ChatController::CHAT_TYPE;
    return type == Preset ? Custom : Preset;
}

}  // namespace

int ChatController::LocalTurnId() {
    const TableInitPlayerData* user = GamePlayPrefs::GetTableInit().GetUser();
    // Turn ids in the table data start from 0 and those in messages from 1: a player with turn id
    // 2 sends 3, and the receiving side takes the 1 off again. The result 0 means that the local
    // player is not in the table data.
    return user ? user->GetTurnId() + 1 : 0;
}

bool ChatController::IsPrivateTable() {
    switch (Root().currGameType) {
        case Games::SNL: return SNL::SNLConstants::IsMode(GameMode::privateMP);
        case Games::LUDO: {
            BV::GameController* game = BV::GameController::GetInstance();
            return game && game->inGameController().GetGameMode() == GameMode::privateMP;
        }
        default: return false;
    }
}

void ChatController::OnCreate() { LoadReferences(); }

void ChatController::LoadReferences() {
    btnCloseWindow = &Find<Button>("BtnClose");
    btnBgClose = &Find<Button>("BtnBgClose");
    btnSwitchType = &Find<Button>("BtnSwitchType");
}

void ChatController::Init() {
    // The references must be loaded first, since both listener methods use the button pointers
    // unchecked. Removing before adding keeps a second match from handling each click twice.
    LoadReferences();
    RemoveListeners();
    AddListeners();
    Find<CustomChatController>("CustomChatBG").Init();
    isChatInitialized = true;
}

void ChatController::RemoveListeners() {
    // Before the first Init there is nothing to remove.
    if (!isChatInitialized) return;
    Log::Info("Chat remove listener");
    Find<CustomChatController>("CustomChatBG").RemoveListeners();
    btnCloseWindow->onClick.RemoveAll(this);
    btnBgClose->onClick.RemoveAll(this);
    btnSwitchType->onClick.RemoveAll(this);
    // This drops the handlers of every subscriber, not only this object's, so the event has one
    // listener after AddListeners.
    ProfileServerPlayer::OnClickChat.Clear();
}

void ChatController::AddListeners() {
    Log::Info("Chat add listener");
    btnCloseWindow->onClick.Add(this, &ChatController::OnClickCloseWindow);
    btnBgClose->onClick.Add(this, &ChatController::OnClickCloseWindow);
    btnSwitchType->onClick.Add(this, &ChatController::OnClickSwitchChatType);
    ProfileServerPlayer::OnClickChat.Clear();
    ProfileServerPlayer::OnClickChat.Add(this, &ChatController::OnClickChat);
}

void ChatController::OnEnable() {
    CheckPlayersBuddyStatus();
    BackKey().AddEscClickDelegate(this, &ChatController::OnClickCloseWindow);
}

void ChatController::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &ChatController::OnClickCloseWindow);
}

void ChatController::OnClickChat(const TableInitPlayerData& /*player*/) {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::ChatScreenSNL, false);
    } else if (Root().currGameType == Games::LUDO) {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::CHAT_SCREEN);
    }
}

void ChatController::OnClickCloseWindow() {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::Game, false);
    } else if (Root().currGameType == Games::LUDO) {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::PLAY);
    }
}

void ChatController::CheckPlayersBuddyStatus() {
    // The flag is only raised here, so a buddy request accepted earlier at a table that is not
    // private still counts.
    if ((Root().currGameType == Games::SNL || Root().currGameType == Games::LUDO) && IsPrivateTable())
        arePlayersBuddies = true;
    CheckGameMode();
    // This must follow CheckGameMode, which dims the switch to 0.5; at a table of buddies the
    // opacity then ends at 1.
    EnableDisableButtonUI(arePlayersBuddies);
}

void ChatController::CheckGameMode() {
    btnSwitchType->GetNode().SetActive(false);
    EnableDisableButtonUI(false);
    SetChatType(CHAT_TYPE::Preset);
}

void ChatController::EnableDisableButtonUI(bool isOn) {
    btnSwitchType->GetNode().SetOpacity(isOn ? 1.0f : 0.5f);
}

void ChatController::SetChatType(CHAT_TYPE type) {
    currChatType = type;
    // The previous type is always the opposite panel, not the one last shown. Both fields start as
    // Custom, so the first SetChatType(Preset) still hides the custom panel and shows the preset
    // one.
    prevChatType = Other(type);
    // The label names the panel that the switch leads to, not the one on screen.
    SetTerm(Find("BtnSwitchType/Text"), type == CHAT_TYPE::Preset ? Locale::Custom : Locale::Preset);
    Find(PanelName(prevChatType)).SetActive(false);
    Find(PanelName(currChatType)).SetActive(true);
}

void ChatController::OnClickSwitchChatType() {
    Log::Info("OnClickSwitchChatType: {}", static_cast<int>(currChatType));
    // Going back to the presets is always allowed; only the way to the custom panel depends on the
    // buddies flag.
    if (currChatType == CHAT_TYPE::Custom) return SetChatType(CHAT_TYPE::Preset);
    if (!arePlayersBuddies) return Screens().ShowToast(Locale::Add_as_buddy_on_opponent_accep, 3);
    SetChatType(CHAT_TYPE::Custom);
}

bool ChatController::SendChatMessage(int senderdid, const std::string& receiverdid,
                                     const std::string& chatMsg, bool isCustomMsg,
                                     const std::string& giftIeamId, bool isGift) {
    Log::Info("sending: {}", chatMsg);
    Json payload = Json::object();
    payload["a"] = senderdid;
    // The key "b" has two meanings: the receiver in a gift, the text in a chat message. The event
    // name tells the receiving side which one it holds.
    if (isGift) {
        payload["b"] = receiverdid;
        payload["c"] = giftIeamId;
        payload["d"] = "";
    } else {
        payload["b"] = chatMsg;
    }
    // `isGift` is tested first, so a gift goes out as "gc" whatever `isCustomMsg` says. The result
    // is kept because the screen closes before it is returned.
    const bool isSent = Root().socketHandler->CallEmit(isGift ? "gc" : isCustomMsg ? "cc" : "pc", payload);
    OnClickCloseWindow();
    return isSent;
}

}  // namespace Tarvelo
