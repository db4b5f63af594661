// A private Snakes-and-Ladders room: create one at a chosen stake, or join a friend's by its code. The
// whole flow lives here: the tabs, the stake stepper, the request and its answer.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "online/lobby/LobbyData.h"

namespace Tarvelo {

class Button;
class InputField;

namespace SNL {

class PMPLobbySelection final : public Component {
public:
    static constexpr IntPref prefsPMPLobbyIndex{"pmpLobbyIndexSNL"};
    static constexpr IntPref prefsPannelIndex{"PannelIndexSNL"};

    void OnclickCreateRoom();
    void OnClickJoinRoom();
    void OnGetRoom(const std::string& response);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Bind();
    void OnClickCreateTab();
    void OnClickJoinTab();
    void ShowTab(bool isCreate);
    void OnClickPlus();
    void OnClickMinus();
    void SetLobbyEscalted();
    void SetButtonsState(int index);
    void ShowLobbyData(int index);
    void SendRequest();
    void OnClickBack();
    Routine SetPlayerCount();
    void ShowCoins();
    Button& Plus() const;
    Button& Minus() const;

    Node* trnRoot = nullptr;
    InputField* inpRoomCode = nullptr;
    std::vector<LobbyData> lobbies;
    int newLobbyCount = 0;
    std::string strDefaultRoomCode;
    // Between its enabling and disabling steps, which a popup over it runs too.
    bool isShown = false;
};

}  // namespace SNL

}  // namespace Tarvelo
