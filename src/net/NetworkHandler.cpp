#include "net/NetworkHandler.h"

#include "data/static/GameDataHandler.h"
#include "data/static/ServerAddresses.h"
#include "net/NetworkConstant.h"

namespace Tarvelo {

REGISTER_COMPONENT(NetworkHandler);

void NetworkHandler::OnCreate() {
    if (ServerAddresses(Service<Settings>()).Type() == ServerType::Live) Log::SetLevel(Log::Level::Error);
    StartRoutine(BuildBaseAddress());
}

Routine NetworkHandler::BuildBaseAddress() {
    co_await Until([] { return GameDataHandler::Instance && GameData().isInitialized; });
    loginUrl = fmt::format("{}://{}{}{}{}", serverConfig.httpType, serverConfig.loginUrl,
                           NetworkConstant::apiEndPoint, NetworkConstant::versionEndPoint,
                           serverConfig.loginVerCode);
}

}  // namespace Tarvelo
