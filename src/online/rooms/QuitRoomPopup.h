// Asks before a private waiting room is given up. "Yes" leaves the table and returns to where the room was
// entered from; "No", back, or the table starting close it. In the Ludo scene it sits under the UiManager
// and the room's buttons rest while it shows; in Snakes and Ladders it sits inside the room.
#pragma once

#include "engine/base/Json.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class PrivateRoom;

class QuitRoomPopup final : public Component {
public:
    void OnClickYes();
    void OnClickNo();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTableInit(const std::string& response);
    // Nothing starts it: "Yes" leaves at once.
    Routine EmitLeaveGame(Json leaveData);

    PrivateRoom& Room() const;

    bool isBV = true;
};

}  // namespace Tarvelo
