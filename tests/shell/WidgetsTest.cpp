/*
 * Checks the shell's widgets in two ways: rules for resolution, scroll position and names are
 * called directly, while the rest runs in a launched game. The Widgets fixture places a prepared
 * panel under the root and steps one frame before a test touches it. The tests then change focus,
 * selection, activity or orientation, let game time pass where needed and read the nodes' state.
 */
#include "data/prefs/Constant.h"
#include "engine/core/Singleton.h"
#include "engine/ui/ScrollView.h"
#include "shell/Shell.h"
#include "shell/focus/FocusFeedback.h"
#include "shell/widgets/BurstParticleHandler.h"
#include "shell/widgets/ScreenFit.h"
#include "shell/widgets/ScrollHandlers.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

TEST(ReferenceResolution, FollowsTheShapeOfTheScreen) {
    const std::pair<Vec2, Vec2> cases[]{{{768, 1024}, {1200, 1920}},
                                        {{1080, 1920}, {1080, 1920}},
                                        {{1920, 1080}, {1980, 1080}},
                                        {{2160, 1080}, {2300, 1080}}};
    for (const auto& [screen, expected] : cases)
        EXPECT_EQ(ReferenceResolutionFor(screen), expected) << screen.x;
}

TEST(ScrollPosition, CountsAPartRowAndStaysInRange) {
    struct Case {
        int index, total, columns;
        std::optional<float> expected;
    };
    // Position 0 is the last row. Four items in three columns make two rows, so item 3 sits at 0;
    // item 1 of three rows is halfway, at 0.5. A single row or none has nothing to scroll and
    // gives no value, and an index past the end stays at 0.
    const Case cases[]{{2, 3, 3, {}}, {0, 0, 1, {}}, {1, 3, 1, 0.5f},
                       {3, 4, 3, 0},  {6, 7, 3, 0},  {9, 3, 1, 0}};
    for (const auto& [index, total, columns, expected] : cases) {
        EXPECT_EQ(ScrollPositionFor(index, total, columns), expected) << index << " of " << total;
    }
}

TEST(Constants, CheckAndCapitaliseNames) {
    for (const char* name : {"Ann", "a_b 1234"}) EXPECT_TRUE(Constant::CheckForValidPlayerName(name)) << name;
    for (const char* name : {"", "Al", "a12345", "Zoë"})
        EXPECT_FALSE(Constant::CheckForValidPlayerName(name)) << name;
    // A word wholly in capitals keeps them, and the double space survives.
    EXPECT_EQ(Constant::StringToTitleString("play  oN the TV"), "Play  On The TV");
}

class Widgets : public Journey {
protected:
    void SetUp() override {
        Launch().Wait(2.5);
        panel = &Root().GetNode().Instantiate("tests/shell/Widgets");
        game->Step();
    }

    Node* panel = nullptr;
};

TEST_F(Widgets, ListsScrollToTheFocusOrByThemselves) {
    game->Focus("Content/2");
    EXPECT_FLOAT_EQ(panel->Find<ScrollView>("Grid").VerticalPosition(), 0.5f);

    auto& slides = panel->Find<ScrollView>("Slides");
    // Turning the list on has to bring back a viewport that was hidden by hand.
    slides.Get<SlideShow>().objViewPort().SetActive(false);
    slides.SetActive(false);
    slides.SetActive(true);
    EXPECT_TRUE(slides.Viewport().IsActive());
    game->Wait(1.25);
    EXPECT_NEAR(slides.VerticalPosition(), 0.5, 0.02);
}

TEST_F(Widgets, ABurstEndsASecondAfterItsFirstStart) {
    for (const char* name : {"Burst", "SleepingBurst"}) {
        auto& burst = panel->Find<BurstParticleHandler>(name);
        EXPECT_FALSE(burst.IsActive());
        burst.SetBurstEffect({10, 20}, {});
        EXPECT_TRUE(burst.Find("Sparks/0").IsLive()) << name;
        game->Wait(0.6);
        // A second start must not extend the burst: at 0.6 + 0.5 = 1.1 s it is over, though a
        // second counted from here would last until 1.6 s.
        burst.SetBurstEffect({30, 40}, {});
        game->Wait(0.5);
        EXPECT_FALSE(burst.IsActive());
    }
}

TEST_F(Widgets, OnlyALowFieldLiftsItsForm) {
    // The high field is selected after the low one, so its 0 also shows that the lift is undone.
    for (const auto& [name, lift] : {std::pair{"Form/Low", 242.0f}, {"Form/High", 0.0f}}) {
        panel->Find<InputField>(name).Select();
        game->Step();
        EXPECT_EQ(panel->Find("Form").Position().y, lift);
    }
}

TEST_F(Widgets, LayingTheDeviceFlatIsNoChangeOfOrientation) {
    int changes = 0;
    OrientationManager::OnOrientationChange.Add(this, [&changes] { ++changes; });
    using enum DeviceOrientation;
    for (const DeviceOrientation orientation : {LandscapeLeft, FaceUp, LandscapeLeft, Portrait}) {
        Service<Device>().facts.orientation = orientation;
        game->Wait(0.2);
    }
    // The first LandscapeLeft and the Portrait count. Lying flat keeps the last orientation, so
    // coming back to LandscapeLeft is no change either.
    EXPECT_EQ(changes, 2);
}

TEST_F(Widgets, ASingletonIsFoundOrMade) {
    struct Tally final : Singleton<Tally> {};
    const Tally& placed = panel->Add<Tally>();
    EXPECT_EQ(&Tally::Instance(), &placed);
    // No frame passes after Destroy, so Instance must already pass over the destroyed component
    // and make a new one.
    panel->Destroy();
    EXPECT_THAT(Tally::Instance().GetNode().Name(), testing::EndsWith("Tally"));
}

TEST_F(Widgets, AScreensHandlerEquipsItsTogglesAndForgetsAFocusHiddenEarly) {
    Node& screen = Root().GetNode().Instantiate("tests/shell/Equipped");
    screen.Find("Early").SetActive(false);
    game->Step();
    EXPECT_EQ(HighlightButtonHandler::GetInstance(), &screen.Get<HighlightButtonHandler>());

    Node& bare = screen.Find("Bare");
    bare.Get<Toggle>().Select();
    game->Wait(0.1);
    // The growth is still under way after 0.1 s, hence a range; losing the selection sets the
    // scale back at once, without a frame.
    EXPECT_THAT(bare.Scale().x, testing::AllOf(testing::Gt(1.02f), testing::Lt(1.09f)));
    screen.Find<Button>("Other").Select();
    EXPECT_EQ(bare.Scale().x, 1);

    // Its "Highlight" was put out before the first frame, so it no longer claims the focus.
    screen.Find("Early").SetActive(true);
    EXPECT_FALSE(screen.Find("Early/Highlight").IsActive());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Other"));
}

TEST_F(Widgets, ThoseThatNoSceneCarriesWorkToo) {
    for (const char* source : {"shell/widgets/FPSCount", "menus/settings/SettingSupport"})
        panel->Instantiate(source);
    game->Wait(0.6);
    EXPECT_EQ(game->TextAt("TxtRate"), "60.0 FPS");
    game->Press("ButtonHelp");
    EXPECT_THAT(Service<Device>().LastOpenedUrl(), testing::StartsWith("mailto:support@"));
}

}  // namespace
}  // namespace Tarvelo
