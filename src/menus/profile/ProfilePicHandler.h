// Puts any player's picture into an image.
#pragma once

#include <string>

namespace Tarvelo {

class Image;

namespace ProfilePicHandler {

inline constexpr int kSmallWidth = 128;

// An id of up to five characters is an avatar's number and shows at once. A longer one names a Facebook
// picture, which arrives later or never. An empty or unreadable id leaves the image as it is.
void GetProfilePic(const std::string& imgId, Image& targetImage, int imgSize = kSmallWidth);

}  // namespace ProfilePicHandler

}  // namespace Tarvelo
