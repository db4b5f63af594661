/*
 * Puts a sprite on an image, either from a picture id or from the player's own login. Avatars are
 * set before the call returns, while Facebook pictures go through a routine on the Facebook
 * manager, which is handed a pointer to the image.
 */
#include "menus/profile/ProfilePicHandler.h"

#include "data/IconManager.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "shell/Shell.h"

namespace Tarvelo {

namespace {

void Download(const std::string& fbId, Image& image, FBImageSize size) {
    Root().facebookManager->StartRoutine(FacebookHandler::DownloadFBPic(fbId, &image, size));
}

}  // namespace

void ProfilePicHandler::GetProfilePic(const std::string& imgId, Image& targetImage, FBImageSize imgSize) {
    constexpr int kLongestAvatarId = 5;
    if (imgId.empty()) return;
    // "12" is avatar 12, "123456" has six characters and is downloaded, and "abc" is short but no
    // number, so it is just logged.
    if (Utf16Length(imgId) > kLongestAvatarId) {
        Download(imgId, targetImage, imgSize);
    } else if (const std::optional<int> index = ParseNumber<int>(imgId)) {
        targetImage.SetSprite(Root().iconManager->Avatar(*index));
    } else {
        Log::Warning("<color=red>Could not parse imgId : {0}</color>", imgId);
    }
}

void ProfilePicHandler::ShowOwnPicture(Image& targetImage) {
    const PlayerData& profile = Profile();
    if (profile.loginType == LoginType::Guest) {
        targetImage.SetSprite(PlayerDataHandler::LoadPlayerImage(ImageType::ProfilePic));
    } else if (profile.loginType == LoginType::FB && profile.profilePic.empty()) {
        // No picture is held in the profile yet, so it is fetched by the account's id; otherwise
        // the branch below reuses the one at hand.
        Download(profile.facebookId, targetImage, FBImageSize::SMALL);
    } else if (profile.loginType == LoginType::FB) {
        targetImage.SetSprite(profile.profilePic);
    }
}

}  // namespace Tarvelo
