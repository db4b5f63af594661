/*
 * Builds a panel for each help entry whose term is known whenever the screen is enabled, and
 * destroys them all when it is disabled. Without that clearing, a second visit would list the
 * entries twice.
 */
#include "menus/help/HowToPlay.h"

#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(HowToPlay);

void HowToPlay::OnCreate() { Find<Button>("ParentBg/BtnBack").onClick.Add(this, &HowToPlay::OnClickBack); }

void HowToPlay::OnEnable() {
    BackKey().AddEscClickDelegate(this, &HowToPlay::OnClickBack);
    SetHelpPanels();
}

void HowToPlay::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &HowToPlay::OnClickBack);
    Panels().DestroyChildren();
}

void HowToPlay::SetHelpPanels() {
    const auto& terms = Root().localizationManager->Get<LocalizationDataHandler>();
    for (const PMPHelp& help : GameData().GetPMPHelp()) {
        // The server may name a term that only a newer version has.
        if (terms.IsDataAvailable(help.localization_key)) AddPanel(help);
    }
    // Counts panels, not entries, because entries may exist and all have been passed over.
    const bool isEmpty = Panels().ChildCount() == 0;
    Find("ParentBg/Empty").SetActive(isEmpty);
    // Child(0) exists only when the list is not empty, so the focus is set under that check.
    if (!isEmpty) Panels().Child(0).Find<Button>("BtnYoutube").Select();
}

void HowToPlay::AddPanel(const GameHelp& help) {
    Node& panel = Panels().Instantiate("menus/help/HowToPanel");
    panel.SetName(help.help_title);
    panel.Set("place", panel.SiblingIndex());
    SetTerm(panel.Find("TxtTutorial"), help.localization_key);
    // The handler keeps its own copy of the link, since the click comes after this call has
    // returned.
    panel.Find<Button>("BtnYoutube").onClick.Add(this, [link = help.help_link] {
        Log::Debug("<b>Link:</b> {0}", link);
        OpenLink(link);
    });
}

void HowToPlay::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
