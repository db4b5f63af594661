/*
 * Fills the popup each time it is enabled, provided that the profile has the blocked status, and
 * offers two ways on: quitting, or getting in touch through the share manager. The address in the
 * message comes from the settings.
 */
#include "menus/notices/BlockedPopup.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Settings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Input.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/ShareGameManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(BlockedPopup);

namespace {

constexpr int kBlockedStatus = 1;

// An empty message and "dummy" each get a fixed sentence; other text from the server is shown as
// it came.
std::string ReasonOf(const std::string& customMessage) {
    if (customMessage.empty()) return "You are blocked!!!";
    // The server's filler for "no reason given".
    return customMessage == "dummy" ? "Your account has been blocked" : customMessage;
}

}  // namespace

void BlockedPopup::OnCreate() {
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, &BlockedPopup::OnClickClose);
    Find<Button>("ImgBg/BtnContactUs").onClick.Add(this, &BlockedPopup::OnClickContactUs);
}

void BlockedPopup::ShowUI() {
    // For another status nothing is touched, neither the texts nor the two conduct summary values.
    if (Profile().eStatus != kBlockedStatus) return;
    GamePlayPrefs::isConductSummaryNeedToDisplay.Set(0);
    GamePlayPrefs::conductSummaryCount.Set(0);
    Log::Debug("User Blocked");
    SetPlainText(Find("ImgBg/Text"), "Blocked!");
    SetPlainText(Find("ImgBg/TxtMesage"),
                 fmt::format("{}. Please contact {} for further assistance.",
                             ReasonOf(Profile().sCustomMessage), Service<Settings>().Get("mail.unblock")));
}

void BlockedPopup::OnClickClose() {
    Log::Debug("Quitting game");
    Service<Device>().Quit();
}

void BlockedPopup::OnClickContactUs() {
    // A press during a multi-touch is ignored. A count of zero passes, so a click without touch
    // still works.
    if (Service<Input>().TouchCount() <= 1) Root().shareGameManager->OnBlockContactUs();
}

}  // namespace Tarvelo
