/*
 * Decides at creation whether the tile shows, then runs a routine that hands one video after
 * another to a child element. The element shows the title and picture and keeps the link for its
 * button. The routine stores the index of the next video as a preference, which is how the cycle
 * survives being stopped. Enabling restarts the routine and disabling stops it.
 */
#include "menus/promo/YoutubePromo.h"

#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "menus/promo/RemotePicture.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(YoutubePromo);
REGISTER_COMPONENT(YTElement);

namespace {

constexpr IntPref kNextVideo{Constant::ytPromoIconCounter};
constexpr int kShortestSeconds = 1;
constexpr int kTrialSeconds = 5;

}  // namespace

// Listing and exclusion must differ: a listed country with isExcluded at 1 gives true != true, so
// no promo, while an unlisted one gets it. An empty list with isExcluded at 1 therefore shows the
// tile everywhere.
bool IsPromoActive(const YoutubeLinkConfig& config, std::string_view ipCountry) {
    const bool isListed = std::ranges::any_of(config.countries, [&](const std::string& country) {
        return ipCountry.empty() || country == ipCountry;
    });
    return config.on_off != 0 && isListed != (config.isExcluded == 1);
}

void YoutubePromo::OnCreate() {
    config = GameData().GetYoutubeLinkConfig().value_or(YoutubeLinkConfig{});
    SetActive(IsPromoActive(config, Profile().sIPCountry));
}

void YoutubePromo::OnEnable() { RestartRoutine(cycle, CyclePromoVideo()); }

void YoutubePromo::TestMethod() {
    config.cycleTimer = kTrialSeconds;
    RestartRoutine(cycle, CyclePromoVideo());
}

Routine YoutubePromo::CyclePromoVideo() {
    const int count = static_cast<int>(config.data.size());
    if (count == 0) co_return;
    while (true) {
        // The stored index may come from a longer list: a stored 7 with 5 videos starts again at
        // 0.
        const int index = kNextVideo.Get() >= 0 && kNextVideo.Get() < count ? kNextVideo.Get() : 0;
        Find<YTElement>("BtnPromo").SetData(config.data[index], config.adText_on_off == 1);
        // Stored before the wait, so a stop during this video resumes with the next. With 3
        // videos, index 2 stores 0.
        kNextVideo.Set((index + 1) % count);
        // A timer of 0 or less still waits one second, or the loop would run on without a pause.
        co_await Seconds(std::max(config.cycleTimer, kShortestSeconds));
    }
}

void YTElement::OnCreate() {
    // Reads url at the click, so the one handler follows each change of video.
    Get<Button>().onClick.Add(this, [this] { OpenLink(url); });
}

void YTElement::SetData(const YoutubeLinkData& video, bool isAdTxtOn) {
    SetActive(true);
    ShowThumbnail(video);
    Find<Text>("TxtTitle").SetText(video.title);
    url = video.redirect_Url;
    Find("TxtAd").SetActive(isAdTxtOn);
    Find("ImgLink").SetActive(!isAdTxtOn);
}

void YTElement::ShowThumbnail(const YoutubeLinkData& video) {
    // Set for built-in pictures too, so that a download still running for the video before no
    // longer matches.
    wantedPicture = video.img_url;
    if (video.img_url.empty()) {
        const auto builtIn = GetNode().Config<std::vector<Sprite>>("thumbnails");
        const bool exists = video.embedImageID >= 0 && video.embedImageID < std::ssize(builtIn);
        return Find<Image>("Img").SetSprite(exists ? builtIn[video.embedImageID] : "");
    }
    const auto show = [this, address = video.img_url](const Sprite& sprite) {
        // A slow download must not end up under the next video's title.
        if (address == wantedPicture) Find<Image>("Img").SetSprite(sprite);
    };
    RemotePicture::GetCached(video.img_url, {this, show});
}

}  // namespace Tarvelo
