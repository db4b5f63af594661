// The public waiting room of a four-seat Ludo table; see PublicRoom. Opponents fill the places "P2" to
// "P4" in the order in which they are first seen, whatever their seats.
#pragma once

#include "data/table/TableInit.h"
#include "online/rooms/PublicRoom.h"

namespace Tarvelo {

class WaitingForPlayerScreenOMP4p final : public PublicRoom {
public:
    WaitingForPlayerScreenOMP4p();

    const std::vector<TableInitPlayerData>& UserList() const { return userList; }
    int PlayerJoined() const { return playerJoined; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void ResetOpponents() override { ResetOpenantObject(); }
    void OnWaiting(const TableInit& table) override;
    void OnCountdownOver() override { OnWait4pTimerFinished(); }
    bool IsChipsAlways() const override { return true; }
    Routine StartGame() override;

    void ShowOppenentData(int playerJoinedCount);
    void DisplayPlayerDetails(const TableInitPlayerData& player, int currentPositionIndex);
    void ResetOpenantObject();
    void OnWait4pTimerFinished();

    std::array<Node*, 3> players{};
    std::array<Text*, 3> txtPlayerNames{};
    std::vector<TableInitPlayerData> userList;
    int playerJoined = 1;
};

}  // namespace Tarvelo
