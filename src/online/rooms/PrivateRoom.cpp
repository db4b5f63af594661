/*
 * Runs the private waiting room of an online match for both games, with isBV telling the Ludo room
 * from the SNL one. Server records arrive through OnAnyTableInit, which filters them and either
 * shows them through OnTableInit or stores them for when the room returns. The stored TableInit
 * and RunningGameTableId are the state that the steps work from, so OnTableInit writes both before
 * it draws seats or starts a match. A waiting table redraws the room, a running one starts the
 * coin flight and then the match, and an ended one leads to the main menu. After a reconnect the
 * room asks for its record again.
 */
#include "online/rooms/PrivateRoom.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "ludo/match/PlayerDisplayData.h"
#include "menus/main/MainMenuScreen.h"
#include "menus/main/MainMenuScreenHandler.h"
#include "menus/profile/ProfilePicHandler.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/SocketHandler.h"
#include "online/prizes/PanelInfoPwf.h"
#include "online/rooms/PublicRoom.h"
#include "online/table/MatchMessages.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/ShareGameManager.h"
#include "shell/time/TimeManagement.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(WaitingForPlayerScreen);
REGISTER_COMPONENT(SNL::WaitingForPlayerScreenSNL);

namespace {

// Seconds. The Ludo start may end this wait early, once the first turn has begun; the SNL start
// sits it out.
constexpr float kLongestWait = 3;
constexpr double kPollSeconds = 15;

bool Emit(std::string_view name, const std::string& tableId) {
    return Root().socketHandler->CallEmit(name, Json{{"_tableId", tableId}});
}

}  // namespace

// Looks up the controls and wires them once. What must follow the room's visibility is added in
// OnEnable and removed in OnDisable instead.
void PrivateRoom::OnCreate() {
    btnBack = &Find<Button>("Back/BtnBackLock");
    btnShare = &Find<Button>("RoomCodeParent/BtnShare/Share");
    btnInfo = &Find<Button>("BtnInfo");
    panelInfo = &Find("PanelInfoPwf");
    switches.Load(GetNode());
    txtRoomCode = &Find<Text>("RoomCodeParent/ImgBgRoomCode/TxtRoomCodeValues");
    txtGameOrEntry = &Find<Text>(isBV ? "TxtGamemode" : "TxtEntryAmount");
    txtPlayerCount = &Find<Text>("TxtPlayerCount");
    imgUserProfilePic = &Find<Image>("P1/ImgPlayer");
    txtStartGame = &Find("TxtStartGame");
    transformCoinBox = &Find("ImgBox");
    // The SNL room has no play button, so btnPlay stays null there and each use of it is guarded.
    if (isBV) btnPlay = &Find<Button>("BtnPlay");
    for (int k = 0; k < totalOpponents; ++k) {
        // P1 is the player's own place, so opponents begin at P2: k = 0 gives P2 and k = 2 gives
        // P4.
        const std::string slot = "P" + std::to_string(k + 2);
        slots.push_back({&Find<Image>(slot + "/ImgPlayer"), &Find<Button>(slot + "/BtnAddPlayer"),
                         &Find<Text>(slot + "/NameHolder/PlayerName"), &Find(slot + "/NameHolder")});
        slots.back().addPlayer->onClick.Add(this, &PrivateRoom::OnClickAddPlayer);
    }

    btnBack->onClick.Add(this, &PrivateRoom::OnClickBack);
    btnShare->onClick.Add(this, &PrivateRoom::OnClickShare);
    btnInfo->onClick.Add(this, &PrivateRoom::OnClickBtnInfo);
    panelInfo->Get<PanelInfoPwf>().onClosed.Add(this, &PrivateRoom::SelectInfoBtn);
    if (btnPlay) btnPlay->onClick.Add(this, &PrivateRoom::OnClickPlay);
    switches.musicOn->onClick.Add(this, [this] { OnClickMusic(true); });
    switches.musicOff->onClick.Add(this, [this] { OnClickMusic(false); });
    switches.soundOn->onClick.Add(this, [this] { OnClickSound(true); });
    switches.soundOff->onClick.Add(this, [this] { OnClickSound(false); });
    // Before the quit popup's own handler, which reads the record after this one.
    Bus().onTableInit.Add(this, &PrivateRoom::OnAnyTableInit);
    // The search hint belongs to a Ludo room that the player opened or joined by other ways than a
    // challenge.
    if (isBV && GameConstants::Run().IsJoiningRoomViaChallenge == 0)
        Root().currentGameController->uiManager().Get<UiManager>().ShowTutorial(
            TUT_MAINMENU_SCREENS::PlayerSearch);
}

