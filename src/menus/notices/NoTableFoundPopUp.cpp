/*
 * Shows one of two sets of texts, picked by the stored iapPopup when the popup is enabled. Both
 * buttons and the back key lead to the main menu.
 */
#include "menus/notices/NoTableFoundPopUp.h"

#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(NoTableFoundPopUp);

void NoTableFoundPopUp::OnCreate() {
    for (const char* path : {"ImgBg/BtnClose", "ImgBg/BtnOk"})
        Find<Button>(path).onClick.Add(this, &NoTableFoundPopUp::OnClickClose);
}

void NoTableFoundPopUp::OnEnable() {
    BackKey().AddEscClickDelegate(this, &NoTableFoundPopUp::OnClickClose);
    // Each set is switched explicitly, since the previous opening may have left the other one
    // visible.
    const bool isAboutStore = iapPopup.Get() == 1;
    Node& frame = Find("ImgBg");
    for (const char* name : {"TxtHeadLogin", "TxtNoConnectionGpg", "TxtOrGpg"})
        frame.Find(name).SetActive(isAboutStore);
    for (const char* name : {"TxtHead", "TxtNoConnection", "TxtOr"})
        frame.Find(name).SetActive(!isAboutStore);
}

void NoTableFoundPopUp::OnDisable() {
    // Cleared on leaving, so the next opening speaks of tables unless iapPopup is set again.
    iapPopup.Set(0);
    BackKey().RemoveEscClickDelegate(this, &NoTableFoundPopUp::OnClickClose);
}

void NoTableFoundPopUp::OnClickClose() { OpenScreenAtOnce(MainMenuState()); }

}  // namespace Tarvelo
