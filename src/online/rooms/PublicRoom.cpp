/*
 * Takes a public room from its first frame to a match, a popup or the way back. Showing it starts
 * the countdown and the search, and hands the back button a delegate; once that is called, the
 * request goes out and the listeners are added. The answer names a table, and that table's records
 * then drive the room by their status. The members isAsked, askedTable and gameIsStarted carry the
 * progress of one visit and tell the countdown whether there is a seat to give up. The table
 * record and the running table's id are kept in GamePlayPrefs, outside the room, so they outlive a
 * visit.
 */
#include "online/rooms/PublicRoom.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/PlayerDisplayData.h"
#include "menus/main/MainMenuScreenHandler.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketHandler.h"
#include "offline/computer/CompColorSelection.h"
#include "online/rooms/BackButtonDeacivate.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"
#include "shell/time/TimeManagement.h"
#include "snl/SNLConstants.h"

namespace Tarvelo {

namespace {

// Read afresh at each call, since the same room class serves both games.
bool IsSnl() { return Root().currGameType == Games::SNL; }

}  // namespace

// Works on the set-up it is given and drops every seat after the first, so a caller that still
// needs the full list must pass a copy, as StartLudoMatch does.
void PublicRoom::LoadPendingTokenColor(APIInGameData& argData) {
    // The player's own entry alone, whatever an earlier match left behind.
    argData.listOfUserData.resize(1);
    CompColorSelection::LoadPendingTokenColor(argData);
}

// Hands out the shared set-up itself, not a copy: what a caller writes stays for later visits. An
// empty list first gets a default entry, so the reference is valid.
APIInGameData& PublicRoom::SetUp() const {
    auto& list = Root().prefabsDataManager->staticsOfPublicMPMode.classicData;
    if (list.empty()) list.emplace_back();
    return list.front();
}

// Being static, it cannot use SetUp() and makes sure of the first entry itself.
RoomRequest PublicRoom::BuildRoomRequest(bool isChipsAlways) {
    const bool isSnl = IsSnl();
    auto& list = Root().prefabsDataManager->staticsOfPublicMPMode.classicData;
    if (list.empty()) list.emplace_back();
    const APIInGameData& setUp = list.front();
    const SNL::SNLConstants::RunValues& snl = SNL::SNLConstants::Run();
    const std::uint64_t stake = isSnl ? snl.selectedLobbyEntryAmount : setUp.selectedLobbyValue;

    // Prepare comes before the amounts are added, because it decides whether an exchange already
    // carries the pending coins and gems. If one does, AddGems writes "0" and AddChips writes "0"
    // or nothing, so that no amount is sent twice.
    RoomRequest request = RoomRequest::Prepare(isSnl ? "SNL_public_room" : "LUDO_public_room", stake);
    request.AddChips(isChipsAlways);
    request.AddGems();
    request.payload["iMaxPlayer"] = isSnl ? SNL::SNLConstants::GetPlayerCount() : setUp.numberOfUsers;
    // The two games number their lobbies differently: the Ludo index counts from 0 and is sent two
    // higher, so index 0 goes out as 2 and index 3 as 5, while the other index goes out unchanged.
    request.payload["iLobbyId"] = isSnl ? snl.selectedLobbyIndex : setUp.selectedLobbyIndex + 2;
    request.payload["iLobbyChips"] = stake;
    // The key is left out, not sent as 0, for every other game type.
    if (!isSnl && setUp.gameTypeOMP == GameTypeOMP::POPULAR) request.payload["bUndo"] = 1;
    request.AddCountry();
    return request;
}

// The references are loaded first: the button pointers are null until then, and the lines after it
// use them.
void PublicRoom::OnCreate() {
    LoadReferences();
    AddButtonListeners();
    btnDeactive->Init(*switches.musicOn, *switches.musicOff);
    // Also once the room has closed: what it grants then is left.
    Bus().onGetRoom.Add(this, &LeaveARoomLeftUnanswered);
}

void PublicRoom::LoadReferences() {
    txtGameMode = &Find<Text>("TxtGamemode");
    timerText = &Find<Text>("Timer/Text");
    imgTimmer = &Find<Image>("Timer/ImgClock/ImgTimmer");
    txtPlayerCount = &Find<Text>("TxtPlayerCount");
    imgMyProfilePic = &Find<Image>(paths.myPicture);
    transformCoinBox = &Find("ImgBox");
    Timmer = &Get<DeviceTimer>();
    btnBack = &Find<Button>("Back/BtnBackLock");
    btnDeactive = &Find<BackButtonDeacivate>("Back/BtnBackLock");
    switches.Load(GetNode());
}

void PublicRoom::AddButtonListeners() {
    btnBack->onClick.Add(this, &PublicRoom::OnClickBack);
    switches.musicOn->onClick.Add(this, [this] { OnClickMusic(true); });
    switches.musicOff->onClick.Add(this, [this] { OnClickMusic(false); });
    switches.soundOn->onClick.Add(this, [this] { OnClickSound(true); });
    switches.soundOff->onClick.Add(this, [this] { OnClickSound(false); });
}

// Brings everything back to the start of a visit, since the same room object is shown again and
// again.
void PublicRoom::OnEnable() {
    btnBack->Select();
    BackKey().AddEscClickDelegate(this, &PublicRoom::OnClickBack);
    btnDeactive->ResetAll();
    DesiplayGameData();
    RestartRoutine(ringRoutine, BackTimmer());
    SetPlainText(Find(paths.myName), Profile().sName);
    ProfilePicHandler::ShowOwnPicture(*imgMyProfilePic);
    ResetOpponents();
    transformCoinBox->SetActive(false);
    // Cleared for each visit, or the countdown could leave a table that belonged to an earlier
    // one.
    isAsked = false;
    askedTable.reset();
    StartTimer();
    RestartRoutine(countRoutine, SetPlayerCount());
    gameIsStarted = false;
    // The id is kept because the sound can only be stopped by it, in OnDisable or StopSearchSound.
    spinSFXid = Sounds().PlaySFX(Sound::SPIN, true);
    // No request goes out from OnEnable itself; it waits until the back button's component calls
    // this delegate.
    btnDeactive->AddTableInitDelegate({this, &PublicRoom::TableInitEventCall});
    switches.Reset();
    // Its values are texts of terms too.
    LocalizationManager::onLanguageChange.Add(this, &PublicRoom::DesiplayGameData);
}

// Undoes what OnEnable registered, so that a hidden room reacts neither to the back key nor to its
// countdown. The listener that OnCreate added for unanswered rooms stays.
void PublicRoom::OnDisable() {
    LocalizationManager::onLanguageChange.Remove(this, &PublicRoom::DesiplayGameData);
    BackKey().RemoveEscClickDelegate(this, &PublicRoom::OnClickBack);
    if (Timmer->GetIsTimerRunning()) Timmer->UnRegisterCallBacks();
    RemoveExternalListenrs();
    gameIsStarted = false;
    Sounds().StopSFX(spinSFXid);
}

// Runs on each showing and again on a language change, because the amount and the mode are put
// into the text as values.
void PublicRoom::DesiplayGameData() {
    if (IsSnl()) {
        SetTerm(txtGameMode->GetNode(), Locale::Entry_Amount_d1,
                {FormatAmount(static_cast<std::int64_t>(SNL::SNLConstants::Run().selectedLobbyEntryAmount))});
        return;
    }
    // Any type other than POPULAR is shown as Classic.
    ShowTextOnUi(SetUp().gameTypeOMP == GameTypeOMP::POPULAR ? Locale::Popular : Locale::Classic);
}

void PublicRoom::ShowTextOnUi(int dynamicKey) {
    SetTerm(txtGameMode->GetNode(), Locale::_d1_d2_d33,
            {Term(dynamicKey), Term(Locale::Entry_Amount_),
             FormatAmount(static_cast<std::int64_t>(SetUp().selectedLobbyValue))});
}

// The focus goes to the button that the flip returns. Only rooms whose paths say so have a
// "Highlight" node, so it is not looked up in the others.
void PublicRoom::OnClickMusic(bool isOn) {
    Button& now = switches.FlipMusic(isOn);
    if (paths.hasHighlights) now.Find("Highlight").SetActive(true);
    now.Select();
}

void PublicRoom::OnClickSound(bool isOn) {
    Button& now = switches.FlipSound(isOn);
    if (paths.hasHighlights) now.Find("Highlight").SetActive(true);
    now.Select();
}

// The timer must run before the text routine starts, as that routine ends as soon as it finds the
// timer stopped.
void PublicRoom::StartTimer() {
    Timmer->StartTimer(targettime, {this, &PublicRoom::OnTimerFinished}, paths.timerId);
    RestartRoutine(textRoutine, UpdateTimerText());
}

void PublicRoom::OnTimerFinished() {
    // The table runs, and the start routine opens its match within seconds.
    if (gameIsStarted) return;
    // The seat goes before the derived room reacts, while this visit's request state is still
    // untouched.
    GiveUpTheSeat();
    OnCountdownOver();
}

// Tells three cases apart. Nothing sent: nothing to do. Sent but not answered: the next room
// answer is marked, and its table is left when it comes. Answered: a named table is left now, and
// the kept request is settled either way, so that a later run does not ask for it again.
void PublicRoom::GiveUpTheSeat() {
    if (!isAsked) return;
    if (!askedTable) {
        GiveUpTheAnsweredRoom();
    } else {
        if (!askedTable->empty()) {
            Log::Info("The room's countdown is over, and its table {} is left", *askedTable);
            Root().socketHandler->CallEmit("leave", Json{{"_tableId", *askedTable}});
        }
        SettleTheRoomRequest();
    }
}

void PublicRoom::TableInitEventCall() { AddExternalListenrs(); }

void PublicRoom::AddExternalListenrs() {
    // A request may be held until a user-data exchange is over, so isAsked is set by the callback,
    // once it has really gone out, and not here.
    BuildRoomRequest(IsChipsAlways()).SendOrHold(*this, {this, [this] { isAsked = true; }});
    // A second call sends another request but adds no listener twice.
    if (isListening) return;
    isListening = true;
    Bus().onGetRoom.Add(this, &PublicRoom::OnGetRoom);
    Bus().onTableInit.Add(this, &PublicRoom::OnTableInit);
    SocketEventReceiver::onSocketConnected.Add(this, &PublicRoom::OnSocketConnected);
    SocketEventReceiver::onUserData.Add(this, &PublicRoom::OnUserData);
    SocketEventReceiver::onSocketDisconnected.Add(this, &PublicRoom::OnSocketDisconnected);
}

// OnDisable calls this on every hiding, also when the player went back before any request; the
// flag then makes it do nothing.
void PublicRoom::RemoveExternalListenrs() {
    if (!std::exchange(isListening, false)) return;
    Bus().onGetRoom.Remove(this, &PublicRoom::OnGetRoom);
    Bus().onTableInit.Remove(this, &PublicRoom::OnTableInit);
    SocketEventReceiver::onSocketConnected.Remove(this, &PublicRoom::OnSocketConnected);
    SocketEventReceiver::onUserData.Remove(this, &PublicRoom::OnUserData);
    SocketEventReceiver::onSocketDisconnected.Remove(this, &PublicRoom::OnSocketDisconnected);
}

void PublicRoom::OnClickBack() {
    // No screen changes meanwhile, and the window that it would stop is the room's search.
    if (Screens().isInTransition) return;
    // The back key gets here even while the button is locked, so the lock is checked again and the
    // player is told why nothing happens.
    if (!btnBack->IsInteractable()) {
        Screens().ShowToast("", Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_, 3);
        return;
    }
    // Stopped before the transition, so that the waiting delegate does not send a request for a
    // room that the player is leaving.
    btnDeactive->StopAll();
    GamePlayPrefs::RunningGameTableId.Set("");
    Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                ScreenAnimType::ForwardScaleTransition, true,
                                LoadUnloadPanel::screenTransitionTime);
}

