/*
 * Walks through the set-up screens for local matches and compares what they show with the records
 * they write, read back from staticsOfLocalMPMode. Seats, Colors and Names look at those records,
 * while Offered looks at the controls that can be selected at the moment. Many tests do the same
 * thing twice or leave a page and come back, since what has to be forgotten and what has to be
 * kept between visits is the main thing checked.
 */
#include "data/local/PrefasDataManager.h"
#include "data/prefs/Constant.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "tests/support/LocalGames.h"

namespace Tarvelo {
namespace {

using enum TokenColor;
using testing::ElementsAre;
using testing::EndsWith;

class LocalSetUp : public LocalGames {
protected:
    // Reads one field from each seat record of the set-up for that many players. The list starts
    // with the two-player set-up, so six players are found at index 4, and at() throws when the
    // record is missing. The result can be longer than the number of players: two and three
    // players both have four records.
    template <class T>
    static std::vector<T> Seats(int players, T APIPlayerData::*field) {
        const APIStoreGameStatics& setups = Root().prefabsDataManager->staticsOfLocalMPMode;
        std::vector<T> values;
        for (const APIPlayerData& seat : setups.classicData.at(players - 2).listOfUserData)
            values.push_back(seat.*field);
        return values;
    }
    static auto Colors(int players) { return Seats(players, &APIPlayerData::tokenColor); }
    static auto Names(int players) { return Seats(players, &APIPlayerData::playerName); }

