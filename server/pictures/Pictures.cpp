#include "server/pictures/Pictures.h"

namespace Tarvelo::StandIn {

Pictures::Pictures(Context& server) {
    // A route for each, so that no name from outside becomes a path.
    for (const std::string name : {"how-to-play.png", "campaign.png"}) {
        server.routes.AddPublic(HttpMethod::Get, "/pictures/" + name, [&server, name](const Request&) {
            return HttpResponse{
                Status::kOk, server.readAsset("data/Pictures/" + name), {{"content-type", "image/png"}}};
        });
    }
}

}  // namespace Tarvelo::StandIn
