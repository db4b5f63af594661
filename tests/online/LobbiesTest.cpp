/*
 * Tests the tables and arithmetic behind the online lobbies with no game launched. It covers the
 * lobby rows, the choice of a lobby by coins, the codes and prizes of private rooms, and the
 * player counts. Counts pass through two steps: the first turns the reply into a record, and the
 * second changes that record by a setting, for which it needs the parsed reply as well. The tests
 * that read lobby tables or counts create a Services object first and keep it to their end.
 */
#include <gtest/gtest.h>

#include "data/table/OnlinePlayerCount.h"
#include "engine/base/Json.h"
#include "engine/core/Services.h"
#include "online/friends/PrivateLobbyPanel.h"
#include "online/lobby/LobbyData.h"
#include "online/lobby/PlayerCountHandler.h"
#include "online/prizes/PanelInfoPwf.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {
namespace {

// The server checks stakes against the same files, and a server test holds their prizes to its payouts;
// here the game must read every row and field of them.
TEST(Lobbies, TheGameReadsTheLobbyTablesWhole) {
    const Services services;
    const std::vector<LobbyData>& ludo = LudoLobbies().lobbyDatas;
    const std::vector<LobbyData>& snakes = SnakesLobbies().lobbyDatas;
    ASSERT_EQ(ludo.size(), 13U);
    ASSERT_EQ(snakes.size(), 9U);
    // One row is checked field by field. Its prizes for four players differ between the two sets,
    // 2800 against 2600, so values read into the wrong set would show.
    const LobbyData& fourth = ludo[3];
    EXPECT_EQ(fourth.entryAmount, 1000U);
    EXPECT_EQ(fourth.ompWinningValues.winningAmount2Player, 1900U);
    EXPECT_EQ(fourth.ompWinningValues.winningAmount4Player, 2800U);
    EXPECT_EQ(fourth.pmpWinningValues.winningAmount4Player, 2600U);
    EXPECT_EQ(fourth.lobbyColor.ToColor(), (Color{0.25f, 0.71f, 0.88f, 1}));
    EXPECT_EQ(snakes[1].entryAmount, 250U);
    EXPECT_EQ(snakes[1].ompWinningValues.winningAmount2Player, 475U);
    EXPECT_EQ(snakes[1].pmpWinningValues.winningAmount2Player, 450U);
}

// A limit of 0, below 0 or above the largest allowed counts as the largest, and the number of rows
// then caps the result. So 14 of at most 13 gives 13, and 9 with only 4 rows gives 4.
TEST(Lobbies, TheStepperOffersAndEscalatesAsConfigured) {
    // Configured limit, largest allowed, rows: offered.
    for (const auto& [configured, largest, rows, offered] : {std::tuple{0, 12, 12, 12},
                                                             {13, 12, 12, 12},
                                                             {-1, 12, 12, 12},
                                                             {1, 12, 12, 1},
                                                             {5, 13, 13, 5},
                                                             {14, 13, 13, 13},
                                                             // More than the table holds is never offered.
                                                             {9, 9, 4, 4}})
        EXPECT_EQ(LobbyChoice::OfferedCount(configured, largest, rows), offered) << configured;

    // The rows ascend by entry, and an entry equal to the coins does not qualify: 500 coins choose
    // row 1 with its 250, and 501 choose row 2. Row 0 is the answer when nothing qualifies, even
    // for -5 coins. The offered count is the ceiling, so a million coins with 2 lobbies offered
    // give row 1.
    std::vector<LobbyData> lobbies;
    for (const std::uint64_t entry : {100, 250, 500, 1000}) lobbies.push_back({.entryAmount = entry});
    // Coins, offered lobbies: the chosen one, the highest entry strictly below the coins.
    for (const auto& [coins, offered, chosen] : {std::tuple{0, 4, 0},
                                                 {100, 4, 0},
                                                 {101, 4, 0},
                                                 {251, 4, 1},
                                                 {500, 4, 1},
                                                 {501, 4, 2},
                                                 {1'000'000, 4, 3},
                                                 {1'000'000, 2, 1},
                                                 {-5, 4, 0}})
        EXPECT_EQ(LobbyChoice::Escalated(lobbies, offered, coins), chosen) << coins << " coins";

    using B = LobbyChoice::Buttons;
    // The first flag is on when a lobby lies before the index, the second when one lies after it.
    // With a single lobby both are off.
    EXPECT_EQ(LobbyChoice::ButtonsAt(0, 1), (B{false, false}));
    EXPECT_EQ(LobbyChoice::ButtonsAt(0, 4), (B{false, true}));
    EXPECT_EQ(LobbyChoice::ButtonsAt(2, 4), (B{true, true}));
    EXPECT_EQ(LobbyChoice::ButtonsAt(3, 4), (B{true, false}));
    // An index outside the table goes back to 0 and not to the nearest end: 12 of 12 gives 0, not
    // 11.
    EXPECT_EQ(LobbyChoice::Bounded(12, 12), 0);
    EXPECT_EQ(LobbyChoice::Bounded(-1, 12), 0);
    EXPECT_EQ(LobbyChoice::Bounded(11, 12), 11);
}

// Both games refuse an empty or short code on the device; only Ludo's codes must begin with a zero.
TEST(Lobbies, ARoomCodeIsCheckedAsItsGameWritesThem) {
    using PrivateLobbyPanel::CodeRefusal;
    // Eight characters are the least that pass. "0123456" has seven and fails in both games,
    // "12345678" is long enough but fails in Ludo for its first digit, and nine characters are
    // still accepted.
    const std::optional<int> none;
    // Code: the toast in Ludo, and in Snakes and Ladders.
    for (const auto& [code, ludo, snakes] :
         {std::tuple{"", std::optional(Locale::Please_enter_private_room_code),
                     std::optional(Locale::Please_enter_private_room_code)},
          {"0123456", std::optional(Locale::Invalid_private_room_code_),
           std::optional(Locale::Invalid_private_room_code_)},
          {"12345678", std::optional(Locale::Invalid_private_room_code_), none},
          {"01234567", none, none},
          {"012345678", none, none}}) {
        EXPECT_EQ(CodeRefusal(code, true), ludo) << code;
        EXPECT_EQ(CodeRefusal(code, false), snakes) << code;
    }
}

TEST(Lobbies, PrivatePrizesTakeTheShareOfThePot) {
    // Two entries of 100 make 200, and less 10 percent the first prize is 180. Three make 270
    // after the share, split into 170 and 100, and four make 360, split into 260 and 100. The
    // smaller part equals the entry, as it does with the entry of 5 below.
    EXPECT_EQ(PrivatePrizesOf(100, 10), (PrivatePrizes{180, 170, 100, 260, 100}));
    EXPECT_EQ(PrivatePrizesOf(1000, 10).twoFirst, 1800);
    EXPECT_EQ(PrivatePrizesOf(5, 0), (PrivatePrizes{10, 10, 5, 15, 5}));
    // Truncated: 2 x 5 x 10 / 100 is 1.
    EXPECT_EQ(PrivatePrizesOf(5, 10).twoFirst, 9);
}

TEST(PlayerCounts, TheFirstPassReadsEveryLobbyAndSums) {
    const Services services;
    // Ludo's keys start at 2 and those of Snakes and Ladders at 1, so LUDO_lobby_2 and SNL_lobby_1
    // both land in slot 0, and LUDO_lobby_13 in slot 11. The keys just outside, such as
    // LUDO_lobby_14 and LUDO_UNDO_lobby_1, are there to be ignored. A count may be a number or a
    // string of digits.
    const auto counts = ReadPlayerCounts(
        R"({"gs":{"l":60,"lp":"4","s":6,"sp":2},"LUDO_lobby_2":3,"LUDO_lobby_13":"5","LUDO_lobby_14":100,)"
        R"("LUDO_UNDO_lobby_2":7,"LUDO_UNDO_lobby_1":50,"SNL_lobby_1":1,"SNL_lobby_9":9,"SNL_lobby_10":10})");
    ASSERT_TRUE(counts);
    const OnlinePlayerCount& gs = counts->gs;
    EXPECT_EQ(gs.l, 60);
    EXPECT_EQ(gs.lp, 4);
    EXPECT_EQ(gs.sp, 2);
    EXPECT_EQ(gs.BVOMPClassicPlayerCount[0], 3);
    EXPECT_EQ(gs.BVOMPClassicPlayerCount[11], 5);
    EXPECT_EQ(gs.BVOMPClassicPlayerCount[12], 0);
    EXPECT_EQ(gs.BVOMPPopularPlayerCount[0], 7);
    EXPECT_EQ(gs.SnLOMPPlayerCount[0], 1);
    EXPECT_EQ(gs.SnLOMPPlayerCount[8], 9);
    EXPECT_EQ(gs.SnLOMPPlayerCount[9], 0);
    // The sum is 3 + 5, without the 100 under LUDO_lobby_14. The 50 under LUDO_UNDO_lobby_1 stays
    // out of the next sum in the same way.
    EXPECT_EQ(gs.LudoOMPClassicPlayerCount, 8);
    EXPECT_EQ(gs.LudoOMPPopularPlayerCount, 7);
    // 1000 + 300 + 40 up to 1499 + 300 + 40.
    EXPECT_GE(gs.LudoVsComp, 1340);
    EXPECT_LE(gs.LudoVsComp, 1839);
    // The fixed parts, 12 and 4, fit twice the s of 6 and twice the sp of 2. The rest may lie from
    // 50 to 99, so only a range can be tested.
    EXPECT_GE(gs.SnLVsComp, 50 + 12 + 4);
    EXPECT_LE(gs.SnLVsComp, 99 + 12 + 4);

    // JSON that is no object and text that is no JSON give no record at all, whereas the empty
    // object below still gives one.
    EXPECT_FALSE(ReadPlayerCounts("[1]"));
    EXPECT_FALSE(ReadPlayerCounts("nonsense"));
    // Without counts everything is 0.
    EXPECT_EQ(ReadPlayerCounts("{}")->gs.LudoOMPClassicPlayerCount, 0);
}

TEST(PlayerCounts, TheSecondPassSwapsOrMultiplies) {
    const Services services;
    const std::string text = R"({"gs":{"l":10},"LUDO_lobby_2":7,"LUDO_lobby_5":1,"LUDO_UNDO_lobby_2":3})";
    const Json reply = ParseJson(text).value();

    OnlinePlayerCount swapped = ReadPlayerCounts(text)->gs;
    // Setting 1 exchanges the two kinds of lobby: the 7 and the 3 change places, and the sums
    // follow with 3 and 7 + 1. The multiplier of 3 is not applied, so l stays 10.
    ApplyCountSettings(swapped, reply, 1, 3);
    EXPECT_EQ(swapped.BVOMPClassicPlayerCount[0], 3);
    EXPECT_EQ(swapped.BVOMPPopularPlayerCount[0], 7);
    EXPECT_EQ(swapped.BVOMPPopularPlayerCount[3], 1);
    EXPECT_EQ(swapped.LudoOMPClassicPlayerCount, 3);
    EXPECT_EQ(swapped.LudoOMPPopularPlayerCount, 8);
    EXPECT_EQ(swapped.l, 10);

    OnlinePlayerCount multiplied = ReadPlayerCounts(text)->gs;
    // Setting 0 multiplies each lobby by 3: 7 becomes 21, and the sum of 7 + 1 becomes 24. The l
    // does not become 30 but 33, which equals the two new sums, 24 and 9, added together.
    ApplyCountSettings(multiplied, reply, 0, 3);
    EXPECT_EQ(multiplied.BVOMPClassicPlayerCount[0], 21);
    EXPECT_EQ(multiplied.BVOMPPopularPlayerCount[0], 9);
    EXPECT_EQ(multiplied.LudoOMPClassicPlayerCount, 24);
    EXPECT_EQ(multiplied.LudoOMPPopularPlayerCount, 9);
    EXPECT_EQ(multiplied.l, 33);
    // A second pass over the same record multiplies nothing twice.
    ApplyCountSettings(multiplied, reply, 0, 3);
    // It would be 72 if the pass worked on the record's own counts. Starting from the reply each
    // time keeps it at 24.
    EXPECT_EQ(multiplied.LudoOMPClassicPlayerCount, 24);

    OnlinePlayerCount kept = ReadPlayerCounts(text)->gs;
    // Setting 2 neither swaps nor multiplies, so the counts of the first pass stand.
    ApplyCountSettings(kept, reply, 2, 3);
    EXPECT_EQ(kept.LudoOMPClassicPlayerCount, 8);
    EXPECT_EQ(kept.BVOMPClassicPlayerCount[0], 7);
}

}  // namespace
}  // namespace Tarvelo