// Each game has its own state for this popup, and the current game picks one.
void PublicRoom::OpenNoTableFound() {
    Screens().TransitionToState(
        StateOfCurrentGame(UiScreenState::NoTableFoundPopUp, UIState::NoTableFoundPopUp), false, false, true,
        ScreenAnimType::ForwardScaleTransition, true, LoadUnloadPanel::screenTransitionTime);
}

void PublicRoom::StopSearchSound() { Sounds().StopSFX(spinSFXid); }

// The old sound is stopped before its id is overwritten; afterwards nothing could stop it.
void PublicRoom::RestartSearchSound() {
    StopSearchSound();
    spinSFXid = Sounds().PlaySFX(Sound::SPIN, true);
}

// Matches by position. A free place takes the record's player and a place with the same id is
// refreshed, but one held by another id is kept: with places "" and "B", a record of "A" and "C"
// seats A first and leaves B second.
void PublicRoom::SeatSnlUsers(const TableInit& table) {
    auto& users = SNL::SNLConstants::Run().users;
    for (std::size_t i = 0; i < table.aPlayers.size() && i < users.size(); ++i) {
        const std::string& id = users[i].playerData._userId;
        if (id.empty() || id == table.aPlayers[i]._userId) users[i].playerData = table.aPlayers[i];
    }
}

