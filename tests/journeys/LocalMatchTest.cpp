/*
 * Plays local matches from the set-up screen or from a prepared save and checks who ranks where,
 * which seats can be removed, and what a save or a replay keeps. The fixture wraps the panel for
 * removing players: Tap acts at once, Remove strings its taps together, and Offers reads which
 * controls can be reached. Tests call StartWith or Resume first, since the helpers that read
 * Match() need a running match. Seats count from 0 while default names and result rows count from
 * 1, so seat 0 is "Player 1".
 */
#include "engine/ui/Graphics.h"
#include "tests/support/LocalGames.h"

namespace Tarvelo {
namespace {

using enum UserState;
using testing::ElementsAre;
using testing::EndsWith;

class LocalMatch : public LocalGames {
protected:
    // One state per entry of activeUsers, in that order, so tests can check seats by position. A
    // removed seat keeps its place as LEFT and does not shorten the list.
    static std::vector<UserState> States() {
        std::vector<UserState> states;
        for (const User* user : Match().activeUsers) states.push_back(user->state);
        return states;
    }

    // The names on the result screen, from the top.
    std::vector<std::string> Ranking() const {
        std::vector<std::string> names;
        // Rows without text are skipped, so the length of the list is the number of ranked
        // players. The winner stands in PlayerInfo1 and the last of six players in PlayerInfo6,
        // hence the inclusive bound.
        for (int row = 0; row <= 6; ++row) {
            if (auto name = game->TextAt(fmt::format("PlayerInfo{}/P1/PlayerName", row)))
                names.push_back(*name);
        }
        return names;
    }
    void StartWith(int players, const std::vector<int>& bots = {}) {
        OpenSetUp(GameMode::local);
        ChoosePlayers(players);
        for (const int seat : bots) game->Press(fmt::format("Group{}/TglBot", seat));
        PressPlay();
    }
    // Without waiting, so that what goes on behind the panel does not get far.
    void Tap(const std::string& path) {
        game->Focus(path);
        game->Hit(Key::Select);
    }
    void Remove(int seat) {
        // The panel may still be open from an earlier removal or a press on BtnRemovePlayers; then
        // the match is not in PLAY and the opening tap is left out.
        if (game->MatchState() == "PLAY") Tap("BtnRemovePlayers");
        Tap(fmt::format("PlayerPanel{}/BtnRemove", seat));
        Tap("BtnYes");
    }
    // Compares the end of each path, so the text passed in must be long enough to be unique:
    // "PlayerPanel1/BtnRemove" names one seat, while "BtnRemove" would fit another seat's button
    // as well.
    bool Offers(const std::string& path) const {
        const Json controls = game->State()["controls"];
        return std::ranges::any_of(controls,
                                   [&](const Json& each) { return each.get<std::string>().ends_with(path); });
    }
    bool OffersToRemove(int seat) const { return Offers(fmt::format("PlayerPanel{}/BtnRemove", seat)); }
    void ExpectPlayGoesOn() {
        if (game->MatchState() == "REMOVE_PLAYER") game->Hit(Key::Back);
        int turns = 0;
        // The handler writes to a local through a reference, so it has to be taken off again
        // before this method returns. Eight changes show that the turn keeps passing and does not
        // stall at the next seat.
        Match().turnHandler->turnChange.Add(this, [&](int) { ++turns; });
        PlayUntil([&] { return turns >= 8; });
        Match().turnHandler->turnChange.RemoveAll(this);
    }
};

class WholeLocalMatch : public LocalMatch, public testing::WithParamInterface<int> {};

TEST_P(WholeLocalMatch, IsPlayedToTheResult) {
    const int players = GetParam();
    OpenSetUp(GameMode::local);
    ChoosePlayers(players);
    Rename(players == 2 ? "InputFieldPlayer1" : "Group0/InputFieldPlayer", "Asha");
    // Seats 0 and 1 stay with people and the rest become bots: five players give three bots, two
    // players give none.
    for (int seat = 2; seat < players; ++seat) game->Press(fmt::format("Group{}/TglBot", seat));
    PressPlay();
    EXPECT_EQ(std::ranges::count_if(Match().activeUsers, &User::IsAI), players - 2);
    EXPECT_EQ(Match().users[0]->dispName, "Asha");
    EXPECT_EQ(Offers("BtnRemovePlayers"), players > 2);

    game->Play();
    ASSERT_EQ(game->MatchState(), "RESULT_LMP");
    ASSERT_EQ(std::ssize(Ranking()), players);
    // winnerNumber counts from 1, so the winner is looked up at index 0.
    for (const User* user : Match().activeUsers) EXPECT_EQ(Ranking()[user->winnerNumber - 1], user->dispName);
    EXPECT_EQ(game->TextAt("PlayerInfo1/P1/Result"), "Winner");
    EXPECT_EQ(game->TextAt(fmt::format("PlayerInfo{}/P1/Result", players)), "Loser");
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// Range leaves out its end, so the test runs for 2, 3, 4, 5 and 6 players.
INSTANTIATE_TEST_SUITE_P(Players, WholeLocalMatch, testing::Range(2, 7), testing::PrintToStringParamName());

TEST_F(LocalMatch, AFinishedSeatRollsForItsPartnerAndTheirWinEndsTheMatch) {
    // Seats 1 and 3 are partners. Seat 1 has its pawns home and seat 3 has one left on 30, so the
    // match can end as soon as that pawn arrives.
    Resume(SaveOf(GameMode::localTeamUp, {{}, kAllHome, {}, {kHome, kHome, kHome, 30}}, 1));
    game->Press("BtnTUHelp");
    EXPECT_EQ(game->MatchState(), "TEAMUP_RULES");
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");

    const Json first = game->Play().at(0);
    EXPECT_EQ(first["seat"], 1);
    // Seat 1 threw the dice but seat 3's pawn walks: a roll of 4 must leave it on 34.
    EXPECT_EQ(first["board"]["3"][3], 30 + first["dice"].get<int>());
    EXPECT_EQ(game->MatchState(), "RESULT_TEAMUP");
    EXPECT_THAT(States(), ElementsAre(ACTIVE, WON, ACTIVE, WON));
    // The winning pair comes first, then the losing pair, in seat order within each.
    EXPECT_THAT(Ranking(), ElementsAre("Player 2", "Player 4", "Player 1", "Player 3"));
    ExpectFitForTheSofa();

    PressPlay("BtnReplay");
    EXPECT_EQ(Position(), Cells(4));
}

TEST_F(LocalMatch, TheFirstWholeTeamWinsAlsoAfterThreeFinishers) {
    // Seat 1 is home already, but its partner, seat 3, has not started. When seat 2 brings in its
    // pawn from 52, three seats are done and only seats 0 and 2 make a whole team, so both rank
    // above seat 1.
    Resume(SaveOf(GameMode::localTeamUp, {kAllHome, kAllHome, {kHome, kHome, kHome, 52}, {}}));
    game->Play();
    EXPECT_THAT(Ranking(), ElementsAre("Player 1", "Player 3", "Player 2", "Player 4"));
}

TEST_F(LocalMatch, RemovedPeopleStayOutThroughASave) {
    StartWith(4);
    game->Press("BtnRemovePlayers");
    ExpectFitForTheSofa();
    game->Press("PlayerPanel0/BtnRemove");
    ExpectFitForTheSofa();
    // Back takes away the question but leaves the panel open, and seat 0 is still on turn.
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "REMOVE_PLAYER");
    EXPECT_EQ(SeatOnTurn(), 0);

    // Removing the seat on turn hands the turn to seat 1; removing seat 2, which is not on turn,
    // leaves it there.
    Remove(0);
    EXPECT_EQ(SeatOnTurn(), 1);
    Remove(2);
    EXPECT_EQ(SeatOnTurn(), 1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_THAT(game->FocusPath(), EndsWith("1/Profile/BtnDice"));
    EXPECT_FALSE(Offers("BtnRemovePlayers"));

    SaveAndQuit();
    // With a restart in between, the LEFT states below have to come from the stored match and not
    // from memory.
    Restart();
    Resume(GameMode::local);
    EXPECT_THAT(States(), ElementsAre(LEFT, ACTIVE, LEFT, ACTIVE));
    EXPECT_EQ(SeatOnTurn(), 1);
    EXPECT_FALSE(Offers("BtnRemovePlayers"));
    ExpectPlayGoesOn();
    SaveAndQuit();
    Resume(GameMode::local);
    EXPECT_THAT(States(), ElementsAre(LEFT, ACTIVE, LEFT, ACTIVE));
}

TEST_F(LocalMatch, BotsCanGoWhileTheLastTwoPeopleCannot) {
    // Seats 1 and 4 are bots, so once seat 3 goes the remaining people are seats 0 and 2, and
    // neither is offered. The bots can still leave one after the other, down to a match of two.
    StartWith(5, {1, 4});
    Remove(3);
    EXPECT_FALSE(OffersToRemove(0) || OffersToRemove(2) || OffersToRemove(3));
    Remove(1);
    Remove(4);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_FALSE(Offers("BtnRemovePlayers"));
    ExpectPlayGoesOn();
}

TEST_F(LocalMatch, AFinishedSeatStaysAndARemovalThatLeavesOneEndsTheMatch) {
    Resume(SaveOf(GameMode::local, {{}, kAllHome, {}}));
    game->Press("BtnRemovePlayers");
    EXPECT_FALSE(OffersToRemove(1));
    ExpectFitForTheSofa();
    // Seat 1 has finished, so without seat 0 only seat 2 would be playing and the match ends. The
    // removed seat gets no row: the finisher comes first and seat 2 second, as the loser.
    Remove(0);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "RESULT_LMP");
    EXPECT_THAT(Ranking(), ElementsAre("Player 2", "Player 3"));
    EXPECT_EQ(game->TextAt("PlayerInfo2/P1/Result"), "Loser");
}

TEST_F(LocalMatch, PlayGoesOnAfterRemovingASeatThatHasRolled) {
    Resume(SaveOf(GameMode::local, {{1, 2}, {}, {}, {}}));
    // The 6 could be used by the pawn on 1 or the one on 2, so the seat leaves with a roll still
    // waiting for its move. That roll must not hold up seat 1.
    Roll(6);
    Remove(0);
    EXPECT_EQ(SeatOnTurn(), 1);
    ExpectPlayGoesOn();
}

TEST_F(LocalMatch, AMatchThatEndsBehindTheQuestionClosesIt) {
    // A roll of 5 brings seat 0's last pawn exactly home from kHome - 5, which leaves seat 2
    // alone. The taps open the question while that is still under way, and the match then ends
    // behind it.
    Resume(SaveOf(GameMode::local, {{kHome, kHome, kHome, kHome - 5}, kAllHome, {}}));
    Roll(5);
    Tap("BtnRemovePlayers");
    Tap("PlayerPanel2/BtnRemove");
    Settle();
    EXPECT_THAT(Ranking(), ElementsAre("Player 2", "Player 1", "Player 3"));
    PressPlay("BtnReplay");
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnDice"));
}

TEST_F(LocalMatch, AReplayBringsRemovedSeatsBackForGood) {
    StartWith(4);
    Remove(2);
    Match().inGameUIManager->RestartGame();
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "PLAY"; }));
    // Saving and resuming after the replay shows that the removal is gone from the stored match
    // too; otherwise seat 2 would come back as LEFT.
    SaveAndQuit();
    Resume(GameMode::local);
    EXPECT_THAT(States(), testing::Each(ACTIVE));
}

TEST_F(LocalMatch, TheSmallerRemovalDialogMarksTheSlotThatAsked) {
    StartWith(4);
    Node& dialog = Match().inGameUIManager->GetNode().Instantiate("tests/offline/RemoverSlots");
    game->Press("Slot1/BtnRemove");
    // The question must show the token of user 1, and confirming must mark Slot1 but not Slot0, so
    // a slip in the slot index fails here.
    EXPECT_EQ(dialog.Find<Image>("Confirm/root/ImageToken").GetSprite(), Match().users[1]->GetTokenSprite());
    game->Press("ButtonRemove");
    EXPECT_FALSE(dialog.Find("Slots/Slot0/ImageDeactive").IsActive());
    EXPECT_TRUE(dialog.Find("Slots/Slot1/ImageDeactive").IsActive());
}

}  // namespace
}  // namespace Tarvelo
