#include "server/accounts/GuestLogin.h"

#include "server/accounts/Appearance.h"

namespace Tarvelo::StandIn {
namespace {

constexpr std::size_t kLongestDeviceId = 256;

// The game resets the IP country and the three packs before it reads this.
Json LoginReply(const Account& account) {
    return {{"_id", account._id},
            {"sName", account.sName},
            {"sIPCountry", account.sIPCountry.value_or("")},
            {"eNoAds", account.eNoAds},
            {"eSpinPack", account.eSpinPack},
            {"eVideoPack", account.eVideoPack},
            {"LCW", account.LCW},
            {"LCL", account.LCL},
            {"SCW", account.SCW},
            {"SCL", account.SCL},
            {"iMaxBuddyCount", account.iMaxBuddyCount}};
}

}  // namespace

GuestLogin::GuestLogin(Context& server) : server(server) {
    server.routes.AddPublic(HttpMethod::Post, "/api/v1/auth/guest",
                            std::bind_front(&GuestLogin::LogIn, this));
}

HttpResponse GuestLogin::LogIn(const Request& request) {
    const Json payload = request.Payload();
    const std::string deviceId = JsonField<std::string>(payload, "did").value_or("");
    Require(!deviceId.empty() && deviceId.size() <= kLongestDeviceId, "the device id is missing or too long");
    auto appearance = ReadRecord<Appearance>(payload);
    // The game logs in with the name it holds, which may be one that is not taken here, and shows the reply's
    // name from then on: a login refused for it would keep the player offline for good.
    if (appearance.sName && !IsName(*appearance.sName)) appearance.sName.reset();

    const std::optional<Account> known = server.accounts.FindByDevice(deviceId);
    const std::string id = known ? known->_id : server.accounts.Create(deviceId)._id;
    const Account account = server.accounts.Update(id, std::bind_front(&Appearance::ApplyTo, appearance));

    HttpResponse response =
        TextResponse(server.payloads.Seal(LoginReply(account)), known ? Status::kOk : Status::kCreated);
    response.headers.emplace_back("authorization", server.accounts.IssueToken(id));
    return response;
}

}  // namespace Tarvelo::StandIn
