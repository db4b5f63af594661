// The server's messages about what the player holds: the daily bonus and the free spin that a profile
// brings, the answers to the confirmations of purchases and promoted installs, and a purchase's status
// changed on the server. A pushed profile also shows that the server is there, so the purchases that wait
// for it are sent again. They come whatever screen is shown, so these live beside the bus for the whole
// run.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class WalletPushes final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUserDataReceived(const std::string& response);
    void OnUserDataPushed(const Json& profile);
    void OnIapStatusChanged(const std::string& response);
    Routine ResendPurchases();
};

}  // namespace Tarvelo
