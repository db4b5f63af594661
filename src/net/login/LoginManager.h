// Logs the player in and chooses the first screen.
// PENDING: the login flow
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LoginManager final : public Component {
public:
    void Login(const std::string& accessToken);
};

}  // namespace Tarvelo
