// Finds out, once a day at most, from which country the player connects. The code goes into the profile,
// and the whole reply travels with the next user-data exchange.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;

class IPTracker final : public Component {
private:
    void OnStart() override { TrackIPAddress(); }

    void TrackIPAddress();
    Routine CheckingForURI();
    void CallAPIForTrackIP();
    void TrackIPAddressCallback(const HttpReply& reply);
};

}  // namespace Tarvelo