// Brings the room back to its empty look first and only then draws a stored record over it. The
// resets must stay ahead of that OnTableInit call, or they would wipe the seats and stop the start
// that it has just begun.
void PrivateRoom::OnEnable() {
    SocketEventReceiver::onSocketConnected.Add(this, &PrivateRoom::OnSocketConnected);
    SocketEventReceiver::onSocketDisconnected.Add(this, &PrivateRoom::OnSocketDisconnected);
    SocketEventReceiver::onUserData.Add(this, &PrivateRoom::OnUserData);

    SetPlainText(Find("P1/NameHolder/PlayerName"), Profile().sName);
    ProfilePicHandler::ShowOwnPicture(*imgUserProfilePic);
    // An empty owner hides the play button until a record names the real one.
    ControllPlayButton("", 0);
    gameIsStarted = false;
    txtStartGame->SetActive(false);
    transformCoinBox->SetActive(false);
    OpentdataReset();
    for (const Slot& slot : slots) slot.addPlayer->SetEnabled(true);
    btnBack->GetNode().SetActive(true);
    QuitPopup().SetActive(false);
    btnBack->Select();
    BackKey().AddEscClickDelegate(this, &PrivateRoom::OnClickBack);
    // A start that was cut off by the room being covered must not go on beside the one that a
    // stored running record begins below.
    startRoutine.Stop();
    RestartRoutine(countRoutine, SetPlayerCount());
    // The player alone. It has to be set before the stored record is shown, since ShowOppenentData
    // counts from it.
    playerJoined = 1;
    // What came while the room was covered, or before it opened.
    const TableInit& stored = GamePlayPrefs::GetTableInit();
    // Not a table of the other game, nor a public one that was left behind.
    if (!stored.aPlayers.empty() && stored.IsPrivateRoom() && stored.eGameType == (isBV ? "LUDO" : "SNL"))
        OnTableInit("");
    switches.Reset();
    // Its values are texts of terms too.
    LocalizationManager::onLanguageChange.Add(this, &PrivateRoom::OnLanguageChange);
}

// Redraws from the stored record, so no answer from the server is needed to change the language.
void PrivateRoom::OnLanguageChange() { DesiplayGameData(GamePlayPrefs::GetTableInit()); }

void PrivateRoom::OnDisable() {
    LocalizationManager::onLanguageChange.Remove(this, &PrivateRoom::OnLanguageChange);
    SocketEventReceiver::onSocketConnected.Remove(this, &PrivateRoom::OnSocketConnected);
    SocketEventReceiver::onSocketDisconnected.Remove(this, &PrivateRoom::OnSocketDisconnected);
    SocketEventReceiver::onUserData.Remove(this, &PrivateRoom::OnUserData);
    BackKey().RemoveEscClickDelegate(this, &PrivateRoom::OnClickBack);
    gameIsStarted = false;
    // The user data counts only for the time that the room is shown; OnSocketConnected skips its
    // table comparison until a new one arrives.
    playerData.reset();
    // However the room was left, its hint must not stay over the next screen.
    if (auto* ludo = isBV ? BV::GameController::GetInstance() : nullptr)
        ludo->uiManager().Get<UiManager>().DropTutorial();
}

