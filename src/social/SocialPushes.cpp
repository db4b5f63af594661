#include "social/SocialPushes.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "ludo/match/InGameUIManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "offline/sevenup/SUPIngameManager.h"
#include "online/rooms/AtTable.h"
#include "online/rooms/LeaveGameScreen.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/RunningMatch.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"
#include "social/challenges/NewChallengePopUp.h"
#include "social/chat/ChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(SocialPushes);

namespace {

// Where a challenge is only mentioned, and does not open its popup; so too at a table's screens. The
// winner's screen of Ludo, as the leaderboard of Snakes and Ladders, lies under the panel of a prize, which
// covers every screen and goes to the menu with its back key: a room opened from there would be left
// unseen.
constexpr int kBusyInLudo[] = {UiScreenState::LeaderBoardState, UiScreenState::LBWinnerState,
                               UiScreenState::ExitScreen, UiScreenState::Store,
                               UiScreenState::GeneralNotificationPopup};
constexpr int kBusyInSnl[] = {UIState::LevelUpPopUp, UIState::GeneralNotificationPopup, UIState::RateUsPopup,
                              UIState::LeaderBoardState, UIState::SupportEmailScreen};

struct BuddyRequest {
    std::string sName;
    std::string _buddyId;
    std::string sImage;
    int nPlayingCount = 0;
    bool eOnlineStatus = false;
    int eStatus = 0;
    RECORD(sName, _buddyId, sImage, nPlayingCount, eOnlineStatus, eStatus)
};

struct BuddyAcceptance {
    std::string buddyName;
    std::string _userId;
    RECORD(buddyName, _userId)
};

bool IsSnl() { return Root().currGameType == Games::SNL; }

// These are for use during a match only.
InGameController& LudoMatch() { return BV::GameController::GetInstance()->inGameController(); }
SNL::InGameUi& SnlMatch() { return GameControllerSNL::GetInstance()->inGameUi(); }

ChatController& MatchChat() {
    if (IsSnl()) return SnlMatch().Find<ChatController>("ChatScreenSNL");
    return LudoMatch().inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN).Get<ChatController>();
}

bool IsShowingOnlineResult() {
    if (IsSnl()) {
        const SNL::InGameState state = SnlMatch().currentState;
        return state == SNL::InGameState::ResultScreenOnline || state == SNL::InGameState::WatchNSpin;
    }
    const INGAME_STATE state = LudoMatch().inGameUIManager->currState;
    return state == INGAME_STATE::RESULT_OMP || state == INGAME_STATE::WATCH_N_SPIN;
}

bool IsBusy() {
    if (IsSevenUpShowing() || IsWaitingAtTable()) return true;
    const int state = Screens().currState;
    return (IsSnl() ? std::ranges::count(kBusyInSnl, state) : std::ranges::count(kBusyInLudo, state)) > 0;
}

void ShowChallengeToast(const NewChallengeData& challenge) {
    const std::string text = Term(Locale::has_challeged_you_for_a_Bet_) +
                             std::to_string(challenge.iLobbyChips) + Term(Locale::Coins);
    Screens().ShowToast(challenge.sName, text, false);
}

void CheckingForGameMode(const NewChallengeData& challenge, bool showPopup) {
    if (!IsOnline(*RunningMatchMode())) return ShowChallengeToast(challenge);
    if (!showPopup) return;
    if (IsSnl()) {
        // A buddy request over the match gives way, as it does to the match's own popups in Ludo.
        ClosePushedPopup(UIState::BuddyRequestPopUpSNL);
        return SnlMatch().TransitionState(SNL::InGameState::NewChallengePopUpSNL, false);
    }
    LudoMatch().inGameUIManager->TransitionToState(INGAME_STATE::NEW_CHALLENGE);
}

// The strip that starts a Ludo match is one of the match's screens, and gives its first turn once it has
// played: a popup in its place would leave a match in which nobody's turn comes.
bool IsLudoMatchStarting() { return LudoMatch().inGameUIManager->currState == INGAME_STATE::INGAME_START; }

bool IsInPublicDuel() {
    return RunningMatchMode() == GameMode::publicMP && GamePlayPrefs::GetTableInit().GetTotalPlayers() == 2;
}

// The player has accepted the challenge of the menus' popup, which waits for the server's answer; the
// request stays in the requests tab.
bool IsAwaitingChallengeAnswer() {
    const int popup = StateOfCurrentGame(UiScreenState::NewChallengePopUp, UIState::NewChallengePopUpSNL);
    if (Screens().currState != popup || popup >= std::ssize(Root().UIPanels)) return false;
    Node* panel = Root().UIPanels[popup].Get();
    NewChallengePopUp* shown = panel ? panel->TryGet<NewChallengePopUp>() : nullptr;
    return shown && shown->IsAwaitingAnswer();
}

}  // namespace

// The managers come before this node in the scene, so the bus is there already. A reply's profile is read
// here before UiSocketHandler and the other features read it.
void SocialPushes::OnEnable() {
    SocketEventReceiver::onUserData.Add(this, &SocialPushes::OnUserDataReceived);
    Bus().onNewChallenge.Add(this, &SocialPushes::OnNewChallengeReceived);
    Bus().onInGameNewBuddyRequestEvent.Add(this, &SocialPushes::OnInGameNewBuddyRequestReceived);
    Bus().onAcceptBuddyRequestEvent.Add(this, &SocialPushes::OnAcceptBuddyRequestReceived);
}

