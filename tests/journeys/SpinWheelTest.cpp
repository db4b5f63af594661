#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelModule.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

class SpinWheelJourney : public ServerJourney {
protected:
    static SpinWheelUIManager& Screen() {
        return Root().UIPanels[UiScreenState::SpinWheelUIScreen]->Get<SpinWheelUIManager>();
    }
    static bool Shows(SPINWHEELSTATES state) { return Screen().Panel(state).IsLive(); }

    // Spins with the server's answer forced to `value`, and waits for the landing.
    void SpinTo(int value) {
        const Json reply = {
            {"dNextSpinWheel", "2100-01-01T00:00:00.000Z"}, {"slice", {7, value}}, {"nSpinVideoCap", 3}};
        Answer("/spin/free", HttpResponse{200, Sealed(JsonText(reply)), {}});
        game->Press("SpinWheel");
        game->Press("SpinButton");
        ASSERT_TRUE(game->WaitUntil([] { return !Screen().rotateSpinWheel().spinFlag; }, 20));
        landedAt = std::fmod(Screen().rotateSpinWheel().GetNode().Rotation(), 360.0f);
        ASSERT_TRUE(game->WaitUntil([] { return Shows(SPINWHEELSTATES::SpinWheelCongratsUI); }, 3));
        Wire().intercept = {};
    }

    float landedAt = 0;
};

enum class Way { Close, BackKey, SpinAgain };

class SpinWheelExit : public SpinWheelJourney, public testing::WithParamInterface<Way> {};

INSTANTIATE_TEST_SUITE_P(Ways, SpinWheelExit, testing::Values(Way::Close, Way::BackKey, Way::SpinAgain));

TEST_P(SpinWheelExit, AFreeSpinOf300LandsOn300AndPaysItOnceWhicheverWayTheResultIsLeft) {
    const Way way = GetParam();
    {
        LaunchOnline();
        const std::uint64_t before = Profile().nTotalChips;
        const std::int64_t pendingBefore = PlayerConstants::ChipsToAdd.Value();
        SpinTo(300);
        // The pointer stands at the top: the sector of row 7 is the wheel's eighth, worth 300.
        EXPECT_EQ(SpinWheelLanding::Table()[SpinWheelLanding::RowOf(landedAt).value()].coins, 300);
        EXPECT_EQ(game->TextAt("TxtDynamicValues"), "300");

        switch (way) {
            case Way::Close: game->Press("SpinWheelCongratsUI/BottomObjects/BackButton"); break;
            case Way::BackKey: game->Hit(Key::Back); break;
            case Way::SpinAgain:
                game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
                Screen().AdCallbackHandler(AdStatus::REWARDED);
                EXPECT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));
                break;
        }
        game->Wait(2);
        EXPECT_EQ(Profile().nTotalChips, before + 300);
        // Kept as it was: the spin-again path books the shown win as pending.
        EXPECT_EQ(PlayerConstants::ChipsToAdd.Value() - pendingBefore, way == Way::SpinAgain ? 300 : 0);
        if (way == Way::SpinAgain) {
            // Leaving now pays nothing more.
            game->Hit(Key::Back);
            game->Wait(1);
            EXPECT_EQ(Profile().nTotalChips, before + 300);
        }
        EXPECT_EQ(game->State()["errors"], 0);
    }
}

TEST_F(SpinWheelJourney, TheSpinPackDoublesTheWinThatIsPaid) {
    LaunchOnline();
    Profile().eSpinPack = 1;
    const std::uint64_t before = Profile().nTotalChips;
    SpinTo(300);
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "300*2 = 600");
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, before + 600);
}

TEST_F(SpinWheelJourney, AFailedSpinStopsTheWheelAndLeavesWithTheWayBackOpen) {
    LaunchOnline();
    Answer("/spin/free", HttpResponse{500, "", {}});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    game->Wait(3);
    EXPECT_FALSE(Screen().rotateSpinWheel().spinFlag);
    EXPECT_FALSE(Screen().spinWheelUI().escNotAllowed);
    EXPECT_EQ(Screens().currState, UiScreenState::MainMenu);
    Wire().intercept = {};
    game->Press("SpinWheel");
    EXPECT_EQ(Screens().currState, UiScreenState::SpinWheelUIScreen);
    EXPECT_TRUE(Screen().spinWheelUI().Find("BackButton").IsLive());
}

TEST_F(SpinWheelJourney, TheFooterButtonWaitsForTheServerThenOffersTheSpinThenCountsDown) {
    LaunchToMenu();
    SpinWheelModule& module = *SpinWheelModule::instance;
    const auto footer = [&](const char* path) { return module.Find(path).IsLive(); };
    if (!Constant::Run().isSynced) {
        EXPECT_TRUE(footer("ParentAlpha"));
        EXPECT_TRUE(footer("BgTimmer/TxtLoading"));
    }
    ASSERT_TRUE(game->WaitUntil([] { return Constant::Run().isSynced; }));
    game->Wait(0.5);
    // A new account may spin at once.
    EXPECT_TRUE(module.IsReady());
    EXPECT_FALSE(footer("BgTimmer"));

    SpinTo(300);
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(2);
    EXPECT_FALSE(module.IsReady());
    EXPECT_TRUE(footer("BgTimmer/TxtTimmer"));
    EXPECT_THAT(game->TextAt("SpinWheel/BgTimmer/TxtTimmer").value_or(""), testing::StartsWith("Next "));
}

TEST_F(SpinWheelJourney, AnEarlyFreeSpinIsRefusedWithTheVideoPanelOverTheWheel) {
    LaunchOnline();
    SpinTo(100);
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(1);
    game->Press("SpinWheel");
    game->Wait(1);
    EXPECT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    EXPECT_FALSE(Screen().spinWheelUI().Find<Button>("SpinButton").IsInteractable());
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(Screens().currState, UiScreenState::MainMenu);
}

}  // namespace
}  // namespace Tarvelo
