#include "online/rooms/RoomPushes.h"

#include "data/prefs/GamePlayPrefs.h"
#include "engine/base/Json.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/rooms/RoomRequest.h"

namespace Tarvelo {

REGISTER_COMPONENT(RoomPushes);

// The managers come before this node in the scene, so the bus is there already. A pushed profile is read
// here after the wallet has read it, since the bonus that it tells wakes menus that look at the running
// table as it was. The room answers are heard here before any screen hears them.
void RoomPushes::OnEnable() {
    Bus().onUserDataPushed.Add(this, &RoomPushes::OnUserDataPushed);
    Bus().onGetRoom.Add(this, &RoomPushes::OnGetRoom);
    SocketEventReceiver::onSocketConnected.Add(this, &AskAgainForAGoneLobbysRoom);
}

void RoomPushes::OnDisable() {
    Bus().onUserDataPushed.RemoveAll(this);
    Bus().onGetRoom.RemoveAll(this);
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

}  // namespace Tarvelo
