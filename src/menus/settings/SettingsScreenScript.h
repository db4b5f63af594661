// The settings of both games: music, sound and language, and the way to the information screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvelo {

class Selectable;
class SwitchButtons;

class SettingsScreenScript final : public Component {
public:
    // Applies and stores a LanguageType.
    void OnLanguageChange(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Each is named after the button that was pressed: the "On" button switches off.
    void OnClickMusicOn();
    void OnClickMusicOff();
    void OnClickSoundOn();
    void OnClickSoundOff();

    void OnClickHowToPlay();
    void OnClickRules();
    void OnClickPrivacyAndTerms();
    void OnClickNewMail();
    void OnClickSupportMail();
    void OnClickRate();
    void OnClickBack();
    Routine ReturnFocus(Handle<Selectable> button);

    SwitchButtons* music = nullptr;
    SwitchButtons* sound = nullptr;
    // The button of the information screen that is open over this one.
    Handle<Selectable> opener;
};

}  // namespace Tarvelo
