/*
 * Gets a picture by its address, from the data folder if it is kept there and otherwise over the
 * network. Both public calls share Fetch, where the presence of a cache path decides whether the
 * picture is also written to disk.
 */
#include "menus/promo/RemotePicture.h"

#include "data/static/ServerAddresses.h"
#include "engine/base/Log.h"
#include "engine/core/View.h"
#include "engine/storage/DataFolder.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "shell/Shell.h"

namespace Tarvelo {

namespace {

void Fetch(const std::string& address, const std::optional<std::string>& cachePath,
           Callback<const Sprite&> onPicture) {
    // Captures copies, because the reply comes after Fetch has returned and references to its
    // parameters would dangle.
    const auto onReply = [=](const HttpReply& reply) {
        const bool hasCome = Api::StatusOf(reply) == NetworkConstant::responseSuccessCode;
        const auto sprite =
            hasCome ? Service<Display>().AddPicture(address, reply.response->body) : std::nullopt;
        // Covers a failed request as well as a body that is no readable picture.
        if (!sprite)
            return Log::Warning("Main Menu Texture Download Error: status {0}", Api::StatusOf(reply));
        // Kept as PNG whatever came, so that the cache always reads back.
        if (cachePath) Service<DataFolder>().Write(*cachePath, Service<Display>().PictureAsPng(*sprite));
        onPicture(*sprite);
    };
    Service<Network>().Send({HttpMethod::Get, ServerAddresses(Service<Settings>()).Resolve(address)},
                            {&Root(), onReply});
}

}  // namespace

std::optional<std::string> RemotePicture::CachePath(std::string_view address) {
    // "/promo/a.png" gives "a.png". Without a slash the whole address is the name, since npos + 1
    // wraps to 0.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    if (!IsSafeFileName(name) || name.starts_with('.')) return std::nullopt;
    return "PromoPictures/" + std::string(name);
}

void RemotePicture::Download(const std::string& address, Callback<const Sprite&> onPicture) {
    Fetch(address, std::nullopt, std::move(onPicture));
}

void RemotePicture::GetCached(const std::string& address, Callback<const Sprite&> onPicture) {
    const std::optional<std::string> path = CachePath(address);
    const std::optional<std::string> bytes = path ? Service<DataFolder>().Read(*path) : std::nullopt;
    // An address without a usable name is still fetched, but with no path nothing is stored.
    if (!bytes) return Fetch(address, path, std::move(onPicture));

    const std::optional<Sprite> sprite = Service<Display>().AddPicture(address, *bytes);
    if (!sprite) {
        Log::Warning("<color=red>Error setting YT Promo image: {0}</color>", *path);
        Service<DataFolder>().Remove(*path);
    }
    onPicture(sprite.value_or(""));
}

}  // namespace Tarvelo
