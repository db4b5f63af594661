// The monkey's invariants on plays whose outcome is known: what they find must be a fault of the game.
#include "economy/spin/SpinWheelUIManager.h"
#include "engine/ui/Selection.h"
#include "tests/support/ServerJourney.h"
#include "tools/drive/Invariants.h"

namespace Tarvelo {
namespace {

class InvariantsJourney : public ServerJourney {
protected:
    // The monkey's name of where the player is.
    std::string Place() const {
        return fmt::format("{}|{}|{}|{}", NameOf(Root().currGameType), game->Screen(), game->MatchState(),
                           Service<Selection>().TopScreen().Path());
    }

    // Lets `seconds` pass, checking every frame; the first fault found, or nothing.
    std::string CheckFramesFor(Invariants& invariants, double seconds) {
        std::string fault;
        game->WaitUntil(
            [&] {
                fault = invariants.CheckFrame(Place());
                return !fault.empty();
            },
            seconds);
        return fault;
    }
};

// A screen that has offered a way out for long and then takes it away for a moment, as the wheel does while
// it turns, is without one only from that moment on.
TEST_F(InvariantsJourney, AWayOutTakenAwayLateOnTheSameScreenCountsFromWhenItWent) {
    LaunchOnline();
    Invariants invariants(*game);
    game->Press("SpinWheel");
    EXPECT_EQ(CheckFramesFor(invariants, 45), "");
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    ASSERT_TRUE(Root()
                    .UIPanels[UiScreenState::SpinWheelUIScreen]
                    ->Get<SpinWheelUIManager>()
                    .spinWheelUI()
                    .escNotAllowed);
    EXPECT_EQ(CheckFramesFor(invariants, 10), "");
    EXPECT_GT(invariants.checks["1 a way out"], 0);
}

}  // namespace
}  // namespace Tarvelo
