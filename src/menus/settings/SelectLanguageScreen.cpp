/*
 * Turns the language toggles into choices for the localization manager and holds the player here
 * until Continue starts the login. The position of a name in the list is also the number of its
 * language, so the names must keep the order of the enum. The back key is taken over while the
 * screen is enabled and gets a toast as its answer.
 */
#include "menus/settings/SelectLanguageScreen.h"

#include "net/NetworkConstant.h"
#include "net/login/LoginManager.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(SelectLanguageScreen);

namespace {

constexpr const char* kCard = "LanguageSelectPannel/ImgBg";

// By LanguageType: each names a toggle and an analytics event.
constexpr std::array kLanguages{"English", "Hindi", "Indonesian"};

// Index 1, for example, chooses the LanguageType of value 1 and logs "Hindi".
void OnSelect(int index) {
    Root().localizationManager->ChooseLanguage(static_cast<LanguageType>(index));
    Root().analyticsManager->LogEvent(kLanguages[index]);
}

}  // namespace

void SelectLanguageScreen::OnCreate() {
    ButtonAnimation::Wrap(this, Find(kCard).Find<Button>("BtnContinue"),
                          &SelectLanguageScreen::OnclickContinue);
    for (int index = 0; index < std::ssize(kLanguages); ++index) {
        auto& toggle = Find(kCard).Find<Toggle>(fmt::format("TglGroupLang/Tgl{}", kLanguages[index]));
        toggle.onValueChanged.Add(this, [index](bool isOn) {
            // The handler is told the toggle's new state; without this test, a toggle going off
            // would choose its language as well.
            if (isOn) OnSelect(index);
        });
    }
}

void SelectLanguageScreen::OnEnable() {
    // Puts the selection back to English at each enabling, whatever was picked before.
    Find(kCard).Find<Toggle>("TglGroupLang/TglEnglish").SetIsOn(true);
    BackKey().AddEscClickDelegate(this, &SelectLanguageScreen::OnClickBack);
}

void SelectLanguageScreen::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &SelectLanguageScreen::OnClickBack);
}

void SelectLanguageScreen::OnclickContinue() {
    // English is on from the start, so no toggle may ever have stored it.
    Root().localizationManager->ChooseLanguage(Root().localizationManager->currentLanguage);
    Root().loginManager->Login(NetworkConstant::AccessToken());
}

void SelectLanguageScreen::OnClickBack() { Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_); }

}  // namespace Tarvelo
