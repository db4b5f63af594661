// PENDING: the connection, the login and the user-data exchange
#include "data/profile/PlayerDataHandler.h"
#include "engine/net/SocketIoClient.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "net/socket/UiSocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(SocketEventReceiver);

// Needs the SocketHandler's OnCreate to have run, since that is what sets socketEventReceiver.
SocketEventReceiver& Bus() { return *Root().socketHandler->socketEventReceiver; }
void SocketEventReceiver::EmitUpdateUserGameDataGlobal() {}

SocketHandler::SocketHandler() = default;
SocketHandler::~SocketHandler() = default;
void SocketHandler::OnCreate() { socketEventReceiver = &Find<SocketEventReceiver>("SocketEventReceiver"); }
void SocketHandler::CreateSocketConnection() {}
void SocketHandler::DisconnectFromSocket() {}
// Reports no connection whatever the argument, so callers take their offline path.
bool SocketHandler::IsSocketConnected(bool) const { return false; }
// False tells the caller that nothing was sent.
bool SocketHandler::CallEmit(std::string_view, const Json&) { return false; }
void SocketHandler::SendHttpRequest(std::string_view, const std::string&, const HttpForm&) {}
void SocketHandler::EmitGetPrivateInvitationsCounterGlobal() {}

void UiSocketHandler::EmitGetLBRewards() {}
void UiSocketHandler::CallClearWarning() {}

// Goes straight to the main menu, without a login or a socket.
void LoginManager::GuestLoginSocketConnection() { OpenScreenAtOnce(MainMenuState()); }
void LoginManager::FBLogin() {}
void LoginManager::OnFBLogOut() {}
void LoginManager::ResetData() {}
bool LoginManager::GetLoginType() const { return false; }

// Gives an empty address, which callers must be ready for.
std::string FacebookHandler::GetFbUserPicUrl(const std::string&, FBImageSize) { return {}; }
// The co_return makes this a coroutine, so a caller can await it; it ends without touching the
// image.
Routine FacebookHandler::DownloadFBPic(std::string, Handle<Image>, FBImageSize) { co_return; }

// Returns without sending, so no reply follows and nothing should wait for one.
void PlayerDataHandler::Send4in1Request() {}
void PlayerDataHandler::CallUserData(int) {}

}  // namespace Tarvelo
