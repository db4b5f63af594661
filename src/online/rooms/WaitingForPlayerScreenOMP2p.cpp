/*
 * Runs the two-seat room for both games: it shows the one opponent once a second seat is taken,
 * then starts the match of the game that the table names. Each step reads the table record from
 * GamePlayPrefs anew instead of keeping a copy. StartGame is a routine spread over frames, so the
 * record may change while it waits.
 */
#include "online/rooms/WaitingForPlayerScreenOMP2p.h"

#include "data/local/MatchRecords.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/widgets/ScrollHandlers.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(WaitingForPlayerScreenOMP2p);

namespace {

// In seconds of summed frame time: the match starts after about this long even if the record never
// reports a new turn.
constexpr float kLongestWait = 3;

}  // namespace

WaitingForPlayerScreenOMP2p::WaitingForPlayerScreenOMP2p()
    : PublicRoom({.myName = "PlayerInfo/Player1/NameHolder/PlayerName",
                  .myPicture = "PlayerInfo/Player1/Bg/ImgPic",
                  .timerId = "Waiting2P",
                  .hasHighlights = true}) {}

// The opponent's widgets are found before the base's own OnCreate, so that an override called from
// there finds them set.
void WaitingForPlayerScreenOMP2p::OnCreate() {
    slideShow = &Find<SlideShow>("PlayerInfo/ScrollView");
    txtOtherName = &Find<Text>("PlayerInfo/ScrollView/NameHolder/TxtOtherName");
    imgOtherProfilePic = &Find<Image>("PlayerInfo/ScrollView/ImgPic");
    opponentPictures = {imgOtherProfilePic};
    PublicRoom::OnCreate();
}

void WaitingForPlayerScreenOMP2p::ResetOpponents() {
    imgOtherProfilePic->GetNode().SetActive(false);
    txtOtherName->SetText("?????");
    slideShow->objViewPort().SetActive(true);
}

void WaitingForPlayerScreenOMP2p::OnWaiting(const TableInit& table) {
    // A single seat is the player's own, so the search goes on until there are two.
    if (table.GetTotalPlayers() == 2) ShowOpponentData(2);
}

void WaitingForPlayerScreenOMP2p::ShowOpponentData(int playerJoinedCount) {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const TableInitPlayerData* own = table.GetUser();
    for (int i = 0; i < playerJoinedCount && i < table.GetTotalPlayers(); ++i) {
        const TableInitPlayerData& seat = table.aPlayers[i];
        // With the player at seat 0, the loop skips it and shows seat 1.
        if (own && seat._userId == own->_userId) continue;
        StopSearchSound();
        Sounds().PlaySFX(Sound::USER_JOIN);
        slideShow->objViewPort().SetActive(false);
        imgOtherProfilePic->GetNode().SetActive(true);
        SetPlainText(txtOtherName->GetNode(), PlayerDataHandler::SplitString(seat.sName));
        ProfilePicHandler::GetProfilePic(seat.sImage, *imgOtherProfilePic, FBImageSize::SMALL);
    }
}

Routine WaitingForPlayerScreenOMP2p::StartGame() {
    gameIsStarted = true;
    float elapsed = 0;
    FlyStakesToPot(2);
    // The table record is read afresh each frame: records keep arriving.
    while (!GamePlayPrefs::GetTableInit().bNewTurnStart && elapsed < kLongestWait) {
        elapsed += DeltaTime();
        co_await NextFrame();
    }

    // Taken again after the wait, as the record may have been replaced over those frames.
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const bool isLudo = table.eGameType == "LUDO";
    APIInGameData& setUp = SetUp();
    // Type and lobby are copied before the match starts, so that the event at the end reports the
    // choice as it stood here.
    const GameTypeOMP type = setUp.gameTypeOMP;
    const int lobby = isLudo ? setUp.selectedLobbyIndex : SNL::SNLConstants::Run().selectedLobbyIndex;
    if (isLudo) {
        StartLudoMatch(setUp);
    } else {
        // Mode, player count and seats are all in place before the in-game screen is told to
        // start.
        SNL::SNLConstants::Run().currentGameMode = GameMode::publicMP;
        SNL::SNLConstants::Run().CurrentPlayerCount = GamePlayerCount::P2;
        SeatSnlUsers(table);
        GameControllerSNL::GetInstance()->inGameUi().StartGame();
    }
    gameIsStarted = false;
    // Lobby 3 gives "OMP-Classic-2P-R3" or "SL-OMP-R3"; a type other than CLASSIC counts as
    // "Popular".
    Root().analyticsManager->LogEvent(
        "mode_count", "All_Modes",
        isLudo ? fmt::format("OMP-{}-2P-R{}", type == GameTypeOMP::CLASSIC ? "Classic" : "Popular", lobby)
               : fmt::format("SL-OMP-R{}", lobby));
}

}  // namespace Tarvelo
