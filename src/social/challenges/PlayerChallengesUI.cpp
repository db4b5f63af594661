/*
 * Builds the rows of received challenges from each list reply and carries an accepted one through
 * to the waiting screen. A reply is read into ChallengesList, the old rows go, and one routine for
 * each challenge creates its row. A row hands its record to ChallengesList on a click and, once
 * accepted, to the tab above it as `awaited`. The bus then brings the room's answer to the tab,
 * which clears `awaited` and changes the screen or shows a toast.
 */
#include "social/challenges/PlayerChallengesUI.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableMessages.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/time/TimeFormator.h"
#include "social/buddies/BuddiesMenu.h"
#include "social/challenges/ChallengeRequest.h"
#include "social/challenges/ChallengesList.h"

namespace Tarvelo {

REGISTER_COMPONENT(PlayerChallengePrefabData);
REGISTER_COMPONENT(PlayerChallengesUI);

namespace {

constexpr const char* kRowTemplate = "social/challenges/ChallengeRow";
// All rows of one reply appear together, this long after it.
constexpr float kRowDelay = 0.1F;

}  // namespace

void PlayerChallengePrefabData::OnEnable() {
    Find<Button>("BtnAccept").onClick.Add(this, &PlayerChallengePrefabData::OnAccept);
    Find<Button>("BtnCancel").onClick.Add(this, &PlayerChallengePrefabData::OnDecline);
}

void PlayerChallengePrefabData::OnDisable() {
    Find<Button>("BtnAccept").onClick.Remove(this, &PlayerChallengePrefabData::OnAccept);
    Find<Button>("BtnCancel").onClick.Remove(this, &PlayerChallengePrefabData::OnDecline);
}

void PlayerChallengePrefabData::SetUIData() {
    ProfilePicHandler::GetProfilePic(challengeData.sImage, Find<Image>("ImgProfile"), FBImageSize::SMALL);
    SetPlainText(Find("TxtUserName"), challengeData.sName);
    SetPlainText(Find("TxtBet"), ChallengesList::BetText(challengeData));
    TimerConstant::GetUTCTimeDiff(challengeData.dCreatedDate, Find("TxtTime"));
}

void PlayerChallengePrefabData::OnAccept() {
    // A false result stops here, so the tab begins to wait only for an acceptance that
    // ChallengesList took on.
    if (!ChallengesList::Accept(challengeData)) return;
    if (PlayerChallengesUI* tab = GetNode().TryGetInParents<PlayerChallengesUI>())
        tab->AwaitRoom(challengeData);
}

void PlayerChallengePrefabData::OnDecline() {
    if (BuddiesMenu* menu = GetNode().TryGetInParents<BuddiesMenu>()) menu->SelectChallengeToggle();
    ChallengesList::Decline(challengeData);
    // Destroying the row comes last, because the lines above still use its node to find the menu
    // and its record to decline.
    GetNode().Destroy();
}

void PlayerChallengesUI::OnEnable() { Bus().onGetRoom.Add(this, &PlayerChallengesUI::OnGetRoom); }
void PlayerChallengesUI::OnDisable() {
    Bus().onGetRoom.Remove(this, &PlayerChallengesUI::OnGetRoom);
    // The exchange empties `awaited` before Withdraw runs, so the same acceptance cannot be
    // withdrawn a second time from here.
    if (awaited) ChallengeRequest::Withdraw(*std::exchange(awaited, std::nullopt));
}

void PlayerChallengesUI::GetChallengesCallback(const std::string& data) {
    const std::optional<bool> isEmpty = ChallengesList::Read(data);
    // This tests for a missing value, not for an empty list: when Read gives no result, the rows
    // and the message stay as they were. An empty list passes on with `*isEmpty` true.
    if (!isEmpty) return;
    Find("TxtNoDataMsg").SetActive(*isEmpty);
    SetUIData();
}

void PlayerChallengesUI::ClearAllChallengesPrefab() {
    // Rows still waiting out their delay must be stopped too, or they would appear among the rows
    // of the next reply.
    StopAllRoutines();
    Find<ScrollView>("Parent").Content().DestroyChildren();
}

void PlayerChallengesUI::SetUIData() {
    // Clearing comes before the game check, so no old rows remain when neither game is current.
    ClearAllChallengesPrefab();
    // Only the two games have a row of their own.
    if (Root().currGameType != Games::LUDO && Root().currGameType != Games::SNL) return;
    for (NewChallengeData& challenge : ChallengesList::OfCurrentGame())
        StartRoutine(CreateChallengeObject(std::move(challenge)));
}

// The record is taken by value because the routine goes on after the caller's loop has ended; a
// reference could be dangling by then.
Routine PlayerChallengesUI::CreateChallengeObject(NewChallengeData challenge) {
    co_await Seconds(kRowDelay);
    Node& row = Find<ScrollView>("Parent").Content().Instantiate(kRowTemplate);
    // The name must be set before the record is moved into the row, which leaves `challenge`
    // without a dependable id.
    row.SetName(challenge._id);
    auto& data = row.Get<PlayerChallengePrefabData>();
    data.challengeData = std::move(challenge);
    data.SetUIData();
}

void PlayerChallengesUI::OnGetRoom(const std::string& response) {
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    if (!room) {
        // An answer that cannot be read may hide a seat, which giving the challenge up frees.
        if (awaited) ChallengeRequest::Withdraw(*std::exchange(awaited, std::nullopt));
        return Screens().ShowToast(Locale::Something_went_wrong_try_again, 3);
    }
    // Any readable answer ends the wait, a refusal included, so closing the tab afterwards
    // withdraws nothing.
    awaited.reset();
    GamePlayPrefs::SetConnectedRoomData(*room);
    // The status comes as text. If it is no number the optional is empty, equals none of the codes
    // below, and the screen stays as it is.
    const std::optional<int> status = ParseNumber<int>(room->status);
    if (status == 200) {
        Screens().TransitionToState(
            StateOfCurrentGame(UiScreenState::WaitingForPlayerScreen, UIState::WaitingForPlayerScreen), false,
            false, true, ScreenAnimType::ForwardScaleTransition, false,
            LoadUnloadPanel::screenTransitionTime);
    } else if (status == 400 || status == 404) {
        Screens().ShowToast(Locale::Room_not_found_May_be_version_, 3);
    }
}

}  // namespace Tarvelo