// An answer that cannot be read leaves askedTable unset, so the room still counts as unanswered
// when the countdown ends.
void PublicRoom::OnGetRoom(const std::string& response) {
    const auto room = FromJson<GetRoom>(response);
    if (!room) return;
    GamePlayPrefs::SetConnectedRoomData(*room);
    // An empty id is an answer too, one that grants no table; only an unset askedTable means that
    // none has come.
    askedTable = room->_tableId;
    if (askedTable->empty()) SettleTheRoomRequest();
}

void PublicRoom::OnTableInit(const std::string& response) {
    // A table of another kind that the player is still leaving.
    const std::optional<TableInit> received = FromJson<TableInit>(response);
    if (!received || received->IsPrivateRoom() || received->eGameType != (IsSnl() ? "SNL" : "LUDO")) return;
    TableInit& table = GamePlayPrefs::GetTableInit();
    // The filter above runs first, so that a record of another game or of a private room never
    // overwrites the stored one.
    OverwriteFromJson(response, table);
    const std::optional<TableInit::EStatusCode> status = table.GetCurrStatus();
    // Both ids are set before the status is looked at: EmitTableInit asks by the first, and the
    // countdown leaves the table named by the second.
    GamePlayPrefs::RunningGameTableId.Set(table._id);
    askedTable = table._id;
    if (table.TS > 0) TimeManagement::Instance().SyncLocalTime(static_cast<double>(table.TS));

    using enum TableInit::EStatusCode;
    if (status == Waiting) {
        OnWaiting(table);
    } else if (status == Destroyed) {
        // The table is gone, so its id is cleared and the request settled before the popup opens.
        GamePlayPrefs::RunningGameTableId.Set("");
        SettleTheRoomRequest();
        OpenNoTableFound();
    } else if (status == Running) {
        // Looks at the players of this message alone, not at the stored record. Without a first
        // player the match cannot be set up, so the record is asked for again, and gameIsStarted
        // stays false to let the next one start it.
        if (received->aPlayers.empty() || received->aPlayers.front()._userId.empty()) {
            EmitTableInit();
            Log::Warning("Incorrect Table Init Saved");
            return;
        }
        if (gameIsStarted) return;
        // Marked at once, so that a record that follows takes the stake no second time.
        gameIsStarted = true;
        // Also settles the room request, as the seat has now been used.
        TakeTheStake(table);
        RestartRoutine(startRoutine, StartGame());
    }
}

