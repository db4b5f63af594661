/*
 * Binds the shared buttons once at creation, and the back key for as long as the screen is
 * enabled. The button and the back key both go through the virtual OnClickMenu, so a screen that
 * overrides it changes the two together.
 */
#include "offline/results/ResultPanel.h"

#include "ads/AdController.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/popups/FireWorksHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/ShareGameManager.h"
#include "shell/widgets/SoundSwitch.h"

namespace Tarvelo {

REGISTER_COMPONENT(Podium);

void ResultPanel::OnCreate() {
    Find<Button>("Image/Stats/BtnReplay").onClick.Add(this, &ResultPanel::OnClickReplay);
    Find<Button>("Image/Stats/BtnMenu").onClick.Add(this, &ResultPanel::OnClickMenu);
    Find<Button>("Image/Stats/BtnShare").onClick.Add(this, [] {
        PlayClick();
        Root().shareGameManager->OnShare();
    });
}

void ResultPanel::OnEnable() { BackKey().AddEscClickDelegate(this, &ResultPanel::OnClickMenu); }

void ResultPanel::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &ResultPanel::OnClickMenu);
    FireWorksHandler::HideFireworks();
}

void ResultPanel::OnClickReplay() { InGameUIManager::GetInstance()->RestartGame(); }

void ResultPanel::OnClickMenu() {
    Root().adController->ShowPostGameAd();
    InGameUIManager::GetInstance()->ExitToMenu();
}

void ResultPanel::SetHeadline(int term) {
    // The headline is made up of several labels, and each child receives the same term.
    for (Node* label : Find("Image/Top/CongratulationsTextObject").Children()) SetTerm(*label, term);
}

void ResultPanel::FocusSoundButton() {
    Find<SoundSwitch>("Image/Stats/BtnSound").SoundStatusCheck().Select();
}

// Steps are taken in child order as places. With two tokens and three steps, the first two are
// shown and the third is hidden.
void Podium::SetTokens(const std::vector<Sprite>& tokens) {
    GetNode().Set("stepCount", tokens.size());
    for (int place = 0; Node * step : GetNode().Children()) {
        step->SetActive(place < std::ssize(tokens));
        // The step is active only if its place is within the list, so this test also keeps the
        // index in range.
        if (step->IsActive()) step->Find<Image>("Token").SetSprite(tokens[place]);
        ++place;
    }
}

}  // namespace Tarvelo
