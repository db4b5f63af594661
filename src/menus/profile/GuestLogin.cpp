/*
 * Edits the player's name, picture and country on a working copy, the temp fields of the game
 * controller. OnEnable copies the profile into them, the input field and the two pickers change
 * them, and OnClickNext writes whatever differs back to the profile, saves it and moves on. Back
 * copies the profile over them once more before it leaves. Whether Done can be seen depends on the
 * name alone.
 */
#include "menus/profile/GuestLogin.h"

#include "data/IconManager.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Selection.h"
#include "menus/main/MainMenuScreen.h"
#include "menus/notices/GeneralNotificationPopup.h"
#include "menus/profile/ProfileImageSelection.h"
#include "menus/profile/ShowCountry.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "social/names/AbusiveUserName.h"
#include "social/names/PlayerName.h"

namespace Tarvelo {

REGISTER_COMPONENT(GuestLogin);

namespace {

constexpr const char* kDetails = "EnterLoginDetails";
constexpr const char* kDone = "EnterLoginDetails/DoneButton";

BV::GameController& Choices() { return *BV::GameController::GetInstance(); }

// The profile holds the picture as a number, as that number in text and as a sprite, and the text
// is also stored as a pref. All are set together so that they agree.
void SetProfilePic(int imageIndex) {
    Profile().profilePicId = imageIndex;
    Profile().sImage = std::to_string(imageIndex);
    Profile().profilePic = Root().iconManager->Avatar(imageIndex);
    PlayerConstants::PlayerImageToAdd.Set(Profile().sImage);
}

// `listIndex` is the country's index in the icon manager's table and `place` is its row in the
// drop-down list. Both are stored, because a priority country has two rows and its index alone
// would not tell which one was ticked. An index outside the table makes at() throw.
void SetCountry(int listIndex, int place) {
    Profile().countryIndex = listIndex;
    Profile().sCountryCode = Root().iconManager->allCountries.CountryDetails.at(listIndex).CountryCode;
    PlayerConstants::PlayerCountryToAdd.Set(Profile().sCountryCode);
    Constant::OnSetPrefs("SETINDEX", listIndex);
    GamePlayPrefs::CountryHierarchyIndex.Set(place);
}

void ContinueToMenu() {
    // A guest login would replace the Facebook account.
    if (!Root().socketHandler->IsSocketConnected(false) && Profile().loginType != LoginType::FB)
        return Root().loginManager->GuestLoginSocketConnection();
    Choices().Screen<MainMenuScreen>("MainMenu").isInitialized = false;
    OpenScreenAtOnce(UiScreenState::MainMenu);
}

}  // namespace

InputField& GuestLogin::NameField() const { return Find(kDetails).Find<InputField>("UserNameInputField"); }

void GuestLogin::OnCreate() {
    Node& details = Find(kDetails);
    ButtonAnimation::Wrap(this, Find<Button>(kDone), &GuestLogin::OnClickNext);
    ButtonAnimation::Wrap(this, details.Find<Button>("FbLogInButton"), &GuestLogin::OnClickFbLogin);
    ButtonAnimation::Wrap(this, details.Find<Button>("FbLogOutButton"), &GuestLogin::OnClickFbLogout);
    ButtonAnimation::Wrap(this, details.Find<Button>("Back/BtnBackLock"), &GuestLogin::OnClickBack);
    NameField().onValueChanged.Add(this, &GuestLogin::OnNameChange);
    // Once an avatar is chosen, the focus moves on to Done.
    details.Get<ProfileImageSelection>().avatarChosen.Add(this, &GuestLogin::SetDoneButton);
}

void GuestLogin::OnEnable() {
    const bool isFacebook = Profile().loginType == LoginType::FB;
    Find(kDetails).Find("FbLogInButton").SetActive(!isFacebook);
    Find(kDetails).Find("FbLogOutButton").SetActive(isFacebook);
    // Has to come before DisplayPlayerInfo, which shows the avatar of the temp index and then puts
    // the shown name into the temp name.
    ResetProfile();
    DisplayPlayerInfo();
    BackKey().AddEscClickDelegate(this, &GuestLogin::OnClickBack);
    // Comes last, because DisplayPlayerInfo has by then decided whether Done is visible.
    SetDoneButton();
}

void GuestLogin::OnDisable() { BackKey().RemoveEscClickDelegate(this, &GuestLogin::OnClickBack); }

// Despite the name, the profile stays untouched: it is the source, and the controller's temp
// fields are overwritten.
void GuestLogin::ResetProfile() {
    Choices().tempUsername = Profile().sName;
    Choices().tempProfilePicIndex = Profile().profilePicId;
    Choices().tempCountryIndex = Profile().countryIndex;
}

void GuestLogin::DisplayPlayerInfo() {
    PlayerData& profile = Profile();
    // A default name is made only when both names are empty. With an empty `sName` and the guest
    // name "Robin7", the field shows "Robin7" while `sName` stays empty, so Done later treats it
    // as a new name and stores it.
    if (profile.sName.empty() && profile.guestName.empty())
        profile.sName = profile.guestName = PlayerName::GetDefaultName();
    NameField().SetText(profile.sName.empty() ? profile.guestName : profile.sName);
    // Called directly so that the temp name, the hint and Done match the text without relying on a
    // change event. It also brings in a default name made just above, since ResetProfile had
    // copied the empty one.
    OnNameChange(NameField().GetText());
    Find<ProfileImageSelection>(kDetails).LoadCurrentProfileImage();
    Get<ShowCountry>().DisplaySelectedCountry(profile.countryIndex,
                                              GamePlayPrefs::CountryHierarchyIndex.Get());
}

void GuestLogin::OnNameChange(const std::string& text) {
    // The account's own name may come from the server, which has other rules.
    const bool isKept = !text.empty() && text == Profile().sName;
    // An unchanged name keeps its spaces and skips the check. Anything else is trimmed first and
    // judged in that form, so " Bob " is checked and later stored as "Bob".
    Choices().tempUsername = isKept ? text : Trim(text);
    const bool isDoneAvailable = isKept || PlayerName::IsAcceptable(Choices().tempUsername);
    Node& hint = Find(kDetails).Find("TxtCharLimit");
    hint.SetActive(!isDoneAvailable);
    const bool isComputers = PlayerName::IsComputersName(Choices().tempUsername);
    // The hint gives the reason: a computer's name has its own text, and every other refusal gets
    // the general rule.
    SetTerm(hint, isComputers ? Locale::Name_not_computers : Locale::Name_rule);
    Find(kDone).SetActive(isDoneAvailable);
}

void GuestLogin::SetDoneButton() {
    // An avatar reports after its press, and by then the keyboard or another screen may be on top.
    if (&Service<Selection>().TopScreen() == &GetNode()) Find<Button>(kDone).Select();
}

void GuestLogin::OnClickNext() {
    BV::GameController& choices = Choices();
    // The picture and the name are compared before anything is written, since the setters below
    // change the very profile fields that are compared here.
    const bool isNewPicture = choices.tempProfilePicIndex != Profile().profilePicId;
    const bool isNewName = choices.tempUsername != Profile().sName;
    // A name that has not changed is not checked again. The result is used for the alert at the
    // end.
    const bool isAbusiveName = isNewName && AbusiveUserName::CheckingForAbusingUsername(choices.tempUsername);

    if (isNewPicture) SetProfilePic(choices.tempProfilePicIndex);
    if (choices.tempCountryIndex != Profile().countryIndex)
        SetCountry(choices.tempCountryIndex, Get<ShowCountry>().childIndex);
    if (isNewName) PlayerName::SetUsername(choices.tempUsername);
    PlayerDataHandler::SavePlayerProfile();
    // Before the first login there is no account to tell; the exchange after the login carries the changes.
    if ((isNewPicture || isNewName) && Profile().loginType != LoginType::None)
        PlayerDataHandler::Send4in1Request();

    ContinueToMenu();
    // Comes after ContinueToMenu, so that the way to the menu is started first and the alert is
    // opened after it.
    if (isAbusiveName) GeneralNotificationPopup::Open(GeneralNotificationStatus::AbusiveUsernameAlertMsg);
}

void GuestLogin::OnClickBack() {
    // While the country list is open, Back just closes it, and it takes a second press to leave
    // the screen.
    if (auto& countries = Get<ShowCountry>(); countries.IsOpen()) return countries.OnClickCountrySelection();
    ResetProfile();
    GoBack(FooterIs::Hidden);
}

void GuestLogin::OnClickFbLogin() { Root().loginManager->FBLogin(); }
void GuestLogin::OnClickFbLogout() { Root().loginManager->FacebookLogOut(); }

}  // namespace Tarvelo
