/*
 * Fills in a title and a message, as plain text or as terms, and then activates its own node. The
 * OK button and the back key both end in HideAlertScreen.
 */
#include "menus/notices/AlertPopup.h"

#include "engine/ui/Input.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(AlertPopup);

void AlertPopup::OnCreate() { Find<Button>("BG/ButtonOK").onClick.Add(this, &AlertPopup::HideAlertScreen); }

// Back is polled here, so there is no BackKey delegate to remove when the alert hides.
void AlertPopup::OnUpdate() {
    if (Service<Input>().IsKeyDown(Key::Back)) HideAlertScreen();
}

void AlertPopup::ShowAlertScreen(const std::string& argTitle, const std::string& argMessage) {
    SetPlainText(Find("BG/TextTitle"), argTitle);
    SetPlainText(Find("BG/TextMessage"), argMessage);
    SetActive(true);
}

void AlertPopup::ShowAlertScreen(int argTitle, int argMessage) {
    SetTerm(Find("BG/TextTitle"), argTitle);
    SetTerm(Find("BG/TextMessage"), argMessage);
    SetActive(true);
}

}  // namespace Tarvelo
