/*
 * Wires the help button to a mail draft and the privacy button to a web page, with their addresses
 * taken from the settings service.
 */
#include "menus/settings/SettingSupport.h"

#include "engine/base/Settings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(SettingSupport);

void SettingSupport::OnStart() {
    Find<Button>("Help&Support/ButtonHelp").onClick.Add(this, &SettingSupport::OnHelpAndSupport);
    Find<Button>("PrivacyPolicy/ButtonPrivacy").onClick.Add(this, &SettingSupport::OnPrivacyPolicy);
    Find<Text>("Version/TextVersion").SetText(Service<Settings>().Get("version"));
}

void SettingSupport::OnHelpAndSupport() {
    // The mailbox is looked up at the press, whereas the version text is filled in once, at the
    // start.
    Service<Device>().ComposeMail(Service<Settings>().Get("mail.support"), "Yarrowin", "This is a message!");
}

void SettingSupport::OnPrivacyPolicy() { OpenLink(Service<Settings>().Get("link.privacy")); }

}  // namespace Tarvelo
