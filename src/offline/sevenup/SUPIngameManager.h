// Seven-up, a coin game beside Ludo: choose a lobby, bet on the sum of two dice, and roll. It lies on the
// game panel and is played on this device alone; entries and prizes reach the server as pending coins.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "offline/sevenup/SevenUpRules.h"

namespace Tarvelo {

class Toggle;

// The screen state is then that of a Ludo match, although none is running.
bool IsSevenUpShowing();

struct APISUDIngameData {
    int selectedLobbyIndex = 0;
    BetCondition betCondition = BetCondition::UnderSeven;
};

class SUPIngameManager final : public Component {
public:
    // With the lobby and the bet as they were.
    void ShowGameScreen();
    // To the main menu; ignored while dice are rolling.
    void OnClickBack();

private:
    // All is decided when the entry is taken, so that nothing chosen later can change it.
    struct Roll {
        int sum;
        std::optional<std::int64_t> prize;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Table() const { return Find("GamePlay/GameScreen/ImgBg"); }
    Toggle& ToggleOf(BetCondition bet) const;
    void ShowLobbyData(int index);
    void ShowWallet();
    void OnClickRollDice();
    Routine PlayFirstDiceAnimation(int firstVal, int secondVal);
    Routine PlaySecondDiceAnimation();
    Roll PayOldestRoll();
    void SetResultData(const Roll& roll);

    BetValuesList lobbies;
    APISUDIngameData setUp;
    // Paid for and not yet settled, oldest first.
    std::deque<Roll> rolls;
};

class ResultScreenSUP final : public Component {
public:
    void SetData(bool won, int diceVal, std::int64_t amount);

private:
    void OnCreate() override;
};

}  // namespace Tarvelo
