/*
 * Shows a challenge that another player has sent, over the menus or over a match, and hides itself
 * after a set time. In the menus, accepting sends the request and the popup waits for the room
 * reply, which OnGetRoom turns into the next screen. In a match, accepting leads to the leave
 * screen, or from a result straight out to the waiting screen. isAccepted is true just while the
 * popup waits for an answer, and whatever ends the wait clears it. The timed hiding runs in one
 * routine that is restarted or stopped whenever the player or the server acts.
 */
#include "social/challenges/NewChallengePopUp.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/LeaveGameScreen.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/Features.h"
#include "shell/root/GameControllers.h"
#include "shell/root/RunningMatch.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/SocialPushes.h"
#include "social/challenges/ChallengeRequest.h"

namespace Tarvelo {

REGISTER_COMPONENT(NewChallengePopUp);

namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::uint32_t amount) {
    const std::string digits = std::to_string(amount);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in front of a digit when the digits from there on are a multiple of three:
        // of the 7 digits in 1234567, that is at index 1 with 6 left and at index 4 with 3 left.
        // The test for i > 0 keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

bool IsSnl() { return Root().currGameType == Games::SNL; }

int MenuPopupState() {
    return StateOfCurrentGame(UiScreenState::NewChallengePopUp, UIState::NewChallengePopUpSNL);
}

// Neither this nor SnlMatch tests the controller for null, so they are called only after IsInMatch
// has answered true.
InGameController& LudoMatch() { return BV::GameController::GetInstance()->inGameController(); }
SNL::InGameUi& SnlMatch() { return GameControllerSNL::GetInstance()->inGameUi(); }

}  // namespace

// Known by the node, since a match may lie under other popups of the menus.
bool NewChallengePopUp::IsInMatch() {
    if (Root().currGameType != Games::LUDO && !IsSnl()) return false;
    const int menuPopup = MenuPopupState();
    // The popup belongs to a match when it is not the node that the menus hold for this state. The
    // size is compared first, so a state beyond the end of UIPanels is never used as an index.
    return menuPopup >= std::ssize(Root().UIPanels) || Root().UIPanels[menuPopup].Get() != &GetNode();
}

void NewChallengePopUp::OnCreate() {
    Find<Button>("PopupElements/BtnAccept").onClick.Add(this, &NewChallengePopUp::OnClickAccept);
    Find<Button>("PopupElements/BtnClose").onClick.Add(this, &NewChallengePopUp::OnClickDecline);
}

void NewChallengePopUp::OnEnable() {
    Bus().onGetRoom.Add(this, &NewChallengePopUp::OnGetRoom);
    BackKey().AddEscClickDelegate(this, &NewChallengePopUp::OnClickDecline);
    isAccepted = false;
    ShowWaiting(false);
    // Noted on opening, since both the way back and the way of accepting depend on whether a
    // result was showing.
    isOverResult = GameConstants::Run().IsChallengeGotInResultScreen == 1;
    // Only Ludo needs the state kept; for SNL, HidePopup chooses between the result and the game
    // by isOverResult.
    if (!IsSnl() && IsInMatch()) returnTo = LudoMatch().inGameUIManager->StateUnderPopup();
    SetUIData();
    HideBannerAd();
    HideRectangleAd();
}

void NewChallengePopUp::OnDisable() {
    // Whatever took the popup away, the answer would find nobody to seat.
    GiveUpWaiting(true);
    Bus().onGetRoom.Remove(this, &NewChallengePopUp::OnGetRoom);
    BackKey().RemoveEscClickDelegate(this, &NewChallengePopUp::OnClickDecline);
}

// Accept cannot be pressed while waiting, so the selection moves to the close button, which gives
// the wait up.
void NewChallengePopUp::ShowWaiting(bool isWaiting) {
    Find("PopupElements/TxtWaiting").SetActive(isWaiting);
    Find<Button>("PopupElements/BtnAccept").SetInteractable(!isWaiting);
    if (isWaiting) Find<Button>("PopupElements/BtnClose").Select();
}

