// The server's pushes about the leaderboards: the player's wins as each user data counts them, a win just
// declared, the prizes that wait and the answer to a claim. They come whatever screen is shown, so these
// live beside the bus for the whole run; the prizes are fetched when the player is on a main menu.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;

class PrizePushes final : public Component {
public:
    // Fetches the player's prizes as soon as the socket is connected.
    void EmitGetLBRewards();

private:
    void OnEnable() override;
    void OnDisable() override;

    void TakeWinCounts(const std::string& response);
    void OnLbWinnerDeclare(const std::string& response);
    void OnLbRewardsGot(const std::string& response);
    void OnLBRewardClaimed(const HttpReply& reply);
    Routine FetchPrizes();
};

}  // namespace Tarvelo