// The Ludo popup hangs under the UI manager, outside the room's own node, while the SNL one is a
// child of the room.
Node& PrivateRoom::QuitPopup() const {
    return isBV ? Root().currentGameController->uiManager().Find("QuitRoomPopup") : Find("QuitRoomPopup");
}

void PrivateRoom::SwitchButtonsInteractable(bool value) {
    for (Button* button : {btnBack, btnInfo, btnPlay, switches.musicOn, switches.musicOff, switches.soundOn,
                           switches.soundOff}) {
        if (button) button->SetInteractable(value);
    }
    for (const Slot& slot : slots) slot.addPlayer->SetInteractable(value);
}

void PrivateRoom::SelectInfoBtn() { btnInfo->Select(); }

// FlipMusic hands back the switch that is to be seen now, and the focus moves to it because the
// pressed one gives way. In the Ludo room the highlight is turned on here at the first press only;
// the SNL room does it at each press and leaves the flag alone.
void PrivateRoom::OnClickMusic(bool isOn) {
    Button& now = switches.FlipMusic(isOn);
    if (!isBV && !isOn) PlayClick();
    if (!isBV || std::exchange(isFirstTimeMusic, false)) now.Find("Highlight").SetActive(true);
    now.Select();
    HideTutorial();
}

void PrivateRoom::OnClickSound(bool isOn) {
    Button& now = switches.FlipSound(isOn);
    if (!isBV && !isOn) PlayClick();
    if (!isBV || std::exchange(isFirstTimeSound, false)) now.Find("Highlight").SetActive(true);
    now.Select();
    HideTutorial();
}

void PrivateRoom::OnClickShare() {
    PlayClick();
    Root().shareGameManager->OnShareRoomCode();
}

void PrivateRoom::OnClickBack() {
    // The room stays in view while the screen that follows slides in, as when it has just been left.
    if (Screens().isInTransition) return;
    PlayClick();
    // An SNL table can be left only while it waits. A status that cannot be read compares unequal
    // to Waiting as well, so it also ends in the toast.
    if (!isBV && GamePlayPrefs::GetTableInit().GetCurrStatus() != TableInit::EStatusCode::Waiting) {
        Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_, 3);
        return;
    }
    HideTutorial();
    // Back closes one layer at a time: an open prize panel takes the press, and the quit popup
    // needs another.
    if (panelInfo->IsActive()) return ClosePrizePanel();
    if (!QuitPopup().IsActive()) QuitPopup().SetActive(true);
}

void PrivateRoom::OnClickBtnInfo() { panelInfo->SetActive(true); }

void PrivateRoom::ClosePrizePanel() {
    panelInfo->SetActive(false);
    btnInfo->Select();
}

void PrivateRoom::OnClickPlay() {
    PlayClick();
    Emit("startPvtTableGame", GamePlayPrefs::RunningGameTableId.Get());
}

void PrivateRoom::OnClickAddPlayer() {
    PlayClick();
    HideTutorial();
    // OnAnyTableInit recognises this picker by the same state and by the room being the state
    // before it, so a change of the target here must be made there too.
    Screens().TransitionToState(
        StateOfCurrentGame(UiScreenState::AddFriendAndBuddyScreen, UIState::AddFriendAndBuddyScreen), false,
        true, true, ScreenAnimType::ForwardScaleTransition, !isBV, LoadUnloadPanel::screenTransitionTime);
}

// Does nothing when no hint is showing, so handlers may call it freely. Whether the focus lies in
// the hint is found by climbing from the focused node to the root, and this has to happen before
// the hint is hidden.
void PrivateRoom::HideTutorial() {
    if (!isBV) return;
    Node& tutorial = Root().currentGameController->uiManager().Find("TutorialMainMenu");
    if (!tutorial.IsActive()) return;
    const Selectable* focus = Service<Selection>().Current();
    bool isFocusInHint = false;
    for (const Node* node = focus ? &focus->GetNode() : nullptr; node && !isFocusInHint;
         node = node->Parent())
        isFocusInHint = node == &tutorial;
    tutorial.Get<TutorialMainMenuController>().HideScreen();
    // A place that has just been filled has handed the focus on already.
    if (isFocusInHint) btnBack->Select();
}

