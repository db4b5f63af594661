/*
 * Sends the guest and Facebook logins and repeats them on a timer. WebRequest stores the callback
 * and enters Login, which asks the subclass for a request, sends it and passes the reply to the
 * subclass's OnReply. From there a reply leads to a repeat, to a silent end, to Fail with an empty
 * token, or to Accept, which updates the profile before it hands over the token. The members
 * inFlight and retry together decide whether a login counts as under way.
 */
#include "net/login/LoginRequests.h"

#include "data/profile/PlayerDataHandler.h"
#include "net/Api.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/login/LoginManager.h"
#include "shell/Shell.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(APILoginGuest);
REGISTER_COMPONENT(APILoginFB);

// What a reply leaves out is reset where there is a default here, and otherwise kept.
struct LoginRequest::Reply {
    // Taken from the profile when the Reply is built, before the JSON is read. A reply holding
    // only LCW 7 thus changes LCW, keeps sName, and sets eNoAds to 0.
    std::string _id = Profile()._id;
    std::string sName = Profile().sName;
    std::string sIPCountry = "0";
    int eNoAds = 0, eSpinPack = 0, eVideoPack = 0;
    int LCW = Profile().LCW, LCL = Profile().LCL, SCW = Profile().SCW, SCL = Profile().SCL;
    int iMaxBuddyCount = Profile().iMaxBuddyCount;
    std::string did;
    RECORD(_id, sName, sIPCountry, eNoAds, eSpinPack, eVideoPack, LCW, LCL, SCW, SCL, iMaxBuddyCount, did)
};

namespace {

using namespace NetworkConstant;

// A new account is a success too; Accept tells the two apart by the status.
bool IsSuccess(int status) { return status == responseSuccessCode || status == responseNewGame; }
bool IsWorthRepeating(int status) { return status == responseInvalidData || status >= responseServerError; }

HttpForm DeviceFields() {
    return {{"did", GetDeviceID()},
            {"nVersion", fmt::format("{}", AppVersion::Current().version)},
            {"nVersionCode", fmt::format("{:.0f}", AppVersion::Current().versionCode)},
            {"nDevice", std::to_string(GetPlatfromCode())},
            {"PKG", Service<Device>().facts.packageId}};
}

// Goes through all the fields instead of stopping at the first empty one, so that the log names
// each of them. Only the index is logged, not the value: 0 is "did", and in the Facebook form 6 is
// "sFacebookId".
bool CheckForEmptyParams(std::string_view origin, const HttpForm& fields) {
    bool isAnyEmpty = false;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (!fields[index].second.empty()) continue;
        Log::Warning("<color=red>{0} : Found null or empty string at index {1} </color>", origin, index);
        isAnyEmpty = true;
    }
    return isAnyEmpty;
}

HttpRequest Post(const char* path, const HttpForm& form) {
    HttpRequest request{HttpMethod::Post, Root().networkHandler->loginUrl + path};
    request.SetForm(form);
    return request;
}

}  // namespace

void LoginRequest::WebRequest(WebRequestGetDelegate callback) {
    responseEvent = std::move(callback);
    Login();
}

void LoginRequest::Login() {
    // Login is reached from WebRequest as well as from the timer. A repeat still pending would
    // otherwise send the request a second time.
    retry.Cancel();
    const bool isReady =
        InternetChecker::IsInternetAvailable(false) && !Root().networkHandler->loginUrl.empty();
    const std::optional<HttpRequest> request = isReady ? MakeRequest() : std::nullopt;
    // Being offline, having no login address and lacking a required value are treated alike: all
    // is tested again after 5 seconds.
    if (!request) return TryToReconnect(kSoon);

    Log::Debug("<color=yellow>Login URL: {}</color>", request->url);
    // A new request takes the place of the one in flight, so two replies can't both reach OnReply.
    Service<Network>().Abort(inFlight);
    inFlight = Service<Network>().Send(*request, {this, [this](const HttpReply& reply) {
                                                      // Cleared before OnReply, so that from here on
                                                      // IsUnderWay depends only on whether the handler has
                                                      // set up a repeat.
                                                      inFlight = Network::RequestId::None;
                                                      OnReply(reply);
                                                  }});
}

