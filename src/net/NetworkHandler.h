// Where the game server is, and the two ways of logging in to it. Requests are made with net/Api.h.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/core/Component.h"

namespace Tarvelo {

// With the access token, or with the empty text after an unreadable reply.
using WebRequestGetDelegate = Callback<const std::string&>;

class NetworkHandler final : public Component {
public:
    // Kept up to date by GameDataHandler.
    ServerConfigDatum serverConfig;
    // The base address of the request API; empty until the static game data has been asked for once.
    std::string loginUrl;

    void GuestLoginRequest(WebRequestGetDelegate response);
    void FBLoginRequest(WebRequestGetDelegate response);

private:
    void OnCreate() override;
    Routine BuildBaseAddress();
};

}  // namespace Tarvelo
