// A private Ludo room: the player picks a colour and, on the private lobby selector, a stake, then
// creates a room or joins one by its code. On the server's yes the private waiting room opens.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct APIInGameData;
class InputField;
class PMPLobbySelection;

// The record that the private set-up screens and the private waiting room share.
APIInGameData& PrivateSetUp();

namespace BV {

class PlayWithFriendsScreen final : public Component {
public:
    InputField& RoomCodeInput() const { return *inpRoomCode; }

    void OnclickCreateRoom();
    void OnClickJoinRoom();
    void OnGetRoom(const std::string& response);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A room request waits to go out, or for its answer.
    bool IsAsking() const;
    void PrivateRoom();
    // The room request could not go out, the socket being down.
    void OnRequestGivenUp();
    void ShowWallet();
    void OnClickBack();
    void OnClickHowTo();

    PMPLobbySelection* pmpLobbySelection = nullptr;
    InputField* inpRoomCode = nullptr;
    // What the next request sends: "newTable", or the code as the last edit left it.
    std::string strDefaultRoomCode;
    // Between its enabling and disabling steps, which a popup over it runs too.
    bool isShown = false;
    // The room request waits for the user-data exchange.
    bool isRequestHeld = false;
};

}  // namespace BV

}  // namespace Tarvelo
