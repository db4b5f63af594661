/*
 * Merges two JSON assets into one document at construction, then serves it sealed with the current
 * time, and answers the country lookup from a setting rather than from the request.
 */
#include "server/staticdata/StaticData.h"

namespace Tarvelo::StandIn {

StaticData::StaticData(Context& server) : server(server) {
    document = Json::parse(server.readAsset("data/GameData/StaticGameDataJSON.json"));
    // Comes second, so that its members replace those of the same name.
    document.update(Json::parse(server.readAsset("data/GameData/EN/StaticGameDataJSON.json")));
    server.routes.AddPublic(HttpMethod::Get, "/api/v2/json/get/BV/:version/:platform",
                            std::bind_front(&StaticData::Download, this));
    server.routes.AddPublic(HttpMethod::Get, "/ip-country",
                            std::bind_front(&StaticData::LookUpCountry, this));
}

// Always in full: the version that the game names may be that of another server's document.
HttpResponse StaticData::Download(const Request&) const {
    // A copy, so the stamp never enters the shared document.
    Json stamped = document;
    stamped["server_timestamp"] = IsoDateText(server.clock.UtcNow());
    return TextResponse(server.payloads.SealDocument(stamped));
}

HttpResponse StaticData::LookUpCountry(const Request&) const {
    return JsonResponse({{"countryCode", server.settings.Get("standIn.country")}});
}

}  // namespace Tarvelo::StandIn
