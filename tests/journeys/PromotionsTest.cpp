/*
 * Checks the promotions in the main menu, namely a tile that cycles through entries and a badge,
 * together with the screen of more games, the country filter and the names of cached pictures. The
 * menu tests put a record into the embedded server's static document, restart the game and read
 * what the new menu shows. The last two tests call the filter and the path function directly and
 * need no running game.
 */
#include "engine/devices/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "menus/promo/RemotePicture.h"
#include "menus/promo/YoutubePromo.h"
#include "shell/Shell.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

class Promotions : public Journey {
protected:
    void SetUp() override { LaunchToMenu().Wait(1); }

    // The tile and the badge read the document as the menu is made.
    void Publish(const char* key, const auto& record) {
        game->Embedded().Server().staticData.document[key] = ParseJson(ToJson(record)).value();
        game->Restart();
        game->ReachMainMenu();
    }
    // Looked up anew on each call, because Publish restarts the game and a node kept from before
    // would belong to the old menu.
    static Node& Footer() { return Root().UIPanels[UiScreenState::MainMenu]->Find("ObjectsOnFooter"); }
    static Sprite Thumbnail() { return Footer().Find<Image>("YoutubePromo/BtnPromo/Img").GetSprite(); }
    // Waits for the title to differ from the one now shown, then a little longer. If no title is
    // there the result is an empty string; if the wait runs out the old title comes back, so
    // callers compare the result.
    std::string NextTitle() {
        const auto title = game->TextAt("BtnPromo/TxtTitle");
        game->WaitUntil([&] { return game->TextAt("BtnPromo/TxtTitle") != title; });
        game->Wait(0.2);
        return game->TextAt("BtnPromo/TxtTitle").value_or("");
    }
};

TEST_F(Promotions, TheTileCyclesCachesItsPicturesAndGoesOnWhereItLeftOff) {
    EXPECT_FALSE(game->TextAt("BtnPromo/TxtTitle"));
    Publish(
        "youtubeLinkConfig",
        YoutubeLinkConfig{.on_off = 1,
                          .data = {{0, "Served", "/pictures/how-to-play.png", "https://brimvale.example/one"},
                                   {1, "Built in"},
                                   {9, "Bad index"}},
                          .adText_on_off = 1,
                          .isExcluded = 1,
                          .cycleTimer = 3});
    while (NextTitle() != "Served") ASSERT_LT(game->State()["time"], 60);
    // Both loops give up by the game's own clock, at 60 and 90, so a tile that stops cycling fails
    // the test instead of hanging it.
    EXPECT_NE(Thumbnail(), "");
    ExpectFitForTheSofa();
    while (NextTitle() != "Served") ASSERT_LT(game->State()["time"], 90);
    game->Press("BtnPromo");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), "https://brimvale.example/one");
    // The picture has been shown in two rounds and was requested once, so the second showing came
    // from the cache.
    EXPECT_EQ(game->Embedded().RequestsTo("how-to-play.png").size(), 1u);

    EXPECT_EQ(NextTitle(), "Built in");
    EXPECT_EQ(Thumbnail(), "menu/friends");
    // Showing the menu again must not start the cycle over: after "Built in" comes "Bad index",
    // not "Served".
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    EXPECT_EQ(game->TextAt("BtnPromo/TxtTitle"), "Bad index");
    EXPECT_EQ(Thumbnail(), "");

    const std::string file = *RemotePicture::CachePath("/pictures/how-to-play.png");
    // Spoils the cached copy. When its entry comes round again the file cannot be used as a
    // picture and is removed, so the later read finds nothing.
    Service<DataFolder>().Write(file, "no picture");
    EXPECT_EQ(NextTitle(), "Served");
    EXPECT_FALSE(Service<DataFolder>().Read(file));
}

TEST_F(Promotions, TheBadgeShowsForItsModesAndLinksForTwo) {
    // Mode 2 stands last on purpose, since the press after the loop needs the badge to be a link.
    for (const auto& [mode, isShown, isLink] :
         {std::tuple{1, true, false}, {5, false, false}, {2, true, true}}) {
        Publish("branding", Branding{{"https://brimvale.example/brand", "/pictures/campaign.png", "", mode}});
        EXPECT_EQ(Footer().Find("Branding").IsLive(), isShown) << mode;
        EXPECT_EQ(Footer().Find<Button>("Branding").IsUsable(), isLink) << mode;
    }
    EXPECT_THAT(Footer().Find<Image>("Branding/Img").GetSprite(), testing::HasSubstr("campaign"));
    game->Press("Branding");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), "https://brimvale.example/brand");
}

TEST_F(Promotions, MoreGamesLeadsBack) {
    OpenScreen(UiScreenState::MoreGameScreen);
    game->Wait(0.5);
    ExpectFitForTheSofa();
    game->Press("BtnBack");
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST(PromoFilter, FollowsTheCountryList) {
    // With isExcluded 1 the list names the countries left out, with 0 those let in; an empty list
    // therefore shows to everybody or to nobody. An empty country counts as listed once the list
    // has an entry: {"IN"} gives true with 0 and false with 1.
    const struct {
        int onOff;
        std::vector<std::string> countries;
        int isExcluded;
        const char* country;
        bool isShown;
    } kCases[]{{0, {}, 1, "IN", false},     {1, {}, 1, "", true},        {1, {}, 0, "", false},
               {1, {"IN"}, 0, "IN", true},  {1, {"IN"}, 0, "US", false}, {1, {"IN"}, 0, "", true},
               {1, {"IN"}, 1, "IN", false}, {1, {"IN"}, 1, "US", true},  {1, {"IN"}, 1, "", false}};
    for (const auto& c : kCases) {
        const YoutubeLinkConfig config{
            .on_off = c.onOff, .countries = c.countries, .isExcluded = c.isExcluded};
        // The case number is the distance from the start of the array, which holds only while the
        // loop takes its elements by reference.
        EXPECT_EQ(IsPromoActive(config, c.country), c.isShown) << "case " << &c - kCases;
    }
}

TEST(PromoPictures, StayInTheirOwnFolder) {
    EXPECT_EQ(RemotePicture::CachePath("https://host/a/b.png"), "PromoPictures/b.png");
    for (const char* address :
         {"", "https://host/", "https://host/.", "https://host/..", "https://host/.key", "a\\b"}) {
        // An address whose last part is empty, starts with a dot or contains a backslash gives no
        // path at all.
        EXPECT_FALSE(RemotePicture::CachePath(address)) << address;
    }
}

}  // namespace
}  // namespace Tarvelo
