// The gift box of a leaderboard: the prizes won, each of which opens the winner's flash panel to be
// claimed, and those claimed, of the game shown.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

// The main menu's badge of prizes won, shown again.
void RefreshGiftBadge();

class LBGiftBoxUIHandler final : public Component {
public:
    void OnGiftWonPanelBtn();
    void OnGiftClaimedPanelBtn();
    void OnBackFromGiftBox();
    // Takes the won row of that prize away, and says so when none is left.
    void RemoveGiftWonUIPrefab(const std::string& prizeId);

private:
    void OnCreate() override;
    void OnEnable() override;

    // The list of the prizes won, or of those claimed, with its tab marked.
    void ShowTab(bool isWon);
    Routine SetGiftWonUI();
    Routine SetGiftClaimedUI();
    static void FillWonRow(Node& row, const LBGiftInfoDetails& prize);
    static void FillClaimedRow(Node& row, const LBGiftInfoDetails& prize);
    void OnClaimRow(const LBGiftInfoDetails& prize, Node& button);
    void CheckingForGiftWonChildCounts();
    Node& WonRows() const;
    Node& ClaimedRows() const;
    bool IsOfThisGame(const LBGiftInfoDetails& prize) const;

    RoutineHandle giftWonCoroutine, giftClaimedCoroutine;
};

}  // namespace Tarvelo