void LoginRequest::TryToReconnect(int seconds) {
    retry.Cancel();
    retry = Invoke(seconds, &LoginRequest::Login);
}

void LoginRequest::Postpone() {
    TryToReconnect(kLater);
    LoginManager::ShowWaitingMarker();
}

void LoginRequest::Accept(const HttpResponse& response, const Reply& reply) {
    if (response.status == responseNewGame) PlayerDataHandler::Run().isNewUser = true;
    // Copies every field of the reply, including the defaults. A value that must survive has to be
    // put into the reply beforehand, as both OnReply methods do.
    OverwriteFromJson(ToJson(reply), Profile());
    PlayerDataHandler::SavePlayerProfile();
    retry.Cancel();
    // The callback opens the socket, so the profile is updated and saved before it runs.
    responseEvent(response.Header("authorization"));
    PlayerDataHandler::CallUserData(0);
}

std::optional<HttpRequest> APILoginGuest::MakeRequest() const {
    HttpForm fields = DeviceFields();
    // Checked before the name and picture are added, because those two are optional: a player
    // without a name can still log in.
    if (CheckForEmptyParams("LoginGuest", fields)) return std::nullopt;
    if (!Profile().sName.empty()) fields.emplace_back("sName", Profile().sName);
    if (!Profile().sImage.empty()) fields.emplace_back("sImage", Profile().sImage);
    return Post(loginGuest, EncryptionDecryptionManager::APIFormData(fields));
}

void APILoginGuest::OnReply(const HttpReply& reply) {
    if (!reply.response) {
        Log::Debug("Guest Login request state : {}", NameOf(reply.state));
        return TryToReconnect(kSoon);
    }
    const int status = reply.response->status;
    Log::Debug("<color=red>Guest login call status code: </color>{}", status);
    if (IsWorthRepeating(status) || status == responsePreconditionFailedCode) return Postpone();
    // Any other status ends the attempt without a repeat and without the callback, so the stored
    // token stays as it was.
    if (!IsSuccess(status)) return;

    std::optional<Reply> account =
        FromJson<Reply>(Api::Deciphered(reply.response->body, "ServerReply").value_or(""));
    if (!account) {
        Log::Warning("Exception GuestLoginToServerCallback: the reply is unreadable");
        // The repeat is set up before Fail, so that IsUnderWay is already true when the callback
        // runs.
        TryToReconnect(kSoon);
        return Fail();
    }
    // The device id in a guest's reply is not taken over; the profile's own is put back.
    account->did = Profile().did;
    Accept(*reply.response, *account);
}

std::optional<HttpRequest> APILoginFB::MakeRequest() const {
    HttpForm fields = DeviceFields();
    fields.insert(fields.end(), {{"bNormalLogin", std::to_string(Profile().isFBNormalLogin)},
                                 {"sFacebookId", Profile().facebookId},
                                 {"sFacebookSecretId", Profile().fbAccessToken}});
    if (CheckForEmptyParams("LoginFB", fields)) return std::nullopt;
    return Post(loginFB, fields);
}

void APILoginFB::OnReply(const HttpReply& reply) {
    if (!reply.response) {
        Log::Debug("FB Login request state : {}", NameOf(reply.state));
        // Unlike the guest login, only the state Error leads to a repeat, after 60 seconds instead
        // of 5.
        if (reply.state == HttpRequestState::Error) TryToReconnect(kLater);
        return;
    }
    const int status = reply.response->status;
    Log::Debug("<color=red>FB login call status code: </color>{}", status);
    Log::Debug("<color=red>FB login callback: </color>{}", Redacted(reply.response->body));
    if (IsWorthRepeating(status)) return Postpone();
    if (!IsSuccess(status)) return;

    std::optional<Reply> account = FromJson<Reply>(reply.response->body);
    if (!account) {
        Log::Warning("Exception FBLoginToServerCallback: the reply is unreadable");
        // No repeat here: the empty token makes FacebookHandler set the login type to None.
        return Fail();
    }
    // The limit on buddies sent with a Facebook login is ignored, whereas a guest's is taken over.
    account->iMaxBuddyCount = Profile().iMaxBuddyCount;
    Accept(*reply.response, *account);
}

}  // namespace Tarvelo
