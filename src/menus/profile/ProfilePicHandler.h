// Puts any player's picture into an image.
#pragma once

#include "net/login/FacebookHandler.h"

namespace Tarvelo {

namespace ProfilePicHandler {

// An id of up to five characters is an avatar's number and shows at once. A longer one names a Facebook
// picture, which arrives later or never. An empty or unreadable id leaves the image as it is.
void GetProfilePic(const std::string& imgId, Image& targetImage, FBImageSize imgSize = FBImageSize::SMALL);
// The player's own: a guest's avatar or the Facebook picture. Before any login the image stays as it is.
void ShowOwnPicture(Image& targetImage);

}  // namespace ProfilePicHandler

}  // namespace Tarvelo