void NewChallengePopUp::GiveUpWaiting(bool tellsPlayer) {
    // Clears the flag and tests its old value in one step, so the withdrawal happens once: after a
    // decline, the call from OnDisable finds false and does nothing.
    if (!std::exchange(isAccepted, false)) return;
    ChallengeRequest::Withdraw(thisChallengeData);
    if (tellsPlayer) Screens().ShowToast(Locale::Something_went_wrong_try_again, 3);
}

void NewChallengePopUp::SetUIData() {
    // Replaces a countdown that is still running, so the new challenge gets its full time on
    // screen.
    RestartRoutine(hiding, HidePopup(popupAutoHideTime));
    thisChallengeData = Root().socialPushes->newChallengeData;
    SetPlainText(Find("PopupElements/TxtChallengerName"), thisChallengeData.sName);
    SetTerm(Find("PopupElements/TxtBetAmount"), Locale::_d1_d2_d33,
            {Term(thisChallengeData.bUndo == 1 ? Locale::POPULAR : Locale::CLASSIC),
             Grouped(thisChallengeData.iLobbyChips), ""});
    ProfilePicHandler::GetProfilePic(thisChallengeData.sImage,
                                     Find<Image>("PopupElements/BtnProfile/ImgProfile"), FBImageSize::SMALL);
}

// Where the popup lies is asked only after the wait. In a match it returns to the screen beneath;
// in the menus it gives up a request still unanswered, with a toast, and closes.
Routine NewChallengePopUp::HidePopup(float popupHidetime) {
    co_await Seconds(popupHidetime);
    if (IsInMatch()) {
        // Unless the match has moved on to another of its screens while this one slid away.
        if (IsSnl()) {
            SNL::InGameUi& match = SnlMatch();
            // Another state means that the match has already replaced the popup, and a transition
            // now would pull the player back.
            if (match.currentState != SNL::InGameState::NewChallengePopUpSNL) co_return;
            isOverResult ? match.ShowResultScreen() : match.TransitionState(SNL::InGameState::Game);
        } else {
            InGameUIManager& ui = *LudoMatch().inGameUIManager;
            // The result screen comes back as it was, and books nothing again.
            if (ui.currState == INGAME_STATE::NEW_CHALLENGE) ui.TransitionToState(returnTo);
        }
        co_return;
    }
    if (Root().currGameType != Games::LUDO && !IsSnl()) co_return;
    GiveUpWaiting(true);
    // A buddy request may have opened over it meanwhile.
    ClosePushedPopup(MenuPopupState());
}

void NewChallengePopUp::OnClickDecline() {
    // The player gives the table up, and knows it.
    GiveUpWaiting(false);
    // Restarts the same routine with a tenth of a second, which also cancels the long countdown.
    RestartRoutine(hiding, HidePopup(0.1F));
}

void NewChallengePopUp::OnClickAccept() {
    // The flag is tested first, so a second click during the wait neither sends again nor shows
    // the coins toast.
    if (isAccepted || !ChallengeRequest::HasCoinsFor(thisChallengeData)) return;
    if (IsInMatch()) return IsSnl() ? AcceptInSnlMatch() : AcceptInLudoMatch();
    if (Root().currGameType != Games::LUDO && !IsSnl()) return;
    // The answer decides where the player goes; until then the popup says that it waits, and hides itself
    // on time all the same. Without a connection nothing goes out, and the popup hides as if untouched.
    if (Root().socketHandler->IsSocketConnected(false)) {
        isAccepted = true;
        ShowWaiting(true);
    }
    // Set before the request is handed over, as on the other paths that accept.
    GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    ChallengeRequest::Accept(thisChallengeData, ChallengeRequest::EventNameOfCurrentGame(),
                             ChallengeAcceptance::Refusal::LeftToTheScreen);
}

// For accepting from a Ludo result, where this popup is closed right after. isAccepted stays
// false, so OnGetRoom ignores the reply, and the default refusal returns to the main menu.
void NewChallengePopUp::EmitChallengeAccepted(const std::string& gameMode) {
    GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    ChallengeRequest::Accept(thisChallengeData, gameMode);
}

