// The public lobbies of Snakes and Ladders, all at once as a grid of rooms. A room checks the coins and
// opens the public waiting room, which sends the request.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {
class Button;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class OMPLobbySelection final : public Component {
public:
    // `roomId` is the lobby id, the room's place in the grid plus 1.
    void OnClickRoom(int roomId, std::uint64_t entryAmount);
    void OnGetRoom(const std::string& response);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadLobbyData();
    void SetLobbyCount();
    void OnClickBack();
    void ShowCoins();

    Handle<Button> firstBtn;
    int newLobbyCount = 0;
};

}  // namespace Tarvelo::SNL
