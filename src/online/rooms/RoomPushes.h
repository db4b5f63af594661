// The server's messages about the tables that no room on show hears: the table at which a pushed profile
// says the player sits, a room request of an earlier run that the first push lets the game give up, the
// answers of a lobby gone with its game's scene and the moment each room answer comes (see GivenUpRooms),
// and the end of a table at which the player sat while no match shows it. They come whatever screen is
// shown, so these live beside the bus for the whole run.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class RoomPushes final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGetRoom(const std::string& response);
    void OnUserDataPushed(const Json& profile);
    void OnTableInit(const std::string& response);
};

}  // namespace Tarvelo
