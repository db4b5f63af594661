// The prizes: the gift box of a leaderboard, with the prizes won and those claimed, and the winner's flash
// panel over every screen, where a closed gift box opens onto the options of a prize, of which the winner
// claims one. The server credits the claim; its reply (UiSocketHandler) sets the wallet, moves the prize to
// the claimed list and brings the panel back for the next prize of the list.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardNetworkHandler.h"

namespace Tarvelo {

// The two lists of a gift box, kept in the player's saved-data file. On the same node as the screen, and
// enabled before it.
class LBGiftBoxDataHandler final : public Component {
public:
    LBGiftInfoData lbGiftWonInfoData;
    LBGiftInfoData lbGiftClaimedInfoData;
    bool isGiftWonInfoFetchedFromServer = false, noGiftWonDataAvailable = false;
    bool isGiftClaimedInfoFetchedFromServer = false, noGiftClaimedDataAvailable = false;

    void SyncGiftWon();
    void SyncGiftClaimed();
    void LoadGiftWonDataFromLocal();
    void LoadGiftClaimedDataFromLocal();
    void SaveGiftWonDataToLocal();
    void SaveGiftClaimedDataToLocal();

private:
    void OnEnable() override;
    Routine Sync(bool isWon);

    LeaderboardNetworkHandler lbNetwork;
};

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

class LBGiftWonFlashPanelUIHandler final : public Component {
public:
    static inline Handle<LBGiftWonFlashPanelUIHandler> instance;

    int giftWonTotalCount = 0;
    LBGiftInfoData lbGiftInfoDataOfFlashPanel;
    Handle<LBGiftBoxUIHandler> lbGiftBoxUIHandlerObj;
    Handle<LBGiftBoxDataHandler> lbGiftBoxDataHandlerObj;
    bool isClaimedFromLb = false;

    // A prize list from the server: shows its last prize.
    void SetGiftWonFlashPanelData(const std::string& json);
    // The prize at giftWonTotalCount - 1, if there is one.
    void GotLBWinner();
    // A prize from a row of the gift box.
    void SetLBWinnerData(const LBGiftInfoDetails& prize);
    void ResetAllClaimToggles();
    void AddBackBlocker();

private:
    void OnCreate() override;

    void ShowAnimatedGiftBoxPanel();
    void OnAnimatedGiftBox();
    void ShowSelectClaimPanel();
    void OnToggle(int option);
    void OnClaimBtn();
    void HideSelectClaimPanel();
    void OnBackSelectClaimPanel() { HideSelectClaimPanel(); }
    void OnBackRewardShowScreen();
    void AddFlashGiftDataToMainGiftWonList();
    void EmitGetLBRewardClaimed(const std::string& claimedId, int option);
    void TakeGiftBox();
    Routine AwaitSelection();

    LBGiftInfoDetails currentGiftWonFlashPanelData;
    int chosenOption = -1;
    bool isClickedOnGiftBox = false;
    bool isClaimBtnClicked = false;
    bool isBackBlocked = false;
    CallHandle opening, claimRelease;
};

}  // namespace Tarvelo
