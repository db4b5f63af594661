#include "menus/profile/ProfilePicHandler.h"

#include "data/IconManager.h"
#include "engine/base/Strings.h"
#include "shell/Shell.h"

namespace Tarvelo {

void ProfilePicHandler::GetProfilePic(const std::string& imgId, Image& targetImage, int /*imgSize*/) {
    constexpr int kLongestAvatarId = 5;
    if (imgId.empty()) return;
    if (Utf16Length(imgId) > kLongestAvatarId) {
        // PENDING: the download
    } else if (const std::optional<int> index = ParseNumber<int>(imgId)) {
        targetImage.SetSprite(Root().iconManager->Avatar(*index));
    } else {
        Log::Warning("<color=red>Could not parse imgId : {0}</color>", imgId);
    }
}

}  // namespace Tarvelo