// Stays subscribed while the room is disabled, unlike the socket handlers, and so hears records
// that come while something covers the room. The message is parsed into a record of its own first,
// so that one for another table cannot touch the stored one.
void PrivateRoom::OnAnyTableInit(const std::string& response) {
    // A match of the other game, or a public table, that the player is still leaving.
    const std::optional<TableInit> received = FromJson<TableInit>(response);
    if (!received || !received->IsPrivateRoom() || received->eGameType != (isBV ? "LUDO" : "SNL")) return;
    if (IsLive()) return OnTableInit(response);
    // Covered by the quit popup, or by the picker that was opened from here: the record is kept for the
    // room to show when it returns. The picker goes back by itself when the table runs, and the quit popup
    // closes by itself.
    const int picker =
        StateOfCurrentGame(UiScreenState::AddFriendAndBuddyScreen, UIState::AddFriendAndBuddyScreen);
    const int room =
        StateOfCurrentGame(UiScreenState::WaitingForPlayerScreen, UIState::WaitingForPlayerScreen);
    // Both the present state and the one before it must match: a picker that was opened from
    // elsewhere does not count as covering this room.
    const bool isUnderPicker = Screens().currState == picker && Screens().GetPreState() == room;
    const bool isUnderQuitPopup = Screens().currState == room && QuitPopup().IsActive();
    if (!isUnderPicker && !isUnderQuitPopup) return;
    TableInit& table = GamePlayPrefs::GetTableInit();
    OverwriteFromJson(response, table);
    GamePlayPrefs::RunningGameTableId.Set(table._id);
}

// Shows a record and acts on its status. An empty response means that the stored record is to be
// shown as it stands, which is how OnEnable catches up. The id and the room code are saved before
// any branch, since the emits further down read the id from GamePlayPrefs.
void PrivateRoom::OnTableInit(const std::string& response) {
    TableInit& table = GamePlayPrefs::GetTableInit();
    // Ends the polling of EmitTableInitReconnect, which looks at this flag when its current pause
    // is over.
    if (isBV) isGameReconnected = false;
    if (!response.empty()) OverwriteFromJson(response, table);
    const std::optional<TableInit::EStatusCode> status = table.GetCurrStatus();
    GamePlayPrefs::RunningGameTableId.Set(table._id);
    // A record without a server time carries 0 or less here and must not move the clock.
    if (table.TS > 0) TimeManagement::Instance().SyncLocalTime(static_cast<double>(table.TS));
    SetPlainText(txtRoomCode->GetNode(), table.vPrivateCode);
    GamePlayPrefs::GetRoomCode.Set(table.vPrivateCode);

    if (isBV) ShowWhoStartTheGame(table);
    DesiplayGameData(table);
    // All places are emptied before the seats are filled again, so that a player who has left does
    // not linger in one.
    OpentdataReset();
    ControllPlayButton(table._ownerId, table.GetTotalPlayers());
    ShowOppenentData(table.GetTotalPlayers());

    using enum TableInit::EStatusCode;
    if (status == Waiting) {
        CheckingForLobbiesUI(static_cast<int>(table.iLobbyId));
        if (panelInfo->IsActive()) ClosePrizePanel();
    } else if (status == Running) {
        if (panelInfo->IsActive()) ClosePrizePanel();
        // A running table can no longer be left by this button. It may have held the focus, which
        // KeepTheFocus then moves at the end.
        btnBack->GetNode().SetActive(false);
        if (QuitPopup().IsActive()) QuitPopup().SetActive(false);
        if (isBV) {
            const std::optional<TableInit> received =
                response.empty() ? std::nullopt : FromJson<TableInit>(response);
            // A running record without a first player cannot start a match, so the server is asked
            // for the table again. The test needs a message; a stored record passes by it.
            if (received && (received->aPlayers.empty() || received->aPlayers.front()._userId.empty())) {
                EmitTableInitFun();
                Log::Warning("Incorrect Table Init Saved");
                ClearChallengeSentLists();
                return;
            }
            // StartGame sets the flag as its first step, so further running records during the
            // countdown do not restart the coins or the wait.
            if (!gameIsStarted) {
                RestartRoutine(startRoutine, StartGame());
                for (const Slot& slot : slots) slot.addPlayer->SetEnabled(false);
            }
        } else {
            // Every running record flies the coins again; the first to finish starts the match.
            StartRoutine(StartPvtTableGame());
            ClearChallengeSentLists();
        }
    } else if (status == Destroyed || status == Finished) {
        return EndRoom(status == Destroyed);
    }
    // Reached by waiting and running tables alike; an ended table and an incomplete running record
    // have returned before this.
    CheckForPvtInviteFromOutside();
    HideTutorial();
    KeepTheFocus();
}

