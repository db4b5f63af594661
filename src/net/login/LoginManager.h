// Logs the player in, by the stored token and login type, and chooses the screen that follows. Nobody
// waits for the server: the main menu shows at once, and the requests repeat until they get through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvelo {

class LoginManager final : public Component {
public:
    // With a token: connects and shows the main menu. Without: logs in as before, or asks how.
    void Login(const std::string& authToken);
    // After the server has refused the token. A guest stays on the screen, or in the match, that is showing,
    // and a guest login under way is left to finish: it connects with the token it brings.
    void LoginAgain();
    // A guest login is in flight or waits to be sent again; the socket then waits for its token.
    bool IsLoggingIn() const;
    // Makes the player a guest, logs in and shows the main menu.
    void GuestLoginSocketConnection();

    // This edition has no Facebook sign-in: it only tells the player so. Callers leave the socket and the
    // token alone.
    void FBLogin();
    void FacebookLogOut() {}
    // What a sign-in would end in.
    void OnFBLoginSuccess();
    void OnFBLogOut();

    // Forgets the login and the stored profile.
    void ResetData();
    // Whether a token is stored.
    bool GetLoginType() const;

    // For the login requests. An empty token only clears the stored one.
    static void ConnectWith(const std::string& token);
    // Tells the main menu, if it shows, that the socket waits for a login.
    static void ShowWaitingMarker();

    // A guest login was sent, or its token came: the account that the main menus show may change.
    Event<> onGuestLogin;
    // The main menu shows while the socket waits for a login.
    Event<> onWaitingForLogin;
    // The login and the stored profile were forgotten.
    Event<> onLoginReset;

private:
    void LoginWithoutToken();
    void SendGuestLogin();
    void OnGuestToken(const std::string& token);
};

}  // namespace Tarvelo
