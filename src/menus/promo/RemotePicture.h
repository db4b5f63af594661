// Pictures that the static game data names by address. One that begins with a slash lies on the game server.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

namespace RemotePicture {

// Where the picture is cached in the data folder. Nothing when the address does not end in a usable name.
std::optional<std::string> CachePath(std::string_view address);

// `onPicture` is not called when the download fails.
void Download(const std::string& address, Callback<const Sprite&> onPicture);
// The same, but the picture is kept for good under the last piece of its address, and then comes at once.
// A damaged file gives the empty sprite, and is downloaded anew the next time.
void GetCached(const std::string& address, Callback<const Sprite&> onPicture);

}  // namespace RemotePicture

}  // namespace Tarvelo