// Moves the focus only when this room is the top screen and the present focus is missing, unusable
// or outside it. A popup above the room therefore keeps its own.
void PrivateRoom::KeepTheFocus() {
    Selection& selection = Service<Selection>();
    if (!IsLive() || &selection.TopScreen() != &GetNode()) return;
    const Selectable* focus = selection.Current();
    if (focus && focus->IsUsable() && focus->GetNode().IsWithin(GetNode())) return;
    // As the public rooms do when their back button locks: the music switch shows until the room is left.
    (switches.musicOn->IsLive() ? switches.musicOn : switches.musicOff)->Select();
}

// The stored record is emptied first, so that the room, if opened again, finds no players in it
// and does not show the ended table. Stopping the routines ends a pending start and the reconnect
// polling, and the coins still in flight are cancelled before the menu comes in.
void PrivateRoom::EndRoom(bool isDestroyed) {
    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::RunningGameTableId.Set("");
    SettleTheRoomRequest();
    StopAllRoutines();
    Screens().ShowToast(isDestroyed ? Locale::Room_Session_Timeout : Locale::This_game_is_over_Processing_r,
                        3);
    if (auto* flights = Root().currentGameController->uiManager().TryGet<CurrencyAnimation>())
        flights->CancelAnimations();
    Screens().TransitionToSingleState(MainMenuState());
}

void PrivateRoom::ShowWhoStartTheGame(const TableInit& table) {
    Node& owner = Find("TxtStartGame/TxtOwnerName");
    // There is nothing to start with a single player, so the line appears from the second seat on.
    txtStartGame->SetActive(table.GetTotalPlayers() > 1);
    if (Profile()._id == table._ownerId) {
        SetTerm(owner, Locale::You);
        SetTerm(*txtStartGame, Locale::will_start_the_game);
    } else {
        SetPlainText(owner, table.sOwnerName);
        SetTerm(*txtStartGame, Locale::will_start_the_game, {table.sOwnerName});
    }
}

// The Ludo line names the kind of game, Popular with undo and Classic without, ahead of the stake;
// the SNL line has the stake alone.
void PrivateRoom::DesiplayGameData(const TableInit& table) {
    const std::string stake = FormatAmount(table.iLobbyChips);
    if (!isBV) return SetTerm(txtGameOrEntry->GetNode(), Locale::Entry_Amount_d1, {stake});
    SetTerm(txtGameOrEntry->GetNode(), Locale::_d1_d2_d33,
            {Term(table.IsUndoEnabled() ? Locale::Popular : Locale::Classic), Term(Locale::Entry_Amount_),
             stake});
}

void PrivateRoom::OpentdataReset() {
    for (const Slot& slot : slots) {
        slot.nameHolder->SetActive(false);
        slot.picture->GetNode().SetActive(false);
        slot.addPlayer->GetNode().SetActive(true);
    }
}

