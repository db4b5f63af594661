// The one point of contact with Facebook: profile pictures, the login to the game server, and the lists
// that a sign-in would fill. This edition has no sign-in, so the lists stay empty.
#pragma once

#include <map>

#include "engine/ui/Graphics.h"

namespace Tarvelo {

// Widths in pixels.
enum class FBImageSize { TINY = 64, SMALL = 128, Medium = 256, Large = 512 };

// A friend.
struct Datum {
    std::string first_name;
    std::string id;
};

// A request to the player.
struct DatumInbox {
    std::string message;
    std::string data;
    std::string id;
};

class FacebookHandler final : public Component {
public:
    std::vector<Datum> friendList;
    std::vector<DatumInbox> requestInboxList;
    Event<> onFbFreindListReceived;

    // `url` is a user id, or an address that begins with "https://", which stays as it is.
    static std::string GetFbUserPicUrl(const std::string& url, FBImageSize imgSize);
    // For the caller to start as its own routine. The image stays as it is when the id is empty or the
    // download fails. The player's own picture also becomes the profile's.
    static Routine DownloadFBPic(std::string fbId, Handle<Image> profilePic, FBImageSize imgSize);
    // By user id and by address, each downloaded once in a run.
    void FetchProfileImage(const std::string& id, Image& image);
    void ProfileImgaeResponse(const std::string& imageurl, Image& image);

    // Logs in to the game server with the profile's Facebook id and token; as a guest without a network.
    void FBLoginSocketConnection();

    const std::vector<Datum>& GetFriendsList() const { return friendList; }
    const std::vector<DatumInbox>& GetAppRequestList() const { return requestInboxList; }
    void ClearFriendList() { friendList.clear(); }
    // Stops game time while an overlay hides the game.
    void OnHideGame(bool isGameShown);

private:
    Routine LoadCached(std::string url, Handle<Image> image);
    void OnToken(const std::string& token);

    // By address.
    std::map<std::string, Sprite> dpLookupDict;
};

}  // namespace Tarvelo
