/*
 * Requests the current record of the stored running table and restarts the match from it while a
 * countdown runs. Two things work side by side: OnTableInit takes in the server's answers and sets
 * tableInitReceived, and UpdateTimerText checks that flag once a second and calls PlayResumeGame.
 * The Ludo and Snakes-and-Ladders classes supply that last step from the shared table record. If
 * no Running record comes in time, the timer's end goes back instead.
 */
#include "online/results/ResumingPopup.h"

#include "ads/AdController.h"
#include "data/JsonHandler.h"
#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/PlayerDisplayData.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/PublicRoom.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(BV::ResumingPopup);
REGISTER_COMPONENT(SNL::ResumeScreenSNL);

namespace {

using Status = TableInit::EStatusCode;
// The display data of public online play.
constexpr std::size_t kOnlineDisplay = 2;

constexpr float kFinishedToastSeconds = 3;

}  // namespace

// The flag is cleared before the countdown starts, so a record from an earlier showing cannot
// start the match. The listener is added before the request goes out, so that the answer finds it.
void ResumingPopupBase::OnEnable() {
    tableInitReceived = false;
    InitTimer();
    Bus().onTableInit.Add(this, &ResumingPopupBase::OnTableInit);
    EmitTableInit();
}

void ResumingPopupBase::OnDisable() {
    Bus().onTableInit.Remove(this, &ResumingPopupBase::OnTableInit);
    if (waitTimer) waitTimer->DeleteTimer();
}

// The timer must exist before UpdateTimerText starts, which reads it at once. Stopping the old
// routines first leaves a single countdown text running.
void ResumingPopupBase::InitTimer() {
    Root().adController->HideBanner(AdType::BANNER);
    waitTimer = &GetNode().GetOrAdd<DeviceTimer>();
    waitTimer->StartTimer(fakeTimerAmount, {this, [this] { OnWaitTimerEnd(); }}, waitTimerId);
    StopAllRoutines();
    StartRoutine(UpdateTimerText());
}

void ResumingPopupBase::EmitTableInit() {
    Root().socketHandler->CallEmit(NetworkConstant::TABLE_INIT,
                                   {{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
}

// An empty response leaves the stored record as it was, and that record's status is judged
// instead. A Finished record does nothing in Ludo, where OnFinishedTable is the empty base
// version, so the countdown goes on.
void ResumingPopupBase::OnTableInit(const std::string& response) {
    TableInit& table = GamePlayPrefs::GetTableInit();
    if (!response.empty()) {
        // Not the record itself: a private table's holds its code.
        JsonHandler::GetDataFromJson(response, table);
        Log::Debug("The resuming popup has the record of table {}", table._id);
    }
    const std::optional<Status> status = table.GetCurrStatus();
    if (status == Status::Running) tableInitReceived = true;
    if (status == Status::Finished) OnFinishedTable();
}

Routine ResumingPopupBase::UpdateTimerText() {
    Node& text = Find("ImgBg/Timer/Text");
    while (waitTimer->GetIsTimerRunning()) {
        const TimeSpan left = waitTimer->GetRemainingTime();
        SetPlainText(text, TimeFormator::FormatedTime(left));
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count() % 60;
        // At 27 seconds left the match still waits; at 26 it starts if the record is in. A record
        // that comes at 20 is noticed at the next check, up to a second later.
        if (seconds < timeLimit && tableInitReceived) {
            PlayResumeGame();
            co_return;
        }
        co_await RealSeconds(1);
    }
}

void ResumingPopupBase::OnWaitTimerEnd() { GoBack(); }

// The preset is shared, and the colour, player count and mode written here stay in it. The trip
// through JSON gives the match a copy of its own, so the pending token colours do not reach the
// preset.
APIInGameData ResumedLudoMatch(const TableInit& table) {
    APIInGameData& preset = Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0);
    preset.listOfUserData.at(0).tokenColor = TokenColor::Blue;
    // Any count other than two, three included, is laid out as a table of four.
    preset.numberOfUsers = table.GetTotalPlayers() == 2 ? 2 : 4;
    preset.gameMode = table.vPrivateCode.empty() ? GameMode::publicMP : GameMode::privateMP;

    APIInGameData match = FromJson<APIInGameData>(ToJson(preset)).value();
    PublicRoom::LoadPendingTokenColor(match);
    return match;
}

void BV::ResumingPopup::PlayResumeGame() {
    tableInitReceived = false;
    TableInit& table = GamePlayPrefs::GetTableInit();
    table.bNewTurnStart = true;
    table.isResumed = true;
    const APIInGameData match = ResumedLudoMatch(table);
    PlayerDisplayData display = PlayerDisplayData::Load();
    // The display data is indexed by players minus two: 0 for two players, 2 for four. `seats`
    // refers into `display`, which must therefore live until OnClickPlay returns.
    const ModeDataArray& seats =
        display.defaultPlayerData.at(match.numberOfUsers - 2).playerModeData.at(kOnlineDisplay);
    Root().buttonHandler->OnClickPlay(match, seats, false);
}

void SNL::ResumeScreenSNL::PlayResumeGame() {
    tableInitReceived = false;
    const TableInit& table = GamePlayPrefs::GetTableInit();
    std::array<UserSNL, SNLConstants::MaxPlayerCount>& users = SNLConstants::Run().users;
    for (std::size_t seat = 0; seat < table.aPlayers.size() && seat < users.size(); ++seat) {
        TableInitPlayerData& own = users[seat].playerData;
        // A seat is refreshed when it is empty or already belongs to the same user. One held by a
        // different user keeps its data.
        if (own._userId.empty() || own._userId == table.aPlayers[seat]._userId) own = table.aPlayers[seat];
    }
    GameControllerSNL::GetInstance()->inGameUi().StartGame();
}

void SNL::ResumeScreenSNL::OnFinishedTable() {
    // Stops the countdown routine first: an earlier Running record may have set the flag, and the
    // routine would then start a match on the ended table.
    StopAllRoutines();
    Screens().TransitionToState(UIState::MainMenu, true, false, false, ScreenAnimType::ForwardScaleTransition,
                                true, LoadUnloadPanel::screenTransitionTime);
    Screens().ShowJoinedToast({Locale::Opponent_left_the_game_, Locale::If_you_have_won_coins_will_be_},
                              kFinishedToastSeconds);
}

}  // namespace Tarvelo
