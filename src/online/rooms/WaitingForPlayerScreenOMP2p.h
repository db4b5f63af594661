// The public waiting room of a two-seat table, in both games; see PublicRoom.
#pragma once

#include "online/rooms/PublicRoom.h"

namespace Tarvelo {

class SlideShow;

class WaitingForPlayerScreenOMP2p final : public PublicRoom {
public:
    WaitingForPlayerScreenOMP2p();

private:
    void OnCreate() override;

    void ResetOpponents() override;
    void OnWaiting(const TableInit& table) override;
    void OnCountdownOver() override { OpenNoTableFound(); }
    bool IsChipsAlways() const override { return false; }
    Routine StartGame() override;

    void ShowOpponentData(int playerJoinedCount);

    SlideShow* slideShow = nullptr;
    Text* txtOtherName = nullptr;
    Image* imgOtherProfilePic = nullptr;
};

}  // namespace Tarvelo
