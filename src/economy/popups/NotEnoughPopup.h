// The popups that stop an online game from starting when the wallet is short.
//
// NotEnoughPopup (both scenes): not enough coins for the stake. The lobby that opens it first sets StoreState
// to its scene's store; until one has, the get-more-coins button opens the store of the scene shown. Back,
// the exit button and play-other-room return to the lobby.
//
// NotEnoughDiamondsPopup (Ludo): not enough gems for the undo tables. It lies over the online selection
// screen, which shows it by activating it, and offers the gem store, a free-gem video, going on without
// gems (to the waiting room, or to the not-enough popup when the coins fall short of the stake), or closing.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class NotEnoughPopup final : public Component {
public:
    // The screen state that the get-more-coins button opens; 0 until an opener has set it.
    static int& StoreState();
    // The store of the scene shown, where StoreState names none.
    static int StoreToOpen();

    void OnClickPlayOther();
    void OnClickGetMoreCoins();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class NotEnoughDiamondsPopup final : public Component {
public:
    void OnClickBtnBuyNow();
    void OnClickBtnFreeDiamonds();
    void OnClickBtnContinue();
    void OnClickBtnClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hide();
};

}  // namespace Tarvelo
