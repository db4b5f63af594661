/*
 * Handles accepting a challenge, both from inside a running match and as a request that may have
 * to wait. LeaveGameScreen asks for confirmation, leaves the match and sends the acceptance from
 * the waiting room's side. ChallengeAcceptance holds a request until it may go out, then follows
 * it to its answer, a withdrawal or a disconnection. It shares its state with GivenUp(), which
 * tells whether an answer belongs to a challenge still wanted, and stores the challenge in a
 * preference so that a later run can decline it.
 */
#include "online/rooms/LeaveGameScreen.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/ChallengeRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Network.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "social/challenges/ChallengeRequest.h"

namespace Tarvelo {

REGISTER_COMPONENT(LeaveGameScreen);

namespace {

bool IsSnl() { return Root().currGameType == Games::SNL; }

// The challenge of an acceptance that has gone out and has been neither answered nor withdrawn, kept
// across runs: a game ended in that while cannot give the seat back as it goes.
constexpr TextPref kAwaitedChallenge{"AwaitedChallenge"};

}  // namespace

void LeaveGameScreen::OnEnable() {
    Find<Button>("Parent/BtnYes").onClick.Add(this, &LeaveGameScreen::OnClickBtnYes);
    Find<Button>("Parent/BtnNo").onClick.Add(this, &LeaveGameScreen::OnClickBtnNo);
    BackKey().AddEscClickDelegate(this, &LeaveGameScreen::OnClickBtnNo);
    // The focus starts on No, and the back key also means No, so a hasty press keeps the player in
    // the match.
    Find<Button>("Parent/BtnNo").Select();
}

void LeaveGameScreen::OnDisable() {
    Find<Button>("Parent/BtnYes").onClick.Remove(this, &LeaveGameScreen::OnClickBtnYes);
    Find<Button>("Parent/BtnNo").onClick.Remove(this, &LeaveGameScreen::OnClickBtnNo);
    BackKey().RemoveEscClickDelegate(this, &LeaveGameScreen::OnClickBtnNo);
}

// Returns to play and sends nothing about the challenge.
void LeaveGameScreen::OnClickBtnNo() {
    if (IsSnl()) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::Game);
    } else {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::PLAY);
    }
}

// The match is left before the acceptance is sent, so the old table is given up before a new one
// is asked for. The mode string must fit the game being left, as it goes out with the challenge.
void LeaveGameScreen::OnClickBtnYes() {
    if (IsSnl()) {
        GameControllerSNL::GetInstance()->inGameUi().ExitToMenu(false);
        // The room must not take the left match for its table.
        GamePlayPrefs::GetTableInit() = {};
        Screens().TransitionToState(UIState::WaitingForPlayerScreen, false, false, false,
                                    ScreenAnimType::ForwardScaleTransition, true,
                                    LoadUnloadPanel::screenTransitionTime);
        EmitChallengeAccepted("SNL_private_room");
        SetActive(false);
    } else {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->LeaveForChallenge();
        EmitChallengeAccepted("LUDO_private_room");
        SetActive(false);
        Screens().TransitionToState(UiScreenState::WaitingForPlayerScreen, true, false, true,
                                    ScreenAnimType::ForwardScaleTransition, false,
                                    LoadUnloadPanel::screenTransitionTime);
    }
    Sounds().PlayBgMusic();
}

void LeaveGameScreen::EmitChallengeAccepted(const std::string& gameMode) {
    // Set before the request goes out, so that whatever handles the answer finds it.
    GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    ChallengeRequest::Accept(challenge, gameMode);
}

ChallengeAcceptance::ChallengeAcceptance() {
    SocketEventReceiver::onSocketDisconnected.Add(this, &ChallengeAcceptance::OnDisconnected);
}

// The event is static and outlives this object, so the handler must go with it.
ChallengeAcceptance::~ChallengeAcceptance() {
    SocketEventReceiver::onSocketDisconnected.Remove(this, &ChallengeAcceptance::OnDisconnected);
}

// Tries at once and, if the request has to wait, checks again every frame. A request still held
// from an earlier call is replaced without being sent. `isDeferred` is still false in the first
// check, so a request that goes out immediately does not set the joining mark here.
void ChallengeAcceptance::Send(RoomRequest request, const NewChallengeData& accepted, Refusal refusal,
                               bool marksJoiningOnceDeferred) {
    check.Cancel();
    held = std::move(request);
    challenge = accepted;
    isOut = false;
    onRefusal = refusal;
    marksJoining = marksJoiningOnceDeferred;
    isDeferred = false;
    Check();
    if (!held) return;
    isDeferred = true;
    check =
        Service<Scheduler>().After(0, {this, &ChallengeAcceptance::Check}, 1.0 / Scheduler::kFramesPerSecond);
}

