// The two ends of a Ludo match against the computer: the lose screen for a lost game of two, the result
// screen for everything else. They pay the prize and count the game, once a match however often shown.
#pragma once

#include "offline/results/ResultPanel.h"

namespace Tarvelo {

class User;

struct ComputerPrize {
    int coins = 0;
    // The limit of pending coins has taken some of it, or all.
    bool isCut = false;
};
// For a place, from 1, that is not the last.
ComputerPrize PrizeAgainstComputer(int place, std::int64_t pendingCoins, int limit);

namespace BV {

class ResultScreen final : public ResultPanel {
public:
    // The person is the first of them.
    void SetData(const std::vector<User*>& activeUsers);

private:
    void OnEnable() override;
    void BookWin(int place);
};

}  // namespace BV

class VsComLoseScreen final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { SetData(); }
    void SetData();
};

namespace YW {

// A plain panel for the same purpose, which pays nothing. The match does not open it.
class ResultScreen final : public Component {
public:
    void SetData(const std::vector<User*>& activeUsers);

private:
    void OnCreate() override;
};

}  // namespace YW
}  // namespace Tarvelo
