/*
 * Sets up matches against the computer through the menu's buttons and checks what is kept of the
 * choice. VsComputerSetUp() is the state shared by the tests and the screens: the buttons fill it,
 * a restart brings it back, and values that cannot be used are replaced by built-in ones.
 */
#include "data/local/MatchRecords.h"
#include "offline/computer/CompColorSelection.h"
#include "offline/computer/CompPlayerSelction.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using ComputerSetUp = Journey;
using enum TokenColor;

TEST_F(ComputerSetUp, StartsTheMatchChosenAndOffersItAgainAfterARestart) {
    LaunchToMenu().Press("BtnComputerMode");
    ExpectFitForTheSofa();
    game->Press("TglFourPlayers");
    game->Press("BtnNext");
    ExpectFitForTheSofa();
    game->Press("TglGreen");
    game->Press("BtnPlay");

    EXPECT_EQ(game->Screen(), "GameState");
    // Works on a copy, so that filling in the opponents' colours leaves the stored set-up with the
    // player's entry alone, as the size of 1 after the restart shows.
    APIInGameData match = VsComputerSetUp();
    CompColorSelection::LoadPendingTokenColor(match);
    std::vector<TokenColor> colors;
    for (const APIPlayerData& player : match.listOfUserData) colors.push_back(player.tokenColor);
    EXPECT_THAT(colors, testing::ElementsAre(Green, Yellow, Blue, Red));
    EXPECT_EQ(match.numberOfUsers, 4);

    game->Restart();
    game->ReachMainMenu();
    EXPECT_EQ(VsComputerSetUp().listOfUserData.size(), 1u);
    game->Press("BtnComputerMode");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglFourPlayers"));
    game->Press("BtnNext");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGreen"));
}

TEST_F(ComputerSetUp, AnUnusableStoredChoiceGivesWayToTheBuiltInOne) {
    LaunchToMenu();
    VsComputerSetUp().numberOfUsers = 9;
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_EQ(VsComputerSetUp().numberOfUsers, 2);

    // The next call already returns the mode put right, with no button pressed in between; the
    // same goes for 0 pawns, which become 4.
    VsComputerSetUp().gameMode = GameMode::publicMP;
    EXPECT_EQ(VsComputerSetUp().gameMode, GameMode::computer);
    VsComputerSetUp().numberOfPawns = 0;
    EXPECT_EQ(VsComputerSetUp().numberOfPawns, 4);
}

TEST_F(ComputerSetUp, PlayWithoutAColourLeavesTheScreenUsable) {
    LaunchToMenu();
    // 9 is no colour of the game, so the first BtnPlay starts nothing; after TglRed the second one
    // does.
    VsComputerSetUp().listOfUserData[0].tokenColor = static_cast<TokenColor>(9);
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay", "TglRed", "BtnPlay"})
        game->Press(button);
    EXPECT_EQ(game->Screen(), "GameState");
}

}  // namespace
}  // namespace Tarvelo
