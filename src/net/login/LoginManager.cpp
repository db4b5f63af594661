#include "net/login/LoginManager.h"

#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LoginManager);

void LoginManager::Login(const std::string& /*accessToken*/) { OpenScreen(UiScreenState::MainMenu); }

}  // namespace Tarvelo
