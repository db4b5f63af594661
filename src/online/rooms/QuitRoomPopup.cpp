/*
 * Closes a private room on "Yes" and gives it back on "No", for both games. Showing the popup puts
 * the Ludo room to rest and hides it, and both answers show it again, while the Snakes and Ladders
 * room stays as it is. Back and a record that says the table runs take the same path as "No".
 */
#include "online/rooms/QuitRoomPopup.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/ui/Controls.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/PrivateRoom.h"
#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(QuitRoomPopup);

namespace {

// In seconds.
constexpr double kLeaveDelay = 0.25;

}  // namespace

void QuitRoomPopup::OnCreate() {
    // The popup's place in the scene tells the game: only in Snakes and Ladders is there such a
    // room above it.
    isBV = GetNode().TryGetInParents<SNL::WaitingForPlayerScreenSNL>() == nullptr;
    Find<Button>("Parent/BtnYes").onClick.Add(this, &QuitRoomPopup::OnClickYes);
    Find<Button>("Parent/BtnNo").onClick.Add(this, &QuitRoomPopup::OnClickNo);
    // Added once and not removed on hiding, because the answer to a room given up by "Yes" may
    // come after the popup has closed.
    Bus().onGetRoom.Add(this, &LeaveARoomLeftUnanswered);
}

PrivateRoom& QuitRoomPopup::Room() const {
    if (!isBV) return *GetNode().TryGetInParents<SNL::WaitingForPlayerScreenSNL>();
    return Root().currentGameController->uiManager().Find<WaitingForPlayerScreen>("WaitingForPlayerScreen");
}

void QuitRoomPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &QuitRoomPopup::OnClickNo);
    Bus().onTableInit.Add(this, &QuitRoomPopup::OnTableInit);
    if (isBV) {
        Room().SwitchButtonsInteractable(false);
        // The popup brings its own backdrop; the room still hears its table meanwhile.
        Room().SetActive(false);
    }
    // The focus starts on the answer that gives nothing up.
    Find<Button>("Parent/BtnNo").Select();
}

void QuitRoomPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &QuitRoomPopup::OnClickNo);
    Bus().onTableInit.Remove(this, &QuitRoomPopup::OnTableInit);
    // Done here, so that the buttons come back whichever way the popup closes.
    if (isBV) Room().SwitchButtonsInteractable(true);
}

void QuitRoomPopup::OnClickYes() {
    if (isBV) Room().SetActive(true);
    PlayClick();
    // If no table is known yet, this marks the next room answer instead, and the listener from
    // OnCreate leaves what it grants.
    LeaveTheWaitedTable();
    SetActive(false);

    const int from = Screens().previousState;
    // Coming from a match or the picker, a step back would lead into a screen that belonged to the
    // table just left, so these go to the main menu instead.
    const bool isFromMatchOrPicker =
        isBV ? from == UiScreenState::GameState || from == UiScreenState::AddFriendAndBuddyScreen
             : from == UIState::InGameUi || from == UIState::AddFriendAndBuddyScreen;
    if (isFromMatchOrPicker) {
        Screens().TransitionToSingleState(MainMenuState());
    } else {
        Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                    ScreenAnimType::ForwardScaleTransition, true,
                                    LoadUnloadPanel::screenTransitionTime);
    }
    PlayerBuddyData& buddies = PlayerDataHandler::GetPlayerBuddyData();
    buddies.buddyChallengeSentList.clear();
    buddies.fbFriendChallengeSentList.clear();
}

void QuitRoomPopup::OnClickNo() {
    PlayClick();
    // Closed first, since OnDisable makes the Ludo room's buttons usable again before the back
    // button takes the focus.
    SetActive(false);
    if (isBV) Room().SetActive(true);
    Room().BackButton().Select();
}

void QuitRoomPopup::OnTableInit(const std::string& /*response*/) {
    // The room has read the record first: the match is starting.
    if (GamePlayPrefs::GetTableInit().GetCurrStatus() == TableInit::EStatusCode::Running) OnClickNo();
}

Routine QuitRoomPopup::EmitLeaveGame(Json leaveData) {
    co_await Seconds(kLeaveDelay);
    Root().socketHandler->CallEmit("leave", leaveData);
}

}  // namespace Tarvelo
