// The profile editor: name, avatar and country. The choices wait on the Ludo controller and start afresh
// from the profile each time the screen is shown. Done commits them and, without a connection, logs in.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InputField;

class GuestLogin final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    InputField& NameField() const;
    void ResetProfile();
    void DisplayPlayerInfo();
    void OnNameChange(const std::string& text);
    // Does nothing while an unacceptable name keeps Done out of sight.
    void SetDoneButton();

    void OnClickNext();
    void OnClickBack();
    void OnClickFbLogin();
    void OnClickFbLogout();
};

}  // namespace Tarvelo
