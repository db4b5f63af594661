// The panel on which players leave a running local game for good. Play goes on behind it. At least two
// people stay in the match, and a seat that has finished keeps its place.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

class RemovePlayers final : public MatchPart {
public:
    // At each set-up of a match. A resumed one loses again the seats that its display data marks as left.
    void Init(bool isLoadFromPreviousGame);
    // The confirmation's answer.
    void OnAnswer(int playerIndex, bool isConfirmed);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { ShowBlockers(); }
    void OnDisable() override;

    Node& PanelOf(int seat) const;
    Node& Confirmation() const { return Find("../RemovePlayerConfirmPopup"); }
    bool CanRemove(const User& user) const;
    bool CanRemoveAnyone() const;
    void ShowSeats();
    void ShowBlockers();
    // False when that has ended the match.
    bool UpdateData(User& user);

    void OnClickRemove(int playerIndex);
    void OnClickMenu();
    void OnClickBack();
};

// Lies over the panel, as its sibling.
class RemovePlayerConfirmPopup final : public MatchPart {
public:
    void Show(int seat);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickYes() { Answer(true); }
    void OnClickBack() { Answer(false); }
    void Answer(bool isConfirmed);

    int playerIndex = 0;
};

}  // namespace Tarvelo