    // Counts by the node's exact name wherever it sits, so four groups with a bot toggle give 4. A
    // misspelt name gives 0 as well, so checks for 0 depend on the right spelling.
    static auto Offered(const std::string& name) {
        return std::ranges::count_if(Service<Selection>().Controls(), [&](const Selectable* control) {
            return control->GetNode().Name() == name;
        });
    }
    void Back() {
        game->Hit(Key::Back);
        // Gives the screen half a second to change before the next press or check.
        game->Wait(0.5);
    }
};

TEST_F(LocalSetUp, EveryScreenFitsTheSofaAndLeadsBack) {
    game->Press("BtnLocalMultipplayerMode");
    ExpectFitForTheSofa();
    // The first pair names its type so that the type of the list can be deduced from it; the
    // second then needs braces alone.
    for (const auto& [button, page] :
         {std::pair{"BtnHelpSingle", "SingleContent/LblIn_single_mode_you_play_agains"},
          {"BtnHelpTeamup", "TeamUpContent/LblIn_team_up_mode_make_a_team_of"}}) {
        game->Press(button);
        EXPECT_TRUE(game->TextAt(page));
        ExpectFitForTheSofa();
        game->Press("BtnOkay");
    }

    game->Press("BtnNext");
    EXPECT_EQ(Offered("BtnLoadSavedGame"), 0);
    for (int players = 2; players <= 6; ++players) {
        ChoosePlayers(players);
        ExpectFitForTheSofa();
    }
    Back();
    game->Press("TglTeamUp");
    game->Press("BtnNext");
    EXPECT_EQ(game->Screen(), "LMPTeamUpScreen");
    EXPECT_EQ(Offered("BtnLoadSavedGames"), 0);
    ExpectFitForTheSofa();
    // The first Back leads from the team-up screen to the choice of mode, the second to the main
    // menu.
    Back();
    Back();
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(LocalSetUp, TheBotHintShowsOnceAndAnyKeyClosesIt) {
    OpenSetUp(GameMode::local);
    for (const auto& [toggle, key] : {std::pair{"TglThreePlayer", Key::Back},
                                      {"TglFivePlayer", Key::Left},
                                      {"TglSixPlayer", Key::Select}}) {
        // The hint is remembered as shown, so the mark has to go before each round. Going back to
        // two players first makes the next toggle a real change of the number.
        Prefs().DeleteKey("botTutorialShown");
        game->Press("TglTwoPlayer");
        game->Press(toggle);
        EXPECT_THAT(game->FocusPath(), EndsWith("BtnOkay"));
        ExpectFitForTheSofa();
        game->Hit(key);
        game->Wait(0.5);
        EXPECT_THAT(game->FocusPath(), EndsWith("LMPSingleGameScreen/ImagDynamicBg/BottomContent/BtnPlay"));
    }
    // This time the mark from the last round is still there, so no hint comes up and the focus
    // stays on the toggle.
    game->Press("TglFourPlayer");
    EXPECT_THAT(game->FocusPath(), EndsWith("TglFourPlayer"));
}

TEST_F(LocalSetUp, TwoSeatsStayWithPeopleAndANewVisitStartsAfresh) {
    OpenSetUp(GameMode::local);
    ChoosePlayers(6);
    Rename("Group5/InputFieldPlayer", "Zoe");
    // The second visit repeats the same checks from the default names and "0/2" on, so it fails if
    // "Asha" or a bot is left over from the first.
    for (int visit = 0; visit < 2; ++visit) {
        ChoosePlayers(4);
        EXPECT_EQ(game->TextAt("Bot/Text"), "0/2");
        EXPECT_THAT(Names(4), ElementsAre("Player 1", "Player 2", "Player 3", "Player 4"));
        Rename("Group0/InputFieldPlayer", "Asha");
        for (const char* bot : {"Group1/TglBot", "Group2/TglBot"}) game->Press(bot);
        // With two of four seats given to bots the limit is reached, and the toggles of the other
        // two seats are no longer offered. Switching one bot off brings back all four.
        EXPECT_EQ(Offered("TglBot"), 2);
        game->Press("Group1/TglBot");
        EXPECT_EQ(Offered("TglBot"), 4);
        game->Press("Group3/TglBot");
        EXPECT_EQ(game->TextAt("Bot/Text"), "2/2");
        // Group1 was a bot for a while and has its default name back; the bots are now the last
        // two seats.
        EXPECT_THAT(Names(4), ElementsAre("Asha", "Player 2", "Bot", "Bot"));
        Back();
        game->Press("BtnNext");
    }
}

TEST_F(LocalSetUp, ThreePlayersSwapColors) {
    OpenSetUp(GameMode::local);
    ChoosePlayers(3);
    game->Press("Group0/TglGroupPlayer/Toggle2");
    // Seat 0 takes Green from seat 2, which gets Blue in return, so no color is held twice.
    EXPECT_THAT(Colors(3), ElementsAre(Green, Red, Blue, Yellow));
    EXPECT_TRUE(Service<Selection>()
                    .TopScreen()
                    .Find<Toggle>("ImagDynamicBg/3P/Group2/TglGroupPlayer/Toggle0")
                    .IsOn());
    game->Press("Group1/TglGroupPlayer/Toggle3");
    // Yellow belonged to the fourth record, which has no player in a game of three, and the swap
    // works with it in the same way.
    EXPECT_THAT(Colors(3), ElementsAre(Green, Yellow, Blue, Red));
}

TEST_F(LocalSetUp, TwoPlayersKeepTheirNamesAcrossSetsAndTheSetAcrossARestart) {
    OpenSetUp(GameMode::local);
    EXPECT_THAT(Colors(2), ElementsAre(Blue, Red, Green, Yellow));
    Rename("InputFieldPlayer2", "Ben");
    game->Press("TglTwoP2");
    EXPECT_EQ(game->TextAt("TglTwoP2/InputFieldPlayer2/Text"), "Ben");
    Rename("TglTwoP2/InputFieldPlayer1", "");
    // The two players use records 0 and 2, and the others stay without a name. The emptied name is
    // kept as it is for now; choosing another number of players and coming back fills in "Player
    // 1" again but keeps "Ben".
    EXPECT_THAT(Names(2), ElementsAre("", "", "Ben", ""));
    ChoosePlayers(3);
    ChoosePlayers(2);
    EXPECT_THAT(Names(2), ElementsAre("Player 1", "", "Ben", ""));

    // A stored set-up without its records must not break the screen.
    Prefs().SetString(Constant::strPrefasUservsLocalMPData, R"({"classicData":[],"classicPlayerindex":9})");
    Restart();
    OpenSetUp(GameMode::local);
    // These are not the colors the test began with, because the second set chosen above is still
    // in force. With the list stored empty, Colors could not find its record unless the screen had
    // filled it in again.
    EXPECT_THAT(Colors(2), ElementsAre(Red, Blue, Yellow, Green));
}

TEST_F(LocalSetUp, TheTeamUpRulesArePagedThroughAndOpenOnTheFirstPage) {
    OpenSetUp(GameMode::localTeamUp);
    for (int visit = 0; visit < 2; ++visit) {
        game->Press("BtnHelp");
        EXPECT_EQ(Offered("BtnLeft"), 0);
        // Ten steps must end on the last page, where BtnRight is gone and the focus has moved to
        // BtnLeft.
        for (int page = 0; page < 10; ++page) game->Press("BtnRight");
        EXPECT_EQ(Offered("BtnRight"), 0);
        EXPECT_THAT(game->FocusPath(), EndsWith("BtnLeft"));
        game->Press("BtnLeft");
        ExpectFitForTheSofa();
        // The rules are left on a page other than the first, so the check for BtnLeft on the
        // second visit shows that they open at the start again.
        Back();
        EXPECT_EQ(game->Screen(), "LMPTeamUpScreen");
    }
}

}  // namespace
}  // namespace Tarvelo