// Shown to the owner alone, and from two seats up: an owner with one seat sees no button, with two
// it appears. The test for an empty owner keeps an empty profile id from passing as the owner.
void PrivateRoom::ControllPlayButton(const std::string& ownerId, int seats) {
    if (btnPlay) btnPlay->GetNode().SetActive(!ownerId.empty() && Profile()._id == ownerId && seats >= 2);
}

// Counts towards the number of seats by one step for each record, so the join sound plays at most
// once a record: from 1, a record with three seats gives 2 and one sound, and the next such record
// gives 3 and another.
void PrivateRoom::ShowOppenentData(int count) {
    if (playerJoined < count) {
        Sounds().PlaySFX(Sound::USER_JOIN);
        ++playerJoined;
    }
    if (count < playerJoined) --playerJoined;

    const TableInit& table = GamePlayPrefs::GetTableInit();
    const TableInitPlayerData* own = table.GetUser();
    // A record that does not hold the player's own seat falls back on the profile's id.
    const std::string ownId = own ? own->_userId : Profile()._id;
    if (!isBV) {
        // Two seats: the opponent has the one place, whichever seat the player holds.
        for (const TableInitPlayerData& seat : table.aPlayers) {
            if (seat._userId != ownId) DisplayPlayerDetails(seat, 0);
        }
        return;
    }
    std::vector<std::string> listed;
    for (const TableInitPlayerData& seat : table.aPlayers) {
        // Places are filled in the order of the seats, without gaps: seats A, own, B, B put A in
        // P2 and B in P3, as the own seat and the repeated one are passed over.
        if (seat._userId == ownId || std::ranges::find(listed, seat._userId) != listed.end()) continue;
        if (std::ssize(listed) >= totalOpponents) break;
        listed.push_back(seat._userId);
        DisplayPlayerDetails(seat, static_cast<int>(listed.size()) - 1);
    }
}

void PrivateRoom::DisplayPlayerDetails(const TableInitPlayerData& player, int k) {
    const Slot& slot = slots.at(k);
    slot.nameHolder->SetActive(true);
    SetPlainText(slot.name->GetNode(), isBV ? PlayerDataHandler::SplitString(player.sName) : player.sName);
    ProfilePicHandler::GetProfilePic(player.sImage, *slot.picture, FBImageSize::SMALL);
    slot.picture->GetNode().SetActive(true);
    slot.addPlayer->GetNode().SetActive(false);
    if (!isBV) return;
    // The focus goes to the next free place, or to the back button when the last is filled. As the
    // seats are drawn in order, the last call decides: with two opponents, k = 1 leaves it on P4.
    if (k + 1 < totalOpponents) {
        slots[k + 1].addPlayer->Find("Highlight").SetActive(true);
        slots[k + 1].addPlayer->Select();
    } else {
        btnBack->Select();
    }
}

// Hides the prize info for a lobby on the game's exclusion list and shows it for others. While the
// deduction is switched off, the button is left as it was.
void PrivateRoom::CheckingForLobbiesUI(int lobbyNumber) {
    isLobbyIdExcludedForPMPDeduction = false;
    const GameLobbiesDeduction& deduction = GameData().GetGameLobbiesDeduction();
    if (deduction.PMP_win_deduction_on != 1) return;
    const auto& excluded = isBV ? deduction.LUDO_PMP_lobbyId_exclude : deduction.SNL_PMP_lobbyId_exclude;
    isLobbyIdExcludedForPMPDeduction = std::ranges::find(excluded, lobbyNumber) != excluded.end();
    btnInfo->GetNode().SetActive(!isLobbyIdExcludedForPMPDeduction);
}

// An invite that was marked as made outside the room is sent now that the table exists, and its
// receiver is noted as challenged. One without the mark is dropped.
void PrivateRoom::CheckForPvtInviteFromOutside() {
    auto& invite = PrivateInviteDataHolder::GetPvtInviteData();
    if (invite && invite->isInvitedFormOutside) {
        PlayerDataHandler::GetPlayerBuddyData().buddyChallengeSentList.push_back(invite->receiverId);
        Root().buddiesManager->EmitPrivateInvitation();
    } else {
        invite.reset();
    }
}

