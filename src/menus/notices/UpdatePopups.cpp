/*
 * Runs the popups that offer a newer version of the game. The base class wires both buttons and
 * ties the back key to the same handler as the Later button, so both leave through GoBack. The
 * other button opens the link from the static game data and does not close the popup itself. One
 * subclass adds nothing, and the other also chooses its message each time it is shown.
 */
#include "menus/notices/UpdatePopups.h"

#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(ForcedUpdatePopup);
REGISTER_COMPONENT(UpdateAvailablePopup);

void UpdatePopup::OnCreate() {
    Find<Button>("ImgBg/BtnUpdateNow").onClick.Add(this, &UpdatePopup::OnClickUpdateNow);
    Find<Button>("ImgBg/BtnUpdateLater").onClick.Add(this, &UpdatePopup::OnClickUpdateLater);
}

void UpdatePopup::OnEnable() { BackKey().AddEscClickDelegate(this, &UpdatePopup::OnClickUpdateLater); }
void UpdatePopup::OnDisable() { BackKey().RemoveEscClickDelegate(this, &UpdatePopup::OnClickUpdateLater); }

void UpdatePopup::OnClickUpdateNow() {
    Log::Debug("<b>update_link</b> {0}", GameData().Get_updateGameLink());
    OpenLink(GameData().Get_updateGameLink());
}

void UpdatePopup::OnClickUpdateLater() { GoBack(); }

void UpdateAvailablePopup::OnEnable() {
    // This override replaces the base version, so it has to call it; otherwise the back key would
    // not be bound here.
    UpdatePopup::OnEnable();
    Node& message = Find("ImgBg/TxtMesage");
    // The server may say what is new, in its own words; else the game's own text, in the player's language.
    if (const std::string& news = GameData().Get_update_data(); news.empty())
        SetTerm(message, Locale::A_new_version_of_Brimvale_is_r);
    else
        SetPlainText(message, news);
}

}  // namespace Tarvelo
