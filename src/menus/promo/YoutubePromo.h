// The main menus' tile that cycles through the promoted videos of the static game data. It switches itself
// off unless they are meant for the player's country, and goes on where it left off, also after a restart.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/ui/Graphics.h"

namespace Tarvelo {

// A country that is not known counts as listed, unless the list is empty.
bool IsPromoActive(const YoutubeLinkConfig& config, std::string_view ipCountry);

class YoutubePromo final : public Component {
public:
    // For trying the tile out: starts again, at five seconds a video.
    void TestMethod();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { cycle.Stop(); }

    Routine CyclePromoVideo();

    YoutubeLinkConfig config;
    RoutineHandle cycle;
};

// Shows one video, and opens its link.
class YTElement final : public Component {
public:
    void SetData(const YoutubeLinkData& video, bool isAdTxtOn);

private:
    void OnCreate() override;
    void ShowThumbnail(const YoutubeLinkData& video);

    std::string url;
    std::string wantedPicture;
};

}  // namespace Tarvelo
