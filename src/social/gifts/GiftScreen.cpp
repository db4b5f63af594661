/*
 * Runs the gift picker of a match: it fills a scroll list from a sprite sheet, remembers which
 * seat a gift is for, and sends the chosen picture's index through the match's chat controller.
 * Init sets the stored CanSendGift flag to 1 and subscribes to the seat cards' gift event. That
 * event opens this screen and sets receiverID; a tap on a picture then sends, charges and returns
 * to play. A successful send sets the flag to 0, and further gift taps are ignored until it is 1
 * again.
 */
#include "social/gifts/GiftScreen.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "net/InternetChecker.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "social/chat/ChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(GiftScreen);

namespace {

constexpr float kItemScale = 0.75f;

// Call it only during a match, because the current game's controller is dereferenced directly. Any
// game type other than SNL is taken as Ludo.
ChatController& MatchChat() {
    if (Root().currGameType == Games::SNL)
        return GameControllerSNL::GetInstance()->inGameUi().chatController();
    return BV::GameController::GetInstance()
        ->inGameController()
        .inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN)
        .Get<ChatController>();
}

}  // namespace

void GiftScreen::OnCreate() { LoadReferences(); }

void GiftScreen::LoadReferences() {
    // OnCreate and Init both come here, in whichever order they run. A set btnBack marks the work
    // as done; without this test PopulateGifts would append the whole list a second time.
    if (btnBack) return;
    btnBack = &Find<Button>("ImgGiftBg/BtnBack");
    btnBg = &Find<Button>("ImgBlackBg");
    PopulateGifts();
}

void GiftScreen::Init() {
    LoadReferences();
    AddListeners();
    GameConstants::CanSendGift.Set(1);
}

void GiftScreen::AddListeners() {
    for (Button* button : {btnBack, btnBg}) {
        // Removing before adding lets Init run for each match and still leave one handler per
        // button, so one tap closes the screen once.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, &GiftScreen::OnClickBack);
    }
    ProfileServerPlayer::OnClickGift.Remove(this, &GiftScreen::OnGiftBtnClicked);
    ProfileServerPlayer::OnClickGift.Add(this, &GiftScreen::OnGiftBtnClicked);
}

void GiftScreen::RemoveListeners() {
    // The gift event is static and does not belong to this screen's nodes, so it is unsubscribed
    // even when no buttons were loaded.
    if (!btnBack) return ProfileServerPlayer::OnClickGift.Remove(this, &GiftScreen::OnGiftBtnClicked);
    btnBack->onClick.RemoveAll(this);
    btnBg->onClick.RemoveAll(this);
    ProfileServerPlayer::OnClickGift.Remove(this, &GiftScreen::OnGiftBtnClicked);
}

void GiftScreen::PopulateGifts() {
    Node& content = Find("ImgGiftBg/ScrollView/Viewport/Content");
    const std::vector<Sprite> sprites = Resources::Sprites(kGiftSheet);
    for (int i = 0; i < std::ssize(sprites); ++i) {
        Node& item = content.Instantiate("social/gifts/GiftPrefab");
        item.SetScale(kItemScale);
        item.SetName(std::to_string(i));
        item.Find<Image>("ImgGift").SetSprite(sprites[i]);
        // The index is captured by value, so each button keeps its own. It is also the gift id
        // that goes out, which ties the ids to the order of the sheet.
        item.Get<Button>().onClick.Add(this, [this, i] { OnClickSelectedGIft(i); });
        if (i == 0) firstPrefab = &item.Get<Button>();
    }
    giftCount = static_cast<int>(sprites.size());
}

void GiftScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &GiftScreen::OnClickBack);
    Find<ScrollView>("ImgGiftBg/ScrollView").SetVerticalPosition(1);
    // Stays null when the sheet yields no sprites; there is then nothing to highlight or focus.
    if (!firstPrefab) return;
    firstPrefab->Find("Highlight").SetActive(true);
    firstPrefab->Select();
}

void GiftScreen::OnDisable() { BackKey().RemoveEscClickDelegate(this, &GiftScreen::OnClickBack); }

void GiftScreen::OnGiftBtnClicked(const TableInitPlayerData& playerData) {
    Log::Info("<b>CanSendGift:</b> {}", GameConstants::CanSendGift.Get());
    if (!InternetChecker::IsInternetAvailable(false)) {
        Log::Info("No internet");
        return;
    }
    // While an earlier gift holds the flag at 0, the tap ends here and receiverID keeps its value.
    if (GameConstants::CanSendGift.Get() != 1) return;
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::GiftScreenSNL, false);
    } else if (Root().currGameType == Games::LUDO) {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::GIFT_SCREEN);
    }
    // Turn ids count from 0 on the card and from 1 in the message: turn 2 is stored as "3".
    receiverID = std::to_string(playerData.GetTurnId() + 1);
}

void GiftScreen::OnClickSelectedGIft(int index) {
    Log::Info("Selected gift {}", index);
    // Same as at least the price: with 10 chips the gift is sent, with 9 the notice appears.
    if (Profile().nTotalChips > kGiftPrice - 1) {
        const TableInit& table = GamePlayPrefs::GetTableInit();
        const int sender = ChatController::LocalTurnId();
        // At a table of two the server knows the receiver; the field carries the sender's own id.
        const std::string receiver = table.GetTotalPlayers() == 2 ? std::to_string(sender) : receiverID;
        // Only a gift that went out costs its price and waits for its flight.
        if (MatchChat().SendChatMessage(sender, receiver, "", false, std::to_string(index), true)) {
            Root().inventoryManager->RemoveCoins(kGiftPrice, true);
            if (onGiftSent.Count() > 0) onGiftSent(kGiftPrice);
            GameConstants::CanSendGift.Set(0);
        }
    } else {
        NotEnoughPopup(true);
    }
    // The screen closes after every outcome. The notice hangs under the match UI's own node, not
    // under this screen, and has its own timer.
    OnClickBack();
}

// Gives null when the controller is gone or has no such node. The hide timer runs on the shared
// scheduler, so it can fire when the match is no longer there.
Node* GiftScreen::Notice() {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL* game = GameControllerSNL::GetInstance();
        return game ? game->inGameUi().GetNode().TryFind("NotEnoughCoinsNotice") : nullptr;
    }
    BV::GameController* game = BV::GameController::GetInstance();
    return game ? game->inGameController().inGameUIManager->GetNode().TryFind("NotEnoughCoinsNotice")
                : nullptr;
}

void GiftScreen::NotEnoughPopup(bool status) {
    if (Node* notice = Notice()) notice->SetActive(status);
    if (!status) return;
    // Dropping the earlier timer gives a repeated notice its full time: shown at 0 s and again at
    // 3 s, it hides at 8 s, not at 5 s.
    hideNotice.Cancel();
    hideNotice = Service<Scheduler>().After(kNoticeSeconds, {this, &GiftScreen::HideNotEnoughPopup});
}

void GiftScreen::HideNotEnoughPopup() {
    hideNotice.Cancel();
    NotEnoughPopup(false);
}

void GiftScreen::OnClickBack() {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::Game, false);
    } else if (Root().currGameType == Games::LUDO) {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::PLAY);
    }
}

}  // namespace Tarvelo
