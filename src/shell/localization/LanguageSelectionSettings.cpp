#include "shell/localization/LanguageSelectionSettings.h"

#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(LanguageSelectionSettings);

namespace {

// By LanguageType: the names of the choices. Arabic is not offered here.
constexpr std::array kLanguages{"English", "हिन्दी", "Indonesian"};
// By LanguageType: each language as it calls itself, also Arabic, which can be on from before.
constexpr std::array kOwnNames{"English", "हिन्दी", "Bahasa Indonesia", "العربية"};

int CurrentIndex() { return static_cast<int>(Root().localizationManager->currentLanguage); }

}  // namespace

void LanguageSelectionSettings::OnCreate() {
    Get<Button>().onClick.Add(this, &LanguageSelectionSettings::OnClickOpen);
}

void LanguageSelectionSettings::AddChoices() {
    for (int index = 0; index < std::ssize(kLanguages); ++index) AddChoice(index);
    for (std::size_t below = 1; below < toggles.size(); ++below) {
        toggles[below]->SetLink(Direction::Up, toggles[below - 1]);
        toggles[below - 1]->SetLink(Direction::Down, toggles[below]);
    }
}

void LanguageSelectionSettings::AddChoice(int index) {
    Node& choice = Panel().Find("Content").Instantiate("shell/localization/LanguageToggle");
    choice.SetName(kLanguages[index]);
    choice.Find<Text>("Label").SetText(kOwnNames[index]);
    choice.Find<Text>("Label").SetFont(LocalizationManager::GetFontData(static_cast<LanguageType>(index)));

    Toggle& toggle = *toggles.emplace_back(&choice.Get<Toggle>());
    toggle.SetIsOn(index == CurrentIndex());
    toggle.onValueChanged.Add(this, [this, index](bool isOn) { OnToggle(index, isOn); });
    // Also for the language that is already on, or the remote could not leave without changing it.
    toggle.onClick.Add(this, &LanguageSelectionSettings::Close);
}

void LanguageSelectionSettings::ShowCurrent() {
    Find<Text>("TxtCurrent").SetText(kOwnNames.at(CurrentIndex()));
}

void LanguageSelectionSettings::OnClickOpen() {
    Log::Debug("Clicked on main button");
    // Made when first opened, since few players ever open them: so the settings open without them.
    if (toggles.empty()) AddChoices();
    Panel().SetActive(true);
    // On the language in use, which Arabic, not offered here, cannot be.
    const int current = CurrentIndex();
    (current < std::ssize(toggles) ? toggles[current] : toggles.front())->Select();
}

void LanguageSelectionSettings::OnToggle(int index, bool isOn) {
    if (!isOn) return;
    Root().localizationManager->ChooseLanguage(static_cast<LanguageType>(index));
    ShowCurrent();
}

void LanguageSelectionSettings::Close() {
    Panel().SetActive(false);
    Get<Button>().Select();
}

}  // namespace Tarvelo
