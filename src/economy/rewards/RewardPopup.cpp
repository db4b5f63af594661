/*
 * Shows a won amount beside the player's balance, books it on opening and plays it into the wallet
 * on closing. OnEnable fills the balance texts from the profile and then credits the inventory, so
 * that order decides which balance the player sees first. The static reward and isCoins must be
 * set before the popup is activated and stay put until it closes, because both steps read them.
 * Closing starts the flight and a delayed routine, which hides the popup.
 */
#include "economy/rewards/RewardPopup.h"

#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/WatchAndSpin.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(RewardPopup);
REGISTER_COMPONENT(CongratulationPopup);

void RewardPopup::OnCreate() { Find<Button>("Panel/BtnClose").onClick.Add(this, &RewardPopup::OnClickClose); }

void RewardPopup::OnEnable() {
    Find<Text>("Panel/TxtCoins").SetText(FormatAmount(static_cast<std::int64_t>(Profile().nTotalChips)));
    Find<Text>("Panel/TxtGems").SetText(FormatAmount(static_cast<std::int64_t>(Profile().nTotalGems)));
    Find<Text>("Panel/TxtReward").SetText(std::to_string(reward));
    Find("Panel/TxtReward/ImgCoinReward").SetActive(isCoins);
    Find("Panel/TxtReward/ImgGemReward").SetActive(!isCoins);
    // For a game type other than these two, both backgrounds stay as they were.
    if (Root().currGameType == Games::LUDO || Root().currGameType == Games::SNL) {
        const bool isLudo = Root().currGameType == Games::LUDO;
        Find("Panel/BgLUDO").SetActive(isLudo);
        Find("Panel/BgSNL").SetActive(!isLudo);
    }
    // Credited as it shows, before the player acts; the wallet texts above show the balance before it.
    if (isCoins) {
        Root().inventoryManager->AddCoins(reward, true);
    } else {
        Root().inventoryManager->AddDiamonds(static_cast<std::int32_t>(reward), true);
    }
    // Registered while the popup is shown and removed in OnDisable; the back key takes the same
    // path as the close button.
    BackKey().AddEscClickDelegate(this, &RewardPopup::OnClickClose);
    Find<Button>("Panel/BtnClose").Select();
}

void RewardPopup::OnDisable() { BackKey().RemoveEscClickDelegate(this, &RewardPopup::OnClickClose); }

void RewardPopup::OnClickClose() {
    const CurrencyType kind = isCoins ? CurrencyType::CHIPS : CurrencyType::GEMS;
    Node& target = Find(isCoins ? "Panel/ImgCoins" : "Panel/ImgGems");
    Node& text = Find(isCoins ? "Panel/TxtCoins" : "Panel/TxtGems");
    // The win flies to the popup's own wallet, whose number counts up to the balance.
    if (Root().currentGameController) {
        auto& flights = Root().currentGameController->uiManager().Get<CurrencyAnimation>();
        // A reward of 5 flies 10 particles, 30 flies 30 and 200 flies 50.
        flights.PlayToWallet(kind, target, Particles(reward), {}, &GetNode(), 0);
        // A negative reward counts as 0 here; cast straight to unsigned it would become a huge
        // number.
        flights.PlayWalletText(text, static_cast<unsigned>(std::max<std::int64_t>(reward, 0)), kind);
    } else {
        SetPlainText(text, FormatAmount(static_cast<std::int64_t>(isCoins ? Profile().nTotalChips
                                                                          : Profile().nTotalGems)));
    }
    StartRoutine(HideLater());
}

// Nothing waits after the delay, so the remaining steps run in one go, and spinOn is already false
// when the surrounding popup is hidden. Outside a WatchAndSpin only this popup closes.
Routine RewardPopup::HideLater() {
    co_await Seconds(kHideDelay);
    SetActive(false);
    WatchAndSpin::spinOn = false;
    // The turn is over: the popup that held the wheel goes too.
    if (auto* popup = GetNode().TryGetInParents<WatchAndSpin>()) popup->SetActive(false);
}

void CongratulationPopup::OnCreate() {
    for (const char* path : {"BtnBack", "Parent/PopupBg/BtnClaim"})
        Find<Button>(path).onClick.Add(this, [] {});
    for (const char* path :
         {"Parent/PopupBg/CoinsRewards/TglEnglish", "Parent/PopupBg/CoinsRewards (1)/TglEnglish",
          "Parent/PopupBg/DiamondsRewards/TglEnglish"})
        Find<Toggle>(path).onValueChanged.Add(this, [](bool) {});
}

}  // namespace Tarvelo
