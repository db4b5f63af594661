// The reactions to the server's messages about the account that the connection answers itself, whatever
// screen is shown: the conduct and the clock that a profile brings. The features add their own handlers
// beside these: those about other players are SocialPushes', those about prizes PrizePushes', those about
// the wallet WalletPushes', those about the tables RoomPushes' and the notices NoticePushes'.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UiSocketHandler final : public Component {
public:
    void CallClearWarning();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUserDataReceived(const std::string& response);
    void CheckConduct(int status);
};

}  // namespace Tarvelo
