/*
 * Turns the stored token and login type into a socket connection, a guest login or a choice of
 * screen. Login disconnects first, then connects if it has a token and otherwise branches on the
 * login type. Guest logins run through SendGuestLogin, and their token returns through
 * OnGuestToken to ConnectWith, which stores it before the socket is opened. ResetData clears the
 * state these paths read, so it must run before a new login is chosen.
 */
#include "net/login/LoginManager.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginRequests.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(LoginManager);

namespace {

// Each game has its own state for this screen, and StateOfCurrentGame picks the one to compare
// with.
bool IsPickingFriends() {
    return Screens().currState ==
           StateOfCurrentGame(UiScreenState::AddFriendAndBuddyScreen, UIState::AddFriendAndBuddyScreen);
}

}  // namespace

void LoginManager::Login(const std::string& authToken) {
    Log::Debug("Login Call: ");
    Root().socketHandler->DisconnectFromSocket();
    if (authToken.empty()) return LoginWithoutToken();

    // APILoginFB sends this flag as "bNormalLogin": 0 after a login with a stored token, 1 when
    // LoginWithoutToken ran.
    if (Profile().loginType == LoginType::FB) Profile().isFBNormalLogin = 0;
    Root().socketHandler->CreateSocketConnection();
    IsPickingFriends() ? GoBack() : OpenScreenAtOnce(MainMenuState());
}

void LoginManager::LoginWithoutToken() {
    const LoginType type = Profile().loginType;
    if (type == LoginType::Guest) {
        GuestLoginSocketConnection();
    } else if (type == LoginType::FB) {
        Profile().isFBNormalLogin = 1;
        FBLogin();
    } else if (type == LoginType::None && Root().currGameType == Games::LUDO) {
        // Snakes and Ladders has no such screen, and is played on without an account.
        OpenScreen(UiScreenState::SelectLoginScreen, FooterIs::Hidden);
    }
}

void LoginManager::LoginAgain() {
    // Only a guest can be logged in again without a change of screen; the other types take the
    // whole path of Login with no token.
    if (Profile().loginType != LoginType::Guest) return Login("");
    // Each refused attempt of the socket comes here, and another login would abort the slow one under way.
    if (IsLoggingIn()) return;
    Root().socketHandler->DisconnectFromSocket();
    SendGuestLogin();
}

// Looks at the guest request alone; a Facebook login under way does not count.
bool LoginManager::IsLoggingIn() const {
    return Root().networkHandler->Find<APILoginGuest>("APILoginGuest").IsUnderWay();
}

void LoginManager::GuestLoginSocketConnection() {
    Profile().loginType = LoginType::Guest;
    PlayerDataHandler::SavePlayerProfile();
    SendGuestLogin();
    OpenScreenAtOnce(MainMenuState());
}

void LoginManager::SendGuestLogin() {
    onGuestLogin();
    Log::Debug("Guest Login Call");
    Root().networkHandler->GuestLoginRequest({this, &LoginManager::OnGuestToken});
    Root().analyticsManager->LogEvent("login", "Login_Guest", "Login_Success_Guest");
}

// Also called with an empty token when the reply was unreadable. ConnectWith then clears the
// stored token and opens no socket, while the request repeats by itself.
void LoginManager::OnGuestToken(const std::string& token) {
    onGuestLogin();
    ConnectWith(token);
}

void LoginManager::ConnectWith(const std::string& token) {
    NetworkConstant::SetAccessToken(token);
    if (token.empty()) return;
    // Set before the socket is created, so that the flag is already there when the connection
    // comes up.
    NetworkConstant::bConnectAfterLogin.Set(1);
    Root().socketHandler->CreateSocketConnection();
}

void LoginManager::ShowWaitingMarker() {
    if (Screens().currState == MainMenuState()) Root().loginManager->onWaitingForLogin();
}

void LoginManager::FBLogin() {
    if (InternetChecker::IsInternetAvailable(true)) Screens().ShowToast(Locale::Facebook_login_unavailable);
}

void LoginManager::OnFBLoginSuccess() {
    ResetData();
    Root().analyticsManager->LogEvent("login", "Login_FB", "Login_Success_FB");
    if (!IsPickingFriends()) OpenScreenAtOnce(MainMenuState());
}

void LoginManager::OnFBLogOut() {
    ResetData();
    // ResetData has just emptied the token and set the type to None, so this call ends in
    // LoginWithoutToken, which in Ludo opens the login choice.
    Login(NetworkConstant::AccessToken());
}

void LoginManager::ResetData() {
    PlayerData& profile = Profile();
    profile.sName = profile.guestName;
    // The picture falls back to the chosen avatar, whose number is kept as text: 3 becomes "3".
    profile.sImage = std::to_string(profile.profilePicId);
    // The Ludo controller may not exist, in which case there is no temporary name to correct.
    if (auto* ludo = BV::GameController::GetInstance()) ludo->tempUsername = profile.sName;
    profile.loginType = LoginType::None;
    profile.facebookId = profile.facebookName = profile.fbAccessToken = profile.profilePic = "";
    // Saved all the same, which also removes the Facebook token from the secret store.
    PlayerDataHandler::SavePlayerProfile();
    GameConstants::PlayerDataJSON.Set("");

    NetworkConstant::SetAccessToken("");
    PlayerConstants::DeleteKey(PlayerConstants::PreLevel.key);
    Root().facebookManager->ClearFriendList();
    // Raised once the profile, token and friend list are cleared, so listeners that read them see
    // the state after the reset.
    onLoginReset();
    PlayerDataHandler::Run().isPlayerDataUpdated = false;
}

bool LoginManager::GetLoginType() const { return !NetworkConstant::AccessToken().empty(); }

}  // namespace Tarvelo