void NewChallengePopUp::AcceptInLudoMatch() {
    InGameController& match = LudoMatch();
    InGameUIManager& ui = *match.inGameUIManager;
    // With neither a result nor a server game there is no table to leave; the popup stays and its
    // countdown goes on.
    if (!isOverResult && !match.IsServerGame()) return;
    // Whatever follows replaces the popup, which is not to hide over it.
    hiding.Stop();
    if (!isOverResult) {
        // A running match is only given up once the player confirms it.
        ui.ScreenOf(INGAME_STATE::LEAVE_GAME).Get<LeaveGameScreen>().challenge = thisChallengeData;
        return ui.TransitionToState(INGAME_STATE::LEAVE_GAME);
    }
    // Asked before LeaveForChallenge, so that the answer is about the match being left.
    const bool isOnline = match.IsServerGame();
    ui.LeaveForChallenge();
    if (isOnline) ui.ScreenOf(INGAME_STATE::RESULT_OMP).SetActive(false);
    EmitChallengeAccepted("LUDO_private_room");
    SetActive(false);
    Screens().TransitionToState(UiScreenState::WaitingForPlayerScreen, false, false, true,
                                ScreenAnimType::ForwardScaleTransition, false,
                                LoadUnloadPanel::screenTransitionTime);
    Sounds().PlayBgMusic();
}

void NewChallengePopUp::AcceptInSnlMatch() {
    SNL::InGameUi& match = SnlMatch();
    if (!isOverResult && !SNL::SNLConstants::IsServerGame()) return;
    hiding.Stop();
    if (!isOverResult) {
        // As in Ludo, a running match passes the challenge to its leave screen and sends nothing
        // yet.
        match.Find<LeaveGameScreen>("LeaveGameScreenSNL").challenge = thisChallengeData;
        return match.TransitionState(SNL::InGameState::LeaveGameScreenSNL);
    }
    // Keeps the record: leaving the match hides this popup.
    const NewChallengeData challenge = thisChallengeData;
    match.ExitToMenu(false);
    Screens().TransitionToState(UIState::WaitingForPlayerScreen, false, false, false,
                                ScreenAnimType::ForwardScaleTransition, true,
                                LoadUnloadPanel::screenTransitionTime);
    GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    ChallengeRequest::Accept(challenge, "SNL_private_room");
    SetActive(false);
    Sounds().PlayBgMusic();
}

void NewChallengePopUp::OnGetRoom(const std::string& response) {
    // The bus event also reaches this popup when it asked for no room; without a pending request
    // the reply is left alone.
    if (!isAccepted) return;
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    if (!room) {
        // An answer that cannot be read may hide a seat, which giving the challenge up frees.
        GiveUpWaiting(true);
        return RestartRoutine(hiding, HidePopup(0.1F));
    }
    // Cleared before the screens change: if one of those moves disables the popup, OnDisable must
    // not withdraw from the table just granted.
    isAccepted = false;
    GamePlayPrefs::SetConnectedRoomData(*room);
    RestartRoutine(hiding, HidePopup(0.1F));
    // The status comes as text. One that is no number, or a number not handled below, opens no
    // screen and shows no toast, and the popup just hides.
    const std::optional<int> status = ParseNumber<int>(room->status);
    if (status == 200) {
        // The menus are brought back to the main menu alone first, and the waiting screen is then
        // opened from there.
        Screens().TransitionToSingleState(MainMenuState());
        Screens().TransitionToState(
            StateOfCurrentGame(UiScreenState::WaitingForPlayerScreen, UIState::WaitingForPlayerScreen), false,
            true, true, ScreenAnimType::ForwardScaleTransition, false, LoadUnloadPanel::screenTransitionTime);
    } else if (status == 400 || status == 404) {
        Screens().ShowToast(Locale::Invalid_private_room_code_, 3);
    }
}

}  // namespace Tarvelo
