/*
 * Runs the waiting room with up to three opponents, whose places open one after another as seats
 * fill. Table records are merged into userList, which fixes each opponent's place by the order in
 * which they were first seen, and the places are drawn from that list. StartGame then waits
 * briefly for the first turn and hands the set-up to the Ludo match.
 */
#include "online/rooms/WaitingForPlayerScreenOMP4p.h"

#include "data/local/MatchRecords.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/widgets/ScrollHandlers.h"

namespace Tarvelo {

REGISTER_COMPONENT(WaitingForPlayerScreenOMP4p);

namespace {

constexpr float kLongestWait = 3;
constexpr float kFirstPause = 1;

}  // namespace

WaitingForPlayerScreenOMP4p::WaitingForPlayerScreenOMP4p()
    : PublicRoom({.myName = "Player1/NameHolder/PlayerName",
                  .myPicture = "Player1/Bg/ImgPic",
                  .timerId = "Waiting4P"}) {}

void WaitingForPlayerScreenOMP4p::OnCreate() {
    // Index k stands for the node "P" + (k + 2), so 0 to 2 are P2 to P4; P1 is the player's own.
    for (int k = 0; k < 3; ++k) {
        Node& slot = Find("P" + std::to_string(k + 2));
        players[k] = &slot;
        txtPlayerNames[k] = &slot.Find<Text>("NameHolder/PlayerName");
        opponentPictures.push_back(&slot.Find<Image>("ScrollView/ImgPic"));
    }
    PublicRoom::OnCreate();
}

void WaitingForPlayerScreenOMP4p::OnEnable() {
    // Emptied before the base's OnEnable, so that opponents of an earlier wait don't take up
    // places in this one. The count starts at 1 for the player's own seat.
    userList.clear();
    playerJoined = 1;
    PublicRoom::OnEnable();
}

// Only the first place is left open and searching; each later one is opened when the place before
// it is filled.
void WaitingForPlayerScreenOMP4p::ResetOpenantObject() {
    for (int k = 0; k < 3; ++k) {
        players[k]->SetActive(false);
        txtPlayerNames[k]->SetText("???????");
    }
    players[0]->SetActive(true);
    players[0]->Find<SlideShow>("ScrollView").objViewPort().SetActive(true);
    opponentPictures[0]->GetNode().SetActive(false);
}

void WaitingForPlayerScreenOMP4p::OnWaiting(const TableInit& table) {
    if (table.GetTotalPlayers() > 1) ShowOppenentData(table.GetTotalPlayers());
}

void WaitingForPlayerScreenOMP4p::ShowOppenentData(int playerJoinedCount) {
    // Rises by one a call, however many seats are new: from 1 with three seats taken, this call
    // makes it 2 and the next 3, with one join sound each.
    if (playerJoined < playerJoinedCount) {
        RestartSearchSound();
        Sounds().PlaySFX(Sound::USER_JOIN);
        ++playerJoined;
    }
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const TableInitPlayerData* own = table.GetUser();
    for (int i = 0; i < playerJoinedCount && i < table.GetTotalPlayers(); ++i) {
        const TableInitPlayerData& seat = table.aPlayers[i];
        if (own && seat._userId == own->_userId) continue;
        // Matched by id, since each record lists the earlier players again. A known opponent keeps
        // the place, name and picture of the first sighting, even if the seats come in another
        // order.
        if (std::ranges::find(userList, seat._userId, &TableInitPlayerData::_userId) == userList.end())
            userList.push_back(seat);
    }
    for (int k = 0; k < std::ssize(userList) && k < 3; ++k) DisplayPlayerDetails(userList[k], k);
}

void WaitingForPlayerScreenOMP4p::DisplayPlayerDetails(const TableInitPlayerData& player, int k) {
    players[k]->SetActive(true);
    players[k]->Find<SlideShow>("ScrollView").objViewPort().SetActive(false);
    Image& picture = *opponentPictures[k];
    ProfilePicHandler::GetProfilePic(player.sImage, picture, FBImageSize::SMALL);
    picture.GetNode().SetActive(true);
    SetPlainText(txtPlayerNames[k]->GetNode(), PlayerDataHandler::SplitString(player.sName));
    // The next place starts its own search.
    if (k < 2) players[k + 1]->SetActive(true);
}

void WaitingForPlayerScreenOMP4p::OnWait4pTimerFinished() {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    // One seat at a table still waiting opens the popup, as does a record without seats; two
    // seats, or one in another status, lead to the main menu.
    const bool isEmpty =
        table.aPlayers.empty() ||
        (table.GetCurrStatus() == TableInit::EStatusCode::Waiting && table.GetTotalPlayers() == 1);
    Screens().TransitionToState(isEmpty ? UiScreenState::NoTableFoundPopUp : UiScreenState::MainMenu, false,
                                false, isEmpty, ScreenAnimType::ForwardScaleTransition, true,
                                LoadUnloadPanel::screenTransitionTime);
}

Routine WaitingForPlayerScreenOMP4p::StartGame() {
    gameIsStarted = true;
    co_await Seconds(kFirstPause);
    // Cleared only after the pause, so records that arrive during it still find the opponents in
    // their places.
    userList.clear();
    float elapsed = 0;
    // The seats are counted after the pause, so one taken during it adds its stake too.
    FlyStakesToPot(GamePlayPrefs::GetTableInit().GetTotalPlayers());
    while (!GamePlayPrefs::GetTableInit().bNewTurnStart && elapsed < kLongestWait) {
        elapsed += DeltaTime();
        co_await NextFrame();
    }

    // The player count has to be written before StartLudoMatch receives this set-up: two seats
    // give 2, three or four give 4.
    APIInGameData& setUp = SetUp();
    // Three seats play on the board of four.
    setUp.numberOfUsers = GamePlayPrefs::GetTableInit().GetTotalPlayers() == 2 ? 2 : 4;
    const GameTypeOMP type = setUp.gameTypeOMP;
    const int lobby = setUp.selectedLobbyIndex;
    StartLudoMatch(setUp);
    gameIsStarted = false;
    // The event says "4P" for this room even when two seats play: CLASSIC in lobby 2 gives
    // "OMP-Classic-4P-R2".
    Root().analyticsManager->LogEvent(
        "mode_count", "All_Modes",
        fmt::format("OMP-{}-4P-R{}", type == GameTypeOMP::CLASSIC ? "Classic" : "Popular", lobby));
}

}  // namespace Tarvelo