void PrivateRoom::ClearChallengeSentLists() {
    PlayerBuddyData& buddies = PlayerDataHandler::GetPlayerBuddyData();
    buddies.buddyChallengeSentList.clear();
    buddies.fbFriendChallengeSentList.clear();
}

// Asks the server for the running table's record; the answer comes back through OnAnyTableInit
// like any other.
void PrivateRoom::EmitTableInitFun() { Emit("tableInit", GamePlayPrefs::RunningGameTableId.Get()); }

// Data that cannot be read leaves the earlier copy in place.
void PrivateRoom::OnUserData(const std::string& res) {
    if (auto parsed = FromJson<PlayerData>(res))
        playerData = std::make_unique<PlayerData>(std::move(*parsed));
}

// Decides what a new connection means for the room. The running id is copied at the start because
// some branches clear the stored one.
void PrivateRoom::OnSocketConnected() {
    const std::string running = GamePlayPrefs::RunningGameTableId.Get();
    // The account is no longer the one that was signed in before, so the table is given up: the
    // server is told to leave it, and the player goes to the main menu.
    if (Profile().loginType == LoginType::FB && Profile()._id != Profile().prevUID) {
        Emit("leave", running);
        GamePlayPrefs::RunningGameTableId.Set("");
        if (isBV) {
            if (auto* ludo = BV::GameController::GetInstance())
                ludo->Screen<MainMenuScreen>("MainMenu").isInitialized = false;
        }
        Screens().TransitionToSingleState(MainMenuState());
        Screens().ShowToast(Locale::Something_went_wrong_, 3);
        return ClearChallengeSentLists();
    }
    // Without user data since the room was shown, this branch is passed over. Otherwise, when the
    // last game named there is not the running table, the new socket is tied to the stored table
    // and its record is polled for.
    if (playerData && playerData->lastGameData()._tableId != running) {
        Root().socketHandler->CallEmit("assignSocket", Json{{"_tableId", GamePlayPrefs::GetTableInit()._id}});
        RestartRoutine(emitTableInitRoutine, EmitTableInitReconnect());
        return;
    }
    if (isBV && !running.empty() && running == Profile().lastGameData()._tableId) {
        if (auto* ludo = BV::GameController::GetInstance())
            ludo->Screen<MainMenuScreenHandler>("MainMenu").ShowPreviousGameNotice();
        GamePlayPrefs::RunningGameTableId.Set("");
    }
}

Routine PrivateRoom::SetPlayerCount() {
    co_await Until([this] { return txtPlayerCount != nullptr; });
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    if (!counts) co_return;
    SetTerm(txtPlayerCount->GetNode(), Locale::Players_d1,
            {FormatAmount(isBV ? counts->gs.lp : counts->gs.sp)});
}

// The Ludo room ends it with the next record; the other keeps asking while it is shown.
Routine PrivateRoom::EmitTableInitReconnect() {
    // The pause comes before the first request, so with 15 seconds the requests go out at 15, 30,
    // 45 and so on, and none is sent if a record has ended the polling by then.
    isGameReconnected = true;
    co_await Seconds(kPollSeconds);
    while (isGameReconnected) {
        EmitTableInitFun();
        co_await Seconds(kPollSeconds);
    }
}

