/*
 * Fetches profile pictures by web address and logs in to the game server with the profile's
 * Facebook data. Pictures pass through Download, which writes its Sprite only on success, so
 * callers read an empty Sprite as a failure. FetchProfileImage and ProfileImgaeResponse share a
 * cache keyed by address, while DownloadFBPic bypasses it and may store its result in the profile.
 * The login's token comes back to OnToken, which hands it to LoginManager.
 */
#include "net/login/FacebookHandler.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "net/Api.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "net/login/LoginManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(FacebookHandler);

namespace {

// The id may be another player's text, and must stay one segment of the path.
std::string PictureAddress(const std::string& id) {
    return fmt::format("{}/{}/picture", Service<Settings>().Get("facebook.pictures"),
                       ReplaceAll(PercentEncode(id), ".", "%2E"));
}

// Leaves `sprite` alone when the download fails.
Routine Download(std::string url, Sprite* sprite) {
    const HttpRequest request{HttpMethod::Get, url};
    HttpReply reply;
    co_await Api::Fetch(request, &reply);
    const bool hasCome = Api::StatusOf(reply) == NetworkConstant::responseSuccessCode;
    if (const auto picture =
            hasCome ? Service<Display>().AddPicture(url, reply.response->body) : std::nullopt) {
        *sprite = *picture;
    } else {
        Log::Warning("A profile picture could not be downloaded (status {})", Api::StatusOf(reply));
    }
}

}  // namespace

// With SMALL, the id 42 gives an address that ends in "/42/picture?width=128".
std::string FacebookHandler::GetFbUserPicUrl(const std::string& url, FBImageSize imgSize) {
    if (url.starts_with("https://")) return url;
    return fmt::format("{}?width={}", PictureAddress(url), static_cast<int>(imgSize));
}

// The strings are copies because the routine outlives the call that starts it. The handle and the
// profile's id are tested after the download, since either may have changed during the wait.
Routine FacebookHandler::DownloadFBPic(std::string fbId, Handle<Image> profilePic, FBImageSize imgSize) {
    if (fbId.empty()) co_return;
    Sprite picture;
    co_await Download(GetFbUserPicUrl(fbId, imgSize), &picture);
    if (picture.empty()) co_return;
    if (profilePic) profilePic->SetSprite(picture);
    if (fbId != Profile().facebookId) co_return;
    Profile().profilePic = picture;
    PlayerDataHandler::SavePlayerProfile();
}

void FacebookHandler::FetchProfileImage(const std::string& id, Image& image) {
    ProfileImgaeResponse(PictureAddress(id), image);
}

void FacebookHandler::ProfileImgaeResponse(const std::string& imageurl, Image& image) {
    StartRoutine(LoadCached(imageurl, &image));
}

Routine FacebookHandler::LoadCached(std::string url, Handle<Image> image) {
    // The reference survives the wait, because a std::map never moves its elements when others are
    // inserted. A failed download leaves the entry empty, so the next call for this address tries
    // again.
    Sprite& picture = dpLookupDict[url];
    if (picture.empty()) co_await Download(url, &picture);
    if (image && !picture.empty()) image->SetSprite(picture);
}

void FacebookHandler::FBLoginSocketConnection() {
    if (!InternetChecker::IsInternetAvailable(true)) return Root().loginManager->GuestLoginSocketConnection();
    Log::Debug("FB Socket Connection");
    Root().networkHandler->FBLoginRequest({this, &FacebookHandler::OnToken});
}

void FacebookHandler::OnToken(const std::string& token) {
    LoginManager::ConnectWith(token);
    // An empty token reports a failed login. The type goes back to None and is saved, so that
    // Login no longer takes the Facebook branch.
    if (!token.empty()) return;
    Profile().loginType = LoginType::None;
    PlayerDataHandler::SavePlayerProfile();
}

void FacebookHandler::OnHideGame(bool isGameShown) { Service<Scheduler>().timeScale = isGameShown ? 1 : 0; }

}  // namespace Tarvelo