// Returns true when a sent request was still unanswered. One that was merely held is dropped and
// gives false, as the server has not heard of it.
bool ChallengeAcceptance::Withdraw() {
    check.Cancel();
    held.reset();
    if (!std::exchange(isOut, false)) return false;
    GivenUp().WithdrawChallenge();
    return true;
}

void ChallengeAcceptance::Check() {
    if (!held) return;
    // A value of 1 lets any request go and 2 holds any back. With other values a request waits if
    // its own `mustWait` is set.
    if ((held->mustWait || PlayerDataHandler::Run().is4in1AlreadyCalled == 2) &&
        PlayerDataHandler::Run().is4in1AlreadyCalled != 1)
        return;
    // The request is taken out of `held` before it is sent, so another check cannot send it twice.
    // If Send fails, it is dropped and not tried again.
    const RoomRequest request = *std::exchange(held, std::nullopt);
    check.Cancel();
    if (isDeferred && marksJoining) GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    if (!request.Send()) return;
    // Its own seat takes the place of any that an earlier run left on the server.
    isEarlierRunSettled = isOut = true;
    kAwaitedChallenge.Set(ToJson(challenge));
    // The listener is added when ChallengeSent() says so, and removed once no answer is due, so
    // several requests can share it.
    if (GivenUp().ChallengeSent()) Bus().onGetRoom.Add(this, &ChallengeAcceptance::OnGetRoom);
}

void ChallengeAcceptance::GiveUpAnEarlierRunsAcceptance() {
    // Runs once at most, and not at all after this run has sent an acceptance, since the
    // preference then holds the new challenge and declining it would give up the wrong seat.
    if (std::exchange(isEarlierRunSettled, true)) return;
    const std::optional<NewChallengeData> earlier = FromJson<NewChallengeData>(kAwaitedChallenge.Get());
    if (!earlier) return;
    Log::Info("The challenge {} accepted before the game last ended is declined", earlier->_id);
    Decline(*earlier);
}

// The reply handler is bound to Root() and holds a copy of the id, so it does not need this object
// when the answer comes.
void ChallengeAcceptance::Decline(const NewChallengeData& given) {
    const auto onReply = [id = given._id](const HttpReply& reply) {
        // A proxy's refusal, or no reply at all, leaves it unheard.
        constexpr int kFirstServerFault = 500;
        // A 404 counts as heard and clears the preference. A 503 or a missing reply keeps it, so a
        // later run can decline again.
        if (!reply.response || reply.response->status >= kFirstServerFault) return;
        const auto awaited = FromJson<NewChallengeData>(kAwaitedChallenge.Get());
        // A newer acceptance may have been stored while the reply was on its way, so the
        // preference is cleared only if it still names the declined challenge.
        if (awaited && awaited->_id == id) kAwaitedChallenge.Set("");
    };
    Root().socketHandler->ChallengeDeclineRequestToServer(given._id, given.eGameType, {&Root(), onReply});
}

void ChallengeAcceptance::OnDisconnected() {
    // With no answer due there is nothing to drop, and a disconnection changes nothing.
    if (!GivenUp().HasChallengesDue()) return;
    GivenUp().DropChallenges();
    Bus().onGetRoom.Remove(this, &ChallengeAcceptance::OnGetRoom);
}

void ChallengeAcceptance::OnGetRoom(const std::string& response) {
    if (GivenUp().AsksAgainForAWithdrawnChallenge(response)) return;
    // Asked before HasChallengesDue(), so that this answer has been dealt with when the listener's
    // removal is decided. An answer that is not kept goes no further.
    const bool isKept = GivenUp().KeepsChallengeAnswer(response);
    if (!GivenUp().HasChallengesDue()) Bus().onGetRoom.Remove(this, &ChallengeAcceptance::OnGetRoom);
    if (!isKept) return;
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    // An unreadable room or a status that is no number becomes 0, which is treated as a failure
    // below. A status of 200 therefore means that `room` holds a value.
    const int status = room ? ParseNumber<int>(room->status).value_or(0) : 0;
    isOut = false;
    if (status == 200) GivenUp().Granted(room->_tableId);
    if (room) {
        kAwaitedChallenge.Set("");
        GamePlayPrefs::SetConnectedRoomData(*room);
    } else {
        // The server may have seated the player; declining the challenge frees that seat.
        Decline(challenge);
    }
    // From here on the request was refused and the screen does not handle it. The toast names the
    // room code for 400 and 404 and gives a general message for the rest, 0 included.
    if (status == 200 || onRefusal == Refusal::LeftToTheScreen) return;
    Screens().ShowToast(status == 400 || status == 404 ? Locale::Invalid_private_room_code_
                                                       : Locale::Something_went_wrong_);
    // The stored table id and record are cleared before the main menu opens, so it finds no table
    // left over from the refused request.
    GamePlayPrefs::RunningGameTableId.Set("");
    GamePlayPrefs::GetTableInit() = {};
    Screens().TransitionToSingleState(MainMenuState());
}

}  // namespace Tarvelo
