/*
 * Connects the buttons of the login choice to their actions, and holds the back key while the
 * screen is enabled. The Facebook button goes to LoginManager, while the guest button only opens
 * the next screen and starts no login itself.
 */
#include "net/login/SelectLoginType.h"

#include "net/login/LoginManager.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

REGISTER_COMPONENT(SelectLoginType);

void SelectLoginType::OnCreate() {
    ButtonAnimation::Wrap(this, Find<Button>("BtnFbLogin"), &SelectLoginType::OnclickFbLogin);
    ButtonAnimation::Wrap(this, Find<Button>("BtnGuestLogin"), &SelectLoginType::OnclickGuestLogin);
    Find<Button>("BtnPrivacyPolicy").onClick.Add(this, &SelectLoginType::OnClickPrivacyPolicy);
}

// Added and removed in pairs, so that the back key reaches this screen only while it is enabled.
void SelectLoginType::OnEnable() { BackKey().AddEscClickDelegate(this, &SelectLoginType::OnClickBack); }
void SelectLoginType::OnDisable() { BackKey().RemoveEscClickDelegate(this, &SelectLoginType::OnClickBack); }

void SelectLoginType::OnclickFbLogin() {
    Log::Debug("Login to faceBook");
    Root().loginManager->FBLogin();
}

void SelectLoginType::OnclickGuestLogin() {
    Log::Debug("Login to Guest login");
    OpenScreenAtOnce(UiScreenState::GuestLoginScreen);
}

void SelectLoginType::OnClickPrivacyPolicy() { OpenScreen(UiScreenState::PrivacyAndTerms, FooterIs::Hidden); }
// Claims the key and answers with a message, since the player must choose.
void SelectLoginType::OnClickBack() { Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_); }

}  // namespace Tarvelo
