/*
 * Checks the arithmetic of play: whom a Ludo move captures, how a result changes a rating and what
 * a win pays. The expected captures and ratings stand in tables, while payouts are held against
 * the winnings in the lobby data, so that a change to the formula or the data alone shows up. The
 * tests share no state.
 */
#include <gmock/gmock.h>

#include "server/rules/LudoRules.h"
#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kHome = LudoRules::kHome;

// A token counts cells from its own side's start, so two meet when count plus offset agree modulo
// 52. First case: 28 + 2 = 30 meets 4 + 26 = 30. Third: 0 + 2 = 2 meets 28 + 26 = 54, which wraps
// to 2. In the last two the sums agree as well, but one token's own count is 51, and no capture is
// expected.
TEST(LudoRulesTest, AStackCapturesStacksThatAreNotLargerOffTheSafeCells) {
    struct Case {
        std::array<int, 4> mover, other;
        int sides, captures;
    };
    // The first token moves by 2. The other side starts 26 cells on at a table for two, and else 13.
    const Case cases[] = {
        {{28, -1, -1, -1}, {4, -1, -1, -1}, 2, 1}, {{28, -1, -1, -1}, {17, -1, -1, -1}, 3, 1},
        {{0, -1, -1, -1}, {28, -1, -1, -1}, 2, 1}, {{28, -1, -1, -1}, {4, 4, -1, -1}, 2, 0},
        {{28, 30, -1, -1}, {4, 4, -1, -1}, 2, 2},  {{24, -1, -1, -1}, {0, -1, -1, -1}, 2, 0},
        {{32, -1, -1, -1}, {8, -1, -1, -1}, 2, 0}, {{49, -1, -1, -1}, {25, -1, -1, -1}, 2, 0},
        {{23, -1, -1, -1}, {51, -1, -1, -1}, 2, 0}};
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        Board board(given.sides);
        board[0].tokens = given.mover;
        board[1].tokens = given.other;
        EXPECT_EQ(LudoRules().Play(board, 0, 0, 2).earnsRoll, given.captures > 0);
        // Tokens are counted, not stacks: 28 + 2 joins the token at 30, and the pair takes both
        // tokens at 4, which makes 2.
        EXPECT_EQ(board[0].captures, given.captures);
        EXPECT_EQ(board[1].tokens[0], given.captures > 0 ? kYard : given.other[0]);
    }
}

TEST(FormulasTest, RatingsFollowTheResult) {
    using enum SeatStatus;
    const Terms ludo, privateLudo{.isPrivate = true}, snakes{.game = Game::Snakes};
    const std::array allHome{kHome, kHome, kHome, kHome};
    // A private table gives 0 even for a first place, and a seat still Playing is rated like one
    // that left: -10 with two deaths.
    const std::pair<Result, int> cases[] = {{{ludo, 4, 0, Won, 1, {allHome, 3, 1}}, 20},
                                            {{ludo, 4, 0, Won, 2, {allHome, 0, 10}}, 4},
                                            {{ludo, 3, 0, Won, 1, {allHome, 1, 0}}, 13},
                                            {{privateLudo, 2, 1, Won, 1, {{kHome, kHome, kHome, 3}}}, 0},
                                            {{ludo, 2, 0, Lost, 2, {{kHome, kHome, 1, 1}, 1, 3}}, -6},
                                            {{ludo, 2, 1, Exit, 0, {.deaths = 2}}, -10},
                                            {{ludo, 2, 0, Playing, 0, {.deaths = 2}}, -10},
                                            {{ludo, 4, 0, AutoExit, 0, {.deaths = 1}}, -9},
                                            {{ludo, 4, 0, Won, 0, {allHome}}, 4},
                                            {{snakes, 2, 0, Won, 1, {{100}, 0, 0, 3, 1}}, 10},
                                            {{snakes, 2, 0, Lost, 2, {.ladders = 1, .bites = 4}}, -11},
                                            {{snakes, 2, 1, Exit, 0, {.bites = 4}}, -12}};
    for (const auto& [result, rating] : cases) EXPECT_EQ(RatingChange(result), rating);
}

TEST(FormulasTest, TheLobbiesRiseAndShowWhatIsPaid) {
    const Json staticData = Json::parse(ReadAsset("data/GameData/StaticGameDataJSON.json"));
    const auto deduction = ReadRecord<Deduction>(staticData["game_lobbies_deduction"]);
    for (const auto& [game, file, count] : {std::tuple{Game::Ludo, "data/BvLobbyData/LobbyData.json", 13},
                                            std::tuple{Game::Snakes, "data/SNL/SNL_Lobbies.json", 9}}) {
        const Json lobbies = Json::parse(ReadAsset(file))["lobbyDatas"];
        Terms terms{.game = game};
        for (const Json& lobby : lobbies) {
            ++terms.lobbyId;
            // Compared before the new stake is stored, while terms still holds the previous
            // lobby's, so equal neighbours fail too.
            EXPECT_GT(lobby["entryAmount"], terms.stake);
            terms.stake = lobby["entryAmount"];
            for (const bool isPrivate : {false, true}) {
                terms.isPrivate = isPrivate;
                const Json& shown = lobby[isPrivate ? "pmpWinningValues" : "ompWinningValues"];
                EXPECT_EQ(shown["winningAmount2Player"],
                          Payout({terms, 2, 0, SeatStatus::Won, 1}, deduction));
                if (game == Game::Snakes) continue;
                EXPECT_EQ(shown["winningAmount4Player"],
                          Payout({terms, 4, 0, SeatStatus::Won, 1}, deduction));
            }
        }
        EXPECT_EQ(terms.lobbyId, count);
    }
    const Terms exempt{.isPrivate = true, .lobbyId = 4, .stake = 1000};
    // Lobby 4 is in the deduction's list, and first of four gets three whole stakes, 3 x 1000.
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Won, 1}, {1, 10, {4}}), 3000);
    // Unranked and Won: the stake, and a first place that is not marked Won: nothing.
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Won, 0}, {}), 1000);
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Exit, 1}, {}), 0);
}

}  // namespace
}  // namespace Tarvelo::StandIn
