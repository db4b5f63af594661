/*
 * Connects the settings buttons to the sound service, the preferences and the other screens.
 * Creation finds the two switches and wires the buttons; each enabling then brings the switches in
 * line with the stored preferences. A handler that opens another screen first notes its button in
 * opener, and the next enabling uses that to put the focus back. The back key handler is added and
 * removed together with the screen.
 */
#include "menus/settings/SettingsScreenScript.h"

#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "engine/devices/Device.h"
#include "engine/ui/Input.h"
#include "kit/SwitchButtons.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/localization/LanguageSelectionSettings.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(SettingsScreenScript);

namespace {

// True from two touches on. Handlers that change the screen use it to drop a press made while
// another finger is down.
bool IsMultiTouch() { return Service<Input>().TouchCount() > 1; }

// Takes one state for each game, as their screens belong to separate enums, and opens the one for
// the game in play.
void ClickAndOpen(int ludoState, int snlState) {
    PlayClick();
    OpenScreen(StateOfCurrentGame(ludoState, snlState));
}

}  // namespace

void SettingsScreenScript::OnCreate() {
    using Self = SettingsScreenScript;
    Node& content = Find("Content");
    // Kept for OnEnable and the click handlers, which use both pointers without a null test, so
    // the wiring here has to come first.
    music = &content.Find<SwitchButtons>("AudioParent/BtnMusic");
    sound = &content.Find<SwitchButtons>("AudioParent/BtnSound");
    music->On().onClick.Add(this, &Self::OnClickMusicOn);
    music->Off().onClick.Add(this, &Self::OnClickMusicOff);
    sound->On().onClick.Add(this, &Self::OnClickSoundOn);
    sound->Off().onClick.Add(this, &Self::OnClickSoundOff);
    content.Find<Button>("GameParent/BtnHowToPlay").onClick.Add(this, &Self::OnClickHowToPlay);
    content.Find<Button>("GameParent/BtnRules").onClick.Add(this, &Self::OnClickRules);
    content.Find<Button>("PolicyParent/BtnPrivacyAndTerms").onClick.Add(this, &Self::OnClickPrivacyAndTerms);
    // The handler names run crosswise to the buttons: BtnSupportMail opens the email screen and
    // BtnNewMail the support form. The openers set in the handlers follow the buttons, so a change
    // here needs one there.
    content.Find<Button>("SupportMail/BtnSupportMail").onClick.Add(this, &Self::OnClickNewMail);
    content.Find<Button>("SupportMail/BtnNewMail").onClick.Add(this, &Self::OnClickSupportMail);
    content.Find<Button>("Rate/BtnRate").onClick.Add(this, &Self::OnClickRate);
    content.Find<Text>("VersionParent/TxtVersion").SetText(AppVersion::GetBundleVersion());
}

void SettingsScreenScript::OnEnable() {
    BackKey().AddEscClickDelegate(this, &SettingsScreenScript::OnClickBack);
    // The exchange clears opener, so the focus is given back once and a later enabling from
    // elsewhere leaves it alone.
    if (opener) StartRoutine(ReturnFocus(std::exchange(opener, nullptr)));
    music->Show(GamePlayPrefs::isMusicOn.Get());
    sound->Show(GamePlayPrefs::isSFXOn.Get());
    // Snakes and Ladders has no such screens; the buttons would only lead back to its menu.
    for (const char* ludoOnly : {"Content/GameParent", "Content/SupportMail/BtnSupportMail"}) {
        Find(ludoOnly).SetActive(Root().currGameType != Games::SNL);
    }
}

// Back from a screen opened here, to the button that opened it, once the buttons have woken too.
Routine SettingsScreenScript::ReturnFocus(Handle<Selectable> button) {
    co_await EndOfFrame();
    // Tested after the wait, because the button may have gone or become unusable by the end of the
    // frame.
    if (button && button->IsUsable()) button->Select();
}

void SettingsScreenScript::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &SettingsScreenScript::OnClickBack);
}

void SettingsScreenScript::OnClickMusicOn() {
    Sounds().MusicOff();
    music->Show(false).Select();
}

void SettingsScreenScript::OnClickMusicOff() {
    Sounds().MusicOn();
    PlayClick();
    music->Show(true).Select();
}

void SettingsScreenScript::OnClickSoundOn() {
    Sounds().SFXoff();
    sound->Show(false).Select();
}

void SettingsScreenScript::OnClickSoundOff() {
    // Effects come back on before the click is played; in the reverse order the click would be
    // asked for while they are still off. The handler that switches them off plays none.
    Sounds().SFXon();
    PlayClick();
    sound->Show(true).Select();
}

void SettingsScreenScript::OnClickHowToPlay() {
    // Noted before the screen changes, so that it is in place when this one is enabled again.
    opener = &Find<Button>("Content/GameParent/BtnHowToPlay");
    ClickAndOpen(UiScreenState::HowToPlayScreen, UIState::MainMenu);
}
void SettingsScreenScript::OnClickPrivacyAndTerms() {
    opener = &Find<Button>("Content/PolicyParent/BtnPrivacyAndTerms");
    ClickAndOpen(UiScreenState::PrivacyAndTerms, UIState::PrivacyAndTerms);
}
void SettingsScreenScript::OnClickNewMail() {
    opener = &Find<Button>("Content/SupportMail/BtnSupportMail");
    ClickAndOpen(UiScreenState::EmailScreen, UIState::MainMenu);
}

void SettingsScreenScript::OnClickRules() {
    opener = &Find<Button>("Content/GameParent/BtnRules");
    PlayClick();
    // Does not go through ClickAndOpen, since that opens by OpenScreen and this one opens at once.
    OpenScreenAtOnce(StateOfCurrentGame(UiScreenState::RulesScreen, UIState::MainMenu));
}

void SettingsScreenScript::OnClickSupportMail() {
    // Both tests come before opener is set, so a refused press leaves no button waiting for the
    // focus.
    if (!InternetChecker::IsInternetAvailable(true) || IsMultiTouch()) return;
    opener = &Find<Button>("Content/SupportMail/BtnNewMail");
    ClickAndOpen(UiScreenState::SupportEmailScreen, UIState::SupportEmailScreen);
}

void SettingsScreenScript::OnClickRate() {
    if (!InternetChecker::IsInternetAvailable(true)) return;
    PlayClick();
    OpenLink(Constant::BrimvaleLink());
}

void SettingsScreenScript::OnClickBack() {
    if (IsMultiTouch()) return;
    PlayClick();
    // The language choices are a popup over the screen, which back closes alone.
    auto& language = Find<LanguageSelectionSettings>("Content/LanguageParent/BtnLanguage");
    // With the popup open, the first press closes it and leaves the banner up; a second press
    // hides the banner and leaves the screen.
    if (language.IsOpen()) return language.Close();
    Root().adController->HideBanner(AdType::BANNER);
    GoBackAtOnce();
}

void SettingsScreenScript::OnLanguageChange(int index) {
    PlayClick();
    // The index is cast without a range test, so the caller must pass a value of LanguageType.
    Root().localizationManager->ChooseLanguage(static_cast<LanguageType>(index));
}

}  // namespace Tarvelo
