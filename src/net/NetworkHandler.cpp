/*
 * Holds the base address of the game server and passes login requests on to the two login
 * components. OnCreate sets the log level and starts a routine that builds the address as soon as
 * the static game data is there.
 */
#include "net/NetworkHandler.h"

#include "data/static/GameDataHandler.h"
#include "data/static/ServerAddresses.h"
#include "net/NetworkConstant.h"
#include "net/login/LoginRequests.h"

namespace Tarvelo {

REGISTER_COMPONENT(NetworkHandler);

void NetworkHandler::OnCreate() {
    // On the live server only errors are logged, which also silences the debug lines with plain
    // texts.
    if (ServerAddresses(Service<Settings>()).Type() == ServerType::Live) Log::SetLevel(Log::Level::Error);
    StartRoutine(BuildBaseAddress());
}

Routine NetworkHandler::BuildBaseAddress() {
    // Instance is tested first, as the handler may not exist yet when this component is created.
    co_await Until([] { return GameDataHandler::Instance && GameData().isInitialized; });
    loginUrl = fmt::format("{}://{}{}{}{}", serverConfig.httpType, serverConfig.loginUrl,
                           NetworkConstant::apiEndPoint, NetworkConstant::versionEndPoint,
                           serverConfig.loginVerCode);
}

void NetworkHandler::GuestLoginRequest(WebRequestGetDelegate response) {
    Find<APILoginGuest>("APILoginGuest").WebRequest(std::move(response));
}

void NetworkHandler::FBLoginRequest(WebRequestGetDelegate response) {
    Find<APILoginFB>("APILoginFB").WebRequest(std::move(response));
}

}  // namespace Tarvelo
