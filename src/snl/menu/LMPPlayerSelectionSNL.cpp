/*
 * Keeps the player-count toggles, the stored CurrentPlayerCount and the visible name fields in
 * step. A toggle that goes on stores the count and shows that many fields; Play copies their texts
 * into the run's users and starts the match.
 */
#include "snl/menu/LMPPlayerSelectionSNL.h"

#include "ads/AdController.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(LMPPlayerSelectionSNL);

using namespace SNLConstants;

void LMPPlayerSelectionSNL::OnCreate() {
    for (int seat = 0; seat < MaxPlayerCount; ++seat) {
        ifPlayers.push_back(&Find<InputField>(fmt::format("Panel/Player{0}/Name", seat)));
    }
    for (int index = 0; index < MaxPlayerCount - 1; ++index) {
        // Index 0 is the toggle p2, index 1 is p3 and so on; the same index is cast to
        // GamePlayerCount.
        tglPlayerCount.push_back(&Find<Toggle>(fmt::format("Panel/Toggles/p{0}", index + 2)));
        tglPlayerCount.back()->onValueChanged.Add(this, [this, index](bool isOn) {
            if (isOn) OnPlayerCountChange(index);
        });
    }
    Find<Button>("BtnBack").onClick.Add(this, &LMPPlayerSelectionSNL::OnClickBack);
    ButtonAnimation::Wrap(this, Find<Button>("Panel/BtnPlay"), &LMPPlayerSelectionSNL::OnClickPlay);
}

void LMPPlayerSelectionSNL::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPPlayerSelectionSNL::OnClickBack);
    // The listeners ignore a toggle that goes off, so clearing the row leaves the stored count
    // intact for the line below.
    for (Toggle* toggle : tglPlayerCount) toggle->SetIsOn(false);
    Toggle& chosen = *tglPlayerCount.at(static_cast<std::size_t>(Run().CurrentPlayerCount));
    chosen.SetIsOn(true);
    chosen.Select();
}

void LMPPlayerSelectionSNL::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &LMPPlayerSelectionSNL::OnClickBack);
}

void LMPPlayerSelectionSNL::OnPlayerCountChange(int index) {
    PlayClick();
    Run().CurrentPlayerCount = static_cast<GamePlayerCount>(index);
    // The parent of each input field is switched, which hides the whole row. With three players,
    // seats 0 to 2 show.
    for (int seat = 0; seat < MaxPlayerCount; ++seat)
        ifPlayers[seat]->Find("..").SetActive(seat < GetPlayerCount());
}

void LMPPlayerSelectionSNL::OnClickPlay() {
    Root().adController->HideBanner(AdType::BANNER);
    // Names must be in place before StartGame; hidden fields are not copied.
    for (int seat = 0; seat < GetPlayerCount(); ++seat) Run().users[seat].name = ifPlayers[seat]->GetText();
    GameControllerSNL::GetInstance()->inGameUi().StartGame();
}

void LMPPlayerSelectionSNL::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo::SNL
