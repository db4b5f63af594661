/*
 * Draws the current page into a single set of nodes, which are reused from page to page. The
 * arrows report a step, and ShowPage turns it into an index within the table and refreshes text,
 * icon, page number, progress and arrows together. Going back depends on the screen the player
 * came from, as the login selection wants the footer hidden.
 */
#include "menus/support/PrivacyAndTermsScreen.h"

#include "engine/base/Settings.h"
#include "engine/ui/Controls.h"
#include "kit/PageArrows.h"
#include "menus/support/PrivacyConstants.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(PrivacyAndTermsScreen);

void PrivacyAndTermsScreen::OnCreate() {
    Find<Button>("BtnOk").onClick.Add(this, &PrivacyAndTermsScreen::OnClickBack);
    Find<PageArrows>("Buttons").turned.Add(this, [this](int step) { ShowPage(counterForText + step); });
}

void PrivacyAndTermsScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &PrivacyAndTermsScreen::OnClickBack);
    ShowPage(0);
}

void PrivacyAndTermsScreen::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &PrivacyAndTermsScreen::OnClickBack);
}

void PrivacyAndTermsScreen::ShowPage(int index) {
    constexpr int kCount = std::ssize(PrivacyConstants::pages);
    // Keeps the lookup below in range: a step back from page 0 asks for -1 and stays at 0, and
    // with 39 pages an index of 39 becomes 38.
    counterForText = std::clamp(index, 0, kCount - 1);
    const PrivacyConstants::Page& page = PrivacyConstants::pages[counterForText];
    const Settings& settings = Service<Settings>();

    Node& content = Find("ScrollView/Viewport/Content");
    SetPlainText(content.Find("TxtHeader"), '\n' + Term(page.header));
    SetTerm(content.Find("TxtBody"), page.body, {settings.Get("mail.support"), settings.Get("link.privacy")});
    content.Find("Icon").Set("glyph", std::string(page.icon));
    content.Find<Text>("TxtPage").SetText(fmt::format("{} / {}", counterForText + 1, kCount));
    // The cast must come before the division: index 12 of 39 pages gives 13 / 39, a third of the
    // bar, where whole numbers would give 0 until the last page.
    Find<Image>("Progress").SetFillAmount(static_cast<float>(counterForText + 1) / kCount);
    Find<PageArrows>("Buttons").Show(counterForText == 0, counterForText == kCount - 1);
}

void PrivacyAndTermsScreen::OnClickBack() {
    const bool isToLogin = Screens().GetPreState() == UiScreenState::SelectLoginScreen;
    GoBack(isToLogin ? FooterIs::Hidden : FooterIs::Shown);
}

}  // namespace Tarvelo