void SocialPushes::OnDisable() {
    SocketEventReceiver::onUserData.RemoveAll(this);
    Bus().onNewChallenge.RemoveAll(this);
    Bus().onInGameNewBuddyRequestEvent.RemoveAll(this);
    Bus().onAcceptBuddyRequestEvent.RemoveAll(this);
}

void SocialPushes::OnUserDataReceived(const std::string& response) {
    if (FromJson<PlayerData>(response)) PerRun<ChallengeAcceptance>().GiveUpAnEarlierRunsAcceptance();
}

Routine SocialPushes::AfterTheFirstScreen(std::string response,
                                          void (SocialPushes::*handler)(const std::string&)) {
    co_await Until([] { return !IsBeforeFirstScreen(); });
    (this->*handler)(response);
}

void SocialPushes::OnNewChallengeReceived(const std::string& response) {
    const std::optional<NewChallengeData> challenge = FromJson<NewChallengeData>(response);
    if (!challenge) return Log::Warning("An unsound challenge was dropped");
    if (IsBeforeFirstScreen()) {
        StartRoutine(AfterTheFirstScreen(response, &SocialPushes::OnNewChallengeReceived));
        return;
    }
    GameConstants::Run().IsChallengeGotInResultScreen = 0;
    newChallengeData = *challenge;
    const Games game = Root().currGameType;
    if (!challenge->IsPlayableHere() || game == Games::NONE) return;

    const bool isForThisGame = challenge->eGameType == NameOf(game);
    if (challenge->eGameType == NameOf(IsSnl() ? Games::LUDO : Games::SNL) || IsBusy()) {
        ShowChallengeToast(*challenge);
    } else if (RunningMatchMode()) {
        if (IsShowingOnlineResult()) GameConstants::Run().IsChallengeGotInResultScreen = 1;
        CheckingForGameMode(*challenge, isForThisGame);
    } else if (IsSnl()) {
        if (isForThisGame) OpenForServer(UIState::NewChallengePopUpSNL);
    } else if (isForThisGame || challenge->eGameType == std::to_string(static_cast<int>(Games::LUDO))) {
        Screens().CompleteTransitions();
        Screens().TransitionToState(UiScreenState::NewChallengePopUp, false, true, true,
                                    ScreenAnimType::TopToDownTransition, false,
                                    LoadUnloadPanel::screenTransitionTime);
    }
}

void SocialPushes::OnInGameNewBuddyRequestReceived(const std::string& response) {
    const std::optional<BuddyRequest> request = FromJson<BuddyRequest>(response);
    if (!request || request->_buddyId.empty()) return Log::Warning("An unsound buddy request was dropped");
    if (IsBeforeFirstScreen()) {
        StartRoutine(AfterTheFirstScreen(response, &SocialPushes::OnInGameNewBuddyRequestReceived));
        return;
    }
    BuddiesManager& buddies = *Root().buddiesManager;
    buddies.buddyUserData = {request->sName,         request->_buddyId,      request->sImage,
                             request->nPlayingCount, request->eOnlineStatus, request->eStatus};

    if (!IsSnl() && RunningMatchMode() && !IsLudoMatchStarting()) {
        LudoMatch().inGameUIManager->TransitionToState(INGAME_STATE::BUDDY_REQUEST);
    } else if (IsWaitingAtTable() || (!IsSnl() && RunningMatchMode())) {
        // It stays among the pending requests, to be answered from the buddies list.
        Screens().ShowToast(request->sName, Locale::has_sent_you_a_Buddy_Request);
    } else if (!IsSevenUpShowing() && !IsAwaitingChallengeAnswer()) {
        OpenForServer(StateOfCurrentGame(UiScreenState::BuddyRequestPopUp, UIState::BuddyRequestPopUpSNL));
    }
    buddies.AddToPendingBuddyList(buddies.buddyUserData);
}

void SocialPushes::OnAcceptBuddyRequestReceived(const std::string& response) {
    const std::optional<BuddyAcceptance> buddy = FromJson<BuddyAcceptance>(response);
    if (!buddy || buddy->_userId.empty()) return Log::Warning("An unsound buddy acceptance was dropped");
    std::vector<BuddySentUserData>& sent = Profile().buddyReqsSent;
    if (const auto request = std::ranges::find(sent, buddy->_userId, &BuddySentUserData::buddyUserId);
        request != sent.end()) {
        sent.erase(request);
        PlayerDataHandler::SavePlayerProfile();
    }

    const bool isOpponent = IsInPublicDuel();
    if (isOpponent) MatchChat().arePlayersBuddies = true;
    Screens().ShowToast(buddy->buddyName, isOpponent ? Locale::has_accepted_buddy_request_You
                                                     : Locale::has_accepted_buddy_request_);
    Root().buddiesManager->AddToBuddyList(
        {.buddyUserName = buddy->buddyName, .buddyUserId = buddy->_userId, .requestStatus = 1});
}

}  // namespace Tarvelo
