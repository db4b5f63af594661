/*
 * Asks a web service for the player's country when the stored answer is missing or older than a
 * day. On start it either calls at once or first waits for the static game data to bring the
 * address. The callback checks status and length, hands the raw body to PlayerDataHandler, and
 * then stores the country code in the profile.
 */
#include "net/IPTracker.h"

#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"

namespace Tarvelo {

REGISTER_COMPONENT(IPTracker);

namespace {

constexpr TextPref userIPAddressSavedDate{"userIPAddressSavedDate"};
// Only an earlier installation can have left this one.
constexpr TextPref ipCountryUrl{"ipCountryUrl"};
constexpr std::chrono::hours kValidFor{24};
// Passed on, a longer reply would make the server refuse the whole exchange.
constexpr std::size_t kLongestReply = 4096;

struct CountryCodeData {
    // Starts from the known country, so a record that lacks the field leaves the profile's value
    // unchanged.
    std::string countryCode = Profile().sIPCountry;
    RECORD(countryCode)
};

bool IsCountryKnown() {
    const std::optional<ParsedDate> saved = ParseDate(userIPAddressSavedDate.Get());
    // The difference is taken without its sign, so a date far in the future, as after the clock
    // was set back, expires too. Exactly 24 hours still counts as valid.
    return !Profile().sIPCountry.empty() && saved &&
           std::chrono::abs(Service<Clock>().UtcNow() - saved->Utc()) <= kValidFor;
}

}  // namespace

void IPTracker::TrackIPAddress() {
    if (IsCountryKnown()) return;
    if (ipCountryUrl.Get().empty()) {
        StartRoutine(CheckingForURI());
    } else {
        CallAPIForTrackIP();
    }
}

Routine IPTracker::CheckingForURI() {
    co_await Until([] { return GameData().isInitialized && !GameData().GetSettings().ipCountryUrl.empty(); });
    CallAPIForTrackIP();
}

void IPTracker::CallAPIForTrackIP() {
    Service<Network>().Send({HttpMethod::Get, GameData().Get_IpCountryUrl()},
                            {this, &IPTracker::TrackIPAddressCallback});
}

void IPTracker::TrackIPAddressCallback(const HttpReply& reply) {
    // The body stays out of the log: it may hold the player's address.
    Log::Debug("<color=yellow>TrackIPAddress Status Code: </color>{}", Api::StatusOf(reply));
    // Must come before the body is read: without a response the status is 0 and reply.response is
    // null.
    if (Api::StatusOf(reply) != NetworkConstant::responseSuccessCode) return;
    const std::string& body = reply.response->body;
    if (body.size() > kLongestReply)
        return Log::Warning("Exception TrackIPAddressCallback: the reply is too long");

    userIPAddressSavedDate.Set(IsoDateText(Service<Clock>().UtcNow()));
    PlayerDataHandler::Run().isCountryDataCalled = true;
    PlayerDataHandler::Run().countryDataResponse = body;
    // The body has been handed on by now, so a reply that cannot be parsed still reaches the
    // exchange; only the profile stays as it was.
    const std::optional<CountryCodeData> country = FromJson<CountryCodeData>(body);
    if (!country) return Log::Warning("Exception TrackIPAddressCallback: the reply is no JSON record");
    Profile().sIPCountry = country->countryCode;
    PlayerDataHandler::SavePlayerProfile();
}

}  // namespace Tarvelo
