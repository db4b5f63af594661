#include "online/rooms/RoomPushes.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Json.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/rooms/RoomRequest.h"
#include "shell/root/RunningMatch.h"

namespace Tarvelo {

REGISTER_COMPONENT(RoomPushes);

// The managers come before this node in the scene, so the bus is there already. A pushed profile is read
// here after the wallet has read it, since the bonus that it tells wakes menus that look at the running
// table as it was. The room answers are heard here before any screen hears them.
void RoomPushes::OnEnable() {
    Bus().onUserDataPushed.Add(this, &RoomPushes::OnUserDataPushed);
    Bus().onGetRoom.Add(this, &RoomPushes::OnGetRoom);
    Bus().onTableInit.Add(this, &RoomPushes::OnTableInit);
    SocketEventReceiver::onSocketConnected.Add(this, &AskAgainForAGoneLobbysRoom);
}

void RoomPushes::OnDisable() {
    Bus().onUserDataPushed.RemoveAll(this);
    Bus().onGetRoom.RemoveAll(this);
    Bus().onTableInit.RemoveAll(this);
    SocketEventReceiver::onSocketConnected.RemoveAll(this);
}

void RoomPushes::OnGetRoom(const std::string& response) {
    GivenUp().AnswerComes();
    TakeAnswerOfAGoneLobby(response);
}

void RoomPushes::OnUserDataPushed(const Json& profile) {
    const std::optional<std::string> table = JsonField<std::string>(profile, "_tableId");
    if (table) GamePlayPrefs::RunningGameTableId.Set(*table);
    GiveUpAnEarlierRunsRoom(table.value_or(""));
}

// A table at which the player sat has ended, and no match shows it to pay what it won, as after a restart
// while the match ran: the server has booked the payout, and its totals bring it to the wallet.
void RoomPushes::OnTableInit(const std::string& response) {
    const std::optional<TableInit> table = FromJson<TableInit>(response);
    if (!table || table->GetCurrStatus() != TableInit::EStatusCode::Finished || !table->GetUser()) return;
    if (RunningMatchMode()) return;
    PlayerDataHandler::Send4in1Request();
}

}  // namespace Tarvelo