// Ludo's start: coins fly from the taken places to the pot, the stake is taken, and after a short
// wait the match opens with the private table's settings.
Routine PrivateRoom::StartGame() {
    gameIsStarted = true;
    float elapsed = 0;
    const int seats = GamePlayPrefs::GetTableInit().GetTotalPlayers();
    std::vector<Node*> starts{&imgUserProfilePic->GetNode()};
    // One start for the player and one for each opponent: three seats add P2 and P3 to the
    // player's own picture.
    for (int k = 0; k + 1 < seats && k < totalOpponents; ++k) starts.push_back(&slots[k].picture->GetNode());
    const Vec2 pot = transformCoinBox->WorldPosition();
    if (auto* flights = Root().currentGameController->uiManager().TryGet<CurrencyAnimation>())
        flights->PlayToPot(starts, *transformCoinBox, pot + Vec2{800, 0});
    // A start begun again, as when the quit popup that covered the room closes, finds the stake taken.
    if (const TableInit& table = GamePlayPrefs::GetTableInit();
        std::exchange(stakedTable, table._id) != table._id)
        TakeTheStake(table);
    SettleTheRoomRequest();
    transformCoinBox->SetActive(true);
    // Goes on as soon as a record says that the turn has begun: after one second if it comes then,
    // after three if it does not come.
    while (!GamePlayPrefs::GetTableInit().bNewTurnStart && elapsed < kLongestWait) {
        elapsed += DeltaTime();
        co_await NextFrame();
    }

    // These settings are shared, so the seat count and the mode written below stay in them. An
    // empty list gets one default entry, since front() needs one.
    auto& list = Root().prefabsDataManager->staticsOfPrivateMPMode.classicData;
    if (list.empty()) list.emplace_back();
    APIInGameData& setUp = list.front();
    // Three seats play on the board of four.
    setUp.numberOfUsers = GamePlayPrefs::GetTableInit().GetTotalPlayers() == 2 ? 2 : 4;
    setUp.gameMode = GameMode::privateMP;
    // The trip through JSON gives an independent copy, so the pending token colour is applied to
    // this match without changing the shared settings.
    APIInGameData copy = FromJson<APIInGameData>(ToJson(setUp)).value();
    PublicRoom::LoadPendingTokenColor(copy);
    const ModeDataArray display = PlayerDisplayData::Load().For(copy.numberOfUsers, GameMode::privateMP);
    const std::string value =
        fmt::format("PWF-Classic-{}P-R{}", setUp.numberOfUsers, setUp.selectedLobbyIndex);
    BackKey().OnClickPlay(copy, display, false);
    gameIsStarted = false;
    Root().analyticsManager->LogEvent("mode_count", "All_Modes", value);
}

// SNL's start. Several instances may be running at once, one for each running record, and they
// share gameIsStarted, which the first to finish its wait sets.
Routine PrivateRoom::StartPvtTableGame() {
    float elapsed = 0;
    std::vector<Node*> starts{&imgUserProfilePic->GetNode(), &slots[0].picture->GetNode()};
    const Vec2 pot = transformCoinBox->WorldPosition();
    if (auto* flights = Root().currentGameController->uiManager().TryGet<CurrencyAnimation>())
        flights->PlayToPot(starts, *transformCoinBox, pot + Vec2{800, 0});
    transformCoinBox->SetActive(true);
    // Unlike the Ludo room, the whole wait.
    while (elapsed < kLongestWait) {
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // The first instance to get here starts the match, which hides the room and ends the others.
    if (std::exchange(gameIsStarted, true)) co_return;
    auto& snl = SNL::SNLConstants::Run();
    snl.currentGameMode = GameMode::privateMP;
    snl.CurrentPlayerCount = GamePlayerCount::P2;
    const TableInit& table = GamePlayPrefs::GetTableInit();
    for (std::size_t i = 0; i < table.aPlayers.size() && i < snl.users.size(); ++i) {
        const std::string& id = snl.users[i].playerData._userId;
        // Fills a seat that is still empty or refreshes the same player's data; a seat already
        // held by a different id is left alone. The shorter of the two lists sets the limit.
        if (id.empty() || id == table.aPlayers[i]._userId) snl.users[i].playerData = table.aPlayers[i];
    }
    // Needs no record of the paid table as in StartGame, because instances that finish later have
    // returned above.
    TakeTheStake(table);
    const std::string value = fmt::format("SL-PWF-R{}", snl.selectedLobbyIndex);
    GameControllerSNL::GetInstance()->inGameUi().StartGame();
    Root().analyticsManager->LogEvent("mode_count", "All_Modes", value);
    co_await NextFrame();
}

}  // namespace Tarvelo
