/*
 * Lets the player pick classic or popular and keeps that pick in two places: the shared record
 * behind ChosenType, and the stored OMPModeSelection. Choose writes both together, and OnEnable
 * brings the stored one back in line with the record whenever the screen opens. The toggles only
 * report changes to Choose; Next opens the following screen and passes nothing along, since the
 * choice is already in the record.
 */
#include "menus/modes/SelectGameMode.h"

#include "ads/AdController.h"
#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo::BV {

REGISTER_COMPONENT(BV::SelectGameMode);

namespace {

// Returns a reference, so assigning to the result in Choose changes the shared record itself.
GameTypeOMP& ChosenType() {
    return Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0).gameTypeOMP;
}

}  // namespace

void SelectGameMode::OnCreate() {
    tglClassic = &Find<Toggle>("ImgBg/TglGrp/TglClassic");
    tglPopular = &Find<Toggle>("ImgBg/TglGrp/TglPopular");
    // Both places are noted before OrderToggles first moves anything. It then sets positions from
    // these two values and not from where the toggles are now, so opening the screen again cannot
    // swap them back.
    posUp = tglClassic->GetNode().Position();
    posDown = tglPopular->GetNode().Position();

    Find<Button>("ImgBg/BtnNext").onClick.Add(this, &SelectGameMode::OnClickNext);
    Find<Button>("ImgBg/BtnBack").onClick.Add(this, &SelectGameMode::OnClickBack);
    Find<Button>("ImgBg/BtnHelp").onClick.Add(this, &SelectGameMode::OnClickHelp);
    tglClassic->onValueChanged.Add(this, [this](bool isOn) {
        // A toggle that is turned off reports a change too. Only the one turned on may record a
        // choice.
        if (isOn) Choose(GameTypeOMP::CLASSIC);
    });
    tglPopular->onValueChanged.Add(this, [this](bool isOn) {
        if (isOn) Choose(GameTypeOMP::POPULAR);
    });
}

void SelectGameMode::OnEnable() {
    ShowCurrentCurrency();
    // A push may change the wallet while the screen shows it.
    Bus().onPlayerInventoryUpdate.Add(this, &SelectGameMode::ShowCurrentCurrency);
    BackKey().AddEscClickDelegate(this, &SelectGameMode::OnClickBack);
    OrderToggles();
    SetPlayerCount();
    // The record outlives this scene, and the main menu writes it too.
    Toggle& chosen = ChosenType() == GameTypeOMP::POPULAR ? *tglPopular : *tglClassic;
    chosen.SetIsOn(true);
    chosen.Select();
    // Written here directly, so that the stored choice matches the record whether or not SetIsOn
    // raised a change.
    OMPModeSelection.Set(&chosen == tglPopular ? kPopular : kClassic);
}

void SelectGameMode::OnDisable() {
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &SelectGameMode::OnClickBack);
}

void SelectGameMode::ShowCurrentCurrency() {
    const InventoryManager& wallet = *Root().inventoryManager;
    Find<Text>("ImgBg/TopObject/CoinsImg/CoinText").SetText(FormatAmount(wallet.GetCoins()));
    Find<Text>("ImgBg/TopObject/DiamondsImg/DiamondText").SetText(FormatAmount(wallet.GetDiamonds()));
}

void SelectGameMode::OrderToggles() {
    const int first = GameData().Get_mp_config();
    // A configured 0 puts popular in the upper place and classic in the lower, and a 1 the
    // reverse. Another value leaves the order as it is.
    if (first != kClassic && first != kPopular) return;
    tglClassic->GetNode().SetPosition(first == kClassic ? posUp : posDown);
    tglPopular->GetNode().SetPosition(first == kClassic ? posDown : posUp);
}

void SelectGameMode::SetPlayerCount() {
    const auto& counts = GamePlayPrefs::GetOnlinePlayerCount();
    // Without counts the texts keep what they already show.
    if (!counts) return;
    const auto show = [](const Toggle* mode, int count) {
        SetTerm(mode->Find("PlayerCount/CountText"), Locale::Players_d1, {FormatAmount(count)});
    };
    show(tglClassic, counts->gs.LudoOMPClassicPlayerCount);
    show(tglPopular, counts->gs.LudoOMPPopularPlayerCount);
}

// The shadow lies on the toggle that is not chosen: for POPULAR the stored value becomes 0,
// classic gets the shadow and popular loses it.
void SelectGameMode::Choose(GameTypeOMP type) {
    const bool isClassic = type == GameTypeOMP::CLASSIC;
    ChosenType() = type;
    OMPModeSelection.Set(isClassic ? kClassic : kPopular);
    tglClassic->Find("TglImageShadow").SetActive(!isClassic);
    tglPopular->Find("TglImageShadow").SetActive(isClassic);
}

void SelectGameMode::OnClickNext() {
    Log::Debug("{}", ChosenType() == GameTypeOMP::CLASSIC ? "CLASSIC" : "POPULAR");
    Root().adController->HideBanner(AdType::BANNER);
    OpenScreen(UiScreenState::OnlineSelectionScreen);
}

void SelectGameMode::OnClickHelp() { OpenScreen(UiScreenState::GameModeHelp); }
void SelectGameMode::OnClickBack() { GoBack(); }

}  // namespace Tarvelo::BV