void PublicRoom::EmitTableInit() {
    Root().socketHandler->CallEmit("tableInit", Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
}

// Keeps the last profile that could be read, for OnSocketConnected to compare; an unreadable one
// changes nothing.
void PublicRoom::OnUserData(const std::string& res) {
    if (auto parsed = FromJson<PlayerData>(res))
        playerData = std::make_unique<PlayerData>(std::move(*parsed));
}

// Decides after a reconnect whether the table is still on. With "T7" running and "T6" as the last
// game in the received profile, the socket is assigned to the stored table and its record asked
// for. If no profile was received, or it names "T7" too, the table is not rejoined; should the
// player's own profile also name "T7", the id is cleared, and Ludo shows a notice of the previous
// game.
void PublicRoom::OnSocketConnected() {
    const std::string running = GamePlayPrefs::RunningGameTableId.Get();
    if (playerData && playerData->lastGameData()._tableId != running) {
        const TableInit& table = GamePlayPrefs::GetTableInit();
        if (table.aPlayers.empty()) return;
        Log::Info("Game is trying to reconnect");
        Root().socketHandler->CallEmit("assignSocket", Json{{"_tableId", table._id}});
        RestartRoutine(emitTableInitRoutine, EmitTableInitReconnect());
        return;
    }
    Log::Warning("Game is finished already, please show the result");
    if (!running.empty() && running == Profile().lastGameData()._tableId) {
        if (!IsSnl()) {
            if (auto* ludo = BV::GameController::GetInstance())
                ludo->Screen<MainMenuScreenHandler>("MainMenu").ShowPreviousGameNotice();
        }
        GamePlayPrefs::RunningGameTableId.Set("");
    }
}

// The player's own picture comes first, then at most seats - 1 opponents: 4 seats give up to
// three, 2 seats one. The second bound keeps a room with fewer pictures from reading past its
// list.
void PublicRoom::FlyStakesToPot(int seats) {
    std::vector<Node*> starts{&imgMyProfilePic->GetNode()};
    for (int k = 0; k + 1 < seats && k < std::ssize(opponentPictures); ++k)
        starts.push_back(&opponentPictures[k]->GetNode());
    const Vec2 pot = transformCoinBox->WorldPosition();
    if (auto* flights = Root().currentGameController->uiManager().TryGet<CurrencyAnimation>())
        flights->PlayToPot(starts, *transformCoinBox, pot + Vec2{800, 0});
    transformCoinBox->SetActive(true);
}

void PublicRoom::StartLudoMatch(APIInGameData& setUp) {
    setUp.gameMode = GameMode::publicMP;
    // Copied by way of JSON, because the next step cuts the list of users to one and the shared
    // set-up must keep its own.
    APIInGameData copy = FromJson<APIInGameData>(ToJson(setUp)).value();
    LoadPendingTokenColor(copy);
    const ModeDataArray seats = PlayerDisplayData::Load().For(copy.numberOfUsers, GameMode::publicMP);
    BackKey().OnClickPlay(copy, seats, false);
}

// Only draws the ring and ends nothing: it adds up frame times on its own, apart from the timer.
// After 10 of the 40 seconds the ring is 0.75 full; at the end it is filled again.
Routine PublicRoom::BackTimmer() {
    float elapsed = 0;
    imgTimmer->SetFillAmount(1);
    while (elapsed < targettime) {
        imgTimmer->SetFillAmount(1 - elapsed / targettime);
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    imgTimmer->SetFillAmount(1);
}

Routine PublicRoom::UpdateTimerText() {
    while (Timmer->GetIsTimerRunning()) {
        timerText->SetText(TimeFormator::FormatedTime(Timmer->GetRemainingTime()));
        co_await Seconds(1);
    }
}

// Nothing starts it: the countdown starts afresh with each visit.
Routine PublicRoom::InitTimers() {
    if (Timmer->ResumeTimer(paths.timerId, {this, &PublicRoom::OnTimerFinished}))
        RestartRoutine(textRoutine, UpdateTimerText());
    co_return;
}

// Leaves the text as it was when there are no counts yet or the lobby has none.
Routine PublicRoom::SetPlayerCount() {
    co_await Until([this] { return txtPlayerCount != nullptr; });
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    if (!counts) co_return;
    int count = 0;
    if (IsSnl()) {
        // Lobbies are numbered from 1, their counts from 0.
        const int entry = SNL::SNLConstants::Run().selectedLobbyIndex - 1;
        // Lobby 1 reads entry 0; an index of 0 would give -1 and is turned away here.
        if (entry < 0 || entry >= std::ssize(counts->gs.SnLOMPPlayerCount)) co_return;
        count = counts->gs.SnLOMPPlayerCount[entry];
    } else {
        const APIInGameData& setUp = SetUp();
        // One branch is a temporary, so the whole expression yields a copy, which the reference
        // keeps alive. Its zeros are never shown: the type check below ends the routine first.
        const auto& byLobby = setUp.gameTypeOMP == GameTypeOMP::CLASSIC   ? counts->gs.BVOMPClassicPlayerCount
                              : setUp.gameTypeOMP == GameTypeOMP::POPULAR ? counts->gs.BVOMPPopularPlayerCount
                                                                          : std::array<int, 14>{};
        const bool isKnownType =
            setUp.gameTypeOMP == GameTypeOMP::CLASSIC || setUp.gameTypeOMP == GameTypeOMP::POPULAR;
        if (!isKnownType || setUp.selectedLobbyIndex < 0 || setUp.selectedLobbyIndex >= std::ssize(byLobby))
            co_return;
        count = byLobby[setUp.selectedLobbyIndex];
    }
    SetTerm(txtPlayerCount->GetNode(), Locale::Players_d1, {FormatAmount(count)});
}

// The first record is asked for 15 seconds after the socket was assigned, then one every 15
// seconds. Another reconnect restarts the routine, and with it the wait.
Routine PublicRoom::EmitTableInitReconnect() {
    isGameReconnected = true;
    co_await Seconds(15);
    while (isGameReconnected) {
        EmitTableInit();
        co_await Seconds(15);
    }
}

}  // namespace Tarvelo
