// The winner's flash panel over every screen, where a closed gift box opens onto the options of a prize, of
// which the winner claims one. The server credits the claim; its reply (PrizePushes) sets the wallet,
// moves the prize to the claimed list and brings the panel back for the next prize of the list.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LBGiftBoxDataHandler.h"
#include "leaderboard/LBGiftBoxUIHandler.h"

namespace Tarvelo {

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
    void OnBackKeyOverOptions();
    void OnBackRewardShowScreen();
    void AddFlashGiftDataToMainGiftWonList();
    void EmitGetLBRewardClaimed(const std::string& claimedId, int option);
    void TakeGiftBox();
    Routine AwaitSelection();
    void RemoveBackBlocker();

    LBGiftInfoDetails currentGiftWonFlashPanelData;
    int chosenOption = -1;
    bool isClickedOnGiftBox = false;
    bool isClaimBtnClicked = false;
    bool isBackBlocked = false;
    CallHandle opening, claimRelease;
    RoutineHandle awaitingSelection;
};

}  // namespace Tarvelo
