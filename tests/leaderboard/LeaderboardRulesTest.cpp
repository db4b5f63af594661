/*
 * Checks the leaderboard's rules as plain functions, with no screen or server. Dates go in as text
 * and the current time is passed as an argument, so the results don't depend on the day of the
 * run. The tests follow the data from the request URL through the rows, own standing and
 * countdowns to the winners, which are asked for by finished period, merged into a history and
 * grouped by date. Days, weeks and months are reckoned in Indian time.
 */
#include <gmock/gmock.h>

#include "leaderboard/LeaderboardNetworkHandler.h"
#include "leaderboard/LeaderboardRules.h"

namespace Tarvelo {
namespace {

using namespace LeaderboardRules;
using testing::ElementsAre;
using Type = Leaderboard::LeaderboardType;

// Takes the text's clock reading as it stands, with no shift; use it for times that are already
// Indian.
DateTime At(const char* text) { return ParseDate(text).value().asWritten; }
// India is 330 minutes, or 5 h 30 min, ahead of UTC, so 12:00Z becomes 17:30.
DateTime India(const char* utc) { return ParseDate(utc).value().Utc() + std::chrono::minutes(330); }

TEST(LeaderboardRulesTest, RequestsNameTheBoardAsTheServerReadsIt) {
    using Handler = LeaderboardNetworkHandler;
    EXPECT_EQ(Handler::GetLBUrl("http://h/api/v1/lb/list", 1, 12, Leaderboard::GameType::SNL, Type::Weekly),
              "http://h/api/v1/lb/list/?page=1&limit=12&gType=SNL&lType=weekly");
    EXPECT_EQ(Handler::GetLBUrl("b", 2, 10, Leaderboard::GameType::LUDO, Type::AllTime),
              "b/?page=2&limit=10&gType=LUDO&lType=alltime");
    EXPECT_EQ(Handler::GetLBWinnerUrl("b", Type::AllTime, "2024-05-01"), "b/?lType=3&date=2024-05-01");
}

TEST(LeaderboardRulesTest, PagesHoldTenToFifteenRows) {
    // Whole rows that fit, held between 10 and 15: 700 / 60 gives 11, 500 / 60 gives 8 and is
    // raised to 10, 1000 / 60 gives 16 and is cut to 15. A row height of zero gives the minimum
    // instead of a division by zero.
    EXPECT_EQ(RowsPerPage(700, 60), 11);
    EXPECT_EQ(RowsPerPage(500, 60), 10);
    EXPECT_EQ(RowsPerPage(1000, 60), 15);
    EXPECT_EQ(RowsPerPage(480, 0), 10);
}

TEST(LeaderboardRulesTest, OwnStandingTexts) {
    // Ten million exactly is still written out; the short form starts one above it. Zero, negative
    // and non-numeric ranks all become a dash.
    const std::pair<const char*, const char*> ranks[] = {
        {"10000001", "10M+"}, {"10000000", "10000000"}, {"0", "-"}, {"-4", "-"}, {"abc", "-"}, {"7", "7"}};
    for (const auto& [rank, shown] : ranks) EXPECT_EQ(RankText(rank), shown) << rank;
    const std::pair<const char*, const char*> scores[] = {
        {"0", "-"}, {"-2", "-"}, {"x", "-"}, {"12.50", "12.50"}};
    for (const auto& [score, shown] : scores) EXPECT_EQ(ScoreText(score), shown) << score;
}

TEST(LeaderboardRulesTest, NamesAreShortenedAndCapitalised) {
    // 18 letters are cut to 15 plus three dots, while 17 stay whole, so the cut happens only when
    // the result isn't longer than the name.
    EXPECT_EQ(UsernameTruncate("abcdefghijklmnopqr"), "Abcdefghijklmno...");
    EXPECT_EQ(UsernameTruncate("abcdefghijklmnopq"), "Abcdefghijklmnopq");
    // Only the first letter of a word is raised; the rest keeps its case, as RAO shows.
    EXPECT_EQ(UsernameTruncate("asha RAO kumar"), "Asha RAO Kumar");
    EXPECT_EQ(UsernameTruncate(""), "");
}

TEST(LeaderboardRulesTest, RowsArePositionsAndAListKeepsTen) {
    std::vector<LeaderboardData> reply(15);
    // The server's ranks start at 90 here to show that they are replaced by positions counted from
    // 1.
    for (int i = 0; i < 15; ++i) reply[i] = {.Rank = 90 + i, .sName = "p" + std::to_string(i)};
    const auto full = RowsOfReply(reply, 0, 15, 0);
    ASSERT_EQ(full.size(), 10);
    EXPECT_EQ(full.front().Rank, 1);
    EXPECT_EQ(full.back().Rank, 10);

    std::vector<LeaderboardData> shortReply(reply.begin(), reply.begin() + 7);
    // The nameless third row is left out but still uses up its position, so the ranks jump from 2
    // to 4.
    shortReply[2].sName.clear();
    std::vector<int> ranks;
    for (const LeaderboardData& row : RowsOfReply(shortReply, 0, 12, 0)) ranks.push_back(row.Rank);
    EXPECT_THAT(ranks, ElementsAre(1, 2, 4, 5, 6, 7));
    // A page that starts at 12, past the ten rows a list keeps, adds nothing.
    EXPECT_TRUE(RowsOfReply(reply, 12, 24, 10).empty());
}

TEST(LeaderboardRulesTest, CountdownsRunToMidnightInIndia) {
    // Wednesday 2024-05-15 12:00 UTC is 17:30 in India.
    const DateTime now = India("2024-05-15 12:00:00Z");
    const std::string prefix = "Ends in: ";
    EXPECT_EQ(CountdownText(Type::Daily, TimeToReset(Type::Daily, now), prefix), "Ends in: 06h:30m:00s");
    // The week ends as Sunday begins: 6 h 30 min to Thursday, then three full days.
    EXPECT_EQ(CountdownText(Type::Weekly, TimeToReset(Type::Weekly, now), prefix),
              "Ends in: 03d:06h:30m:00s");
    // 6 h 30 min to the 16th, then the 16 days up to 1 June.
    EXPECT_EQ(CountdownText(Type::Monthly, TimeToReset(Type::Monthly, now), prefix),
              "Ends in: 16d:06h:30m:00s");
    EXPECT_EQ(CountdownText(Type::AllTime, TimeToReset(Type::AllTime, now), prefix), "");

    using std::chrono::seconds;
    const struct {
        const char* india;
        Type type;
        std::int64_t seconds;
    } cases[] = {
        {"2024-05-15 23:00:00", Type::Daily, 3600},
        {"2024-05-15 00:00:00", Type::Daily, 86400},
        {"2024-05-18 23:59:30", Type::Weekly, 30},
        {"2024-05-19 00:00:00", Type::Weekly, 7 * 86400L},
        {"2024-12-31 12:00:00", Type::Monthly, 12 * 3600L},
        {"2024-02-29 12:00:00", Type::Monthly, 12 * 3600L},
    };
    // At the very moment of a reset the countdown shows the whole next period, not zero: Sunday
    // 00:00 gives seven days. The monthly cases cover the turn of the year and a leap day.
    for (const auto& c : cases) {
        EXPECT_EQ(std::chrono::duration_cast<seconds>(TimeToReset(c.type, At(c.india))).count(), c.seconds)
            << c.india;
    }
    // Just before a reset the countdown still ends on it, never at once, and never after it: rounded up,
    // the line would read a second too many.
    EXPECT_EQ(TimeToReset(Type::Daily, At("2024-05-15 23:59:59.400")), std::chrono::milliseconds(600));
    EXPECT_EQ(TimeToReset(Type::Daily, At("2024-05-15 17:59:59.250")), std::chrono::milliseconds(21600750));
}

TEST(LeaderboardRulesTest, WinnersAreAskedForOncePerFinishedPeriod) {
    const DateTime now = At("2024-05-02 08:00:00");
    // With no earlier date the search starts at 0001-01-01, a Monday, and gives the end of the
    // period that holds it: that day, its Sunday the 7th, or the 31st.
    EXPECT_EQ(WinnerRequestDate(Type::Daily, std::nullopt, now), "0001-01-01");
    EXPECT_EQ(WinnerRequestDate(Type::Weekly, std::nullopt, now), "0001-01-07");
    EXPECT_EQ(WinnerRequestDate(Type::Monthly, std::nullopt, now), "0001-01-31");
    EXPECT_EQ(WinnerRequestDate(Type::Daily, "2024-05-01", now), "2024-05-01");
    // The first of May isn't finished at 20:00 on the same day, so there is nothing to ask for.
    EXPECT_EQ(WinnerRequestDate(Type::Daily, "2024-05-01", At("2024-05-01 20:00:00")), std::nullopt);
    // A Wednesday waits for its Sunday, a Sunday for the next one.
    EXPECT_EQ(WinnerRequestDate(Type::Weekly, "2024-05-15", At("2024-05-19 00:00:01")), "2024-05-19");
    EXPECT_EQ(WinnerRequestDate(Type::Weekly, "2024-05-15", At("2024-05-18 23:00:00")), std::nullopt);
    EXPECT_EQ(WinnerRequestDate(Type::Weekly, "2024-05-19", At("2024-05-20 00:00:00")), std::nullopt);
    // The time of day counts too: from 10:00 on the 15th, the month's last day is due at 10:00:01
    // but not yet at 09:00.
    EXPECT_EQ(WinnerRequestDate(Type::Monthly, "2024-02-15 10:00:00", At("2024-02-29 10:00:01")),
              "2024-02-29");
    EXPECT_EQ(WinnerRequestDate(Type::Monthly, "2024-02-15 10:00:00", At("2024-02-29 09:00:00")),
              std::nullopt);
}

TEST(LeaderboardRulesTest, NewWinnersGoFirstOnceAndTheHistoryIsTrimmed) {
    const auto winner = [](int id, const char* date) {
        return LBWinnerDetail{._id = std::to_string(id), .dDate = date};
    };
    LBWinnerListData history;
    // 88 old and 5 new winners make 93, so the daily limit of 90 drops three from the end of the
    // list.
    for (int i = 0; i < 88; ++i) history.data.push_back(winner(100 + i, "2024-04-01"));
    LBWinnerListData reply{.date = "2024-05-01"};
    for (int i = 0; i < 5; ++i) reply.data.push_back(winner(i, "2024-05-01"));
    MergeWinners(history, reply, WinnerLimit(Type::Daily));
    ASSERT_EQ(history.data.size(), 90);
    EXPECT_EQ(history.data[0]._id, "0");
    EXPECT_EQ(history.data[5]._id, "100");
    EXPECT_EQ(history.date, "2024-05-01");

    // A reply without a date repeats what the history has; it adds nothing.
    reply.date.reset();
    // Were the five ids inserted again, index 5 would hold "0" instead of "100".
    MergeWinners(history, reply, WinnerLimit(Type::Daily));
    EXPECT_EQ(history.data[5]._id, "100");
    EXPECT_EQ(history.date, "2024-05-01");
}

TEST(LeaderboardRulesTest, WinnersAreGroupedByDateAndHeaded) {
    const std::vector<LBWinnerDetail> winners = {{._id = "a", .dDate = "2024-05-12"},
                                                 {._id = "b", .dDate = "2024-05-05"},
                                                 {._id = "c", .dDate = "2024-05-12"}};
    // Equal dates are gathered even when another date stands between them, so "c" joins "a" in the
    // first group.
    const auto groups = GroupWinners(winners);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].data.size(), 2);
    EXPECT_EQ(groups[0].data[1]._id, "c");
    // A weekly date is the end of its span, and the heading starts seven days earlier.
    EXPECT_EQ(WinnerGroupHeading(Type::Weekly, "2024-05-12"), "05 May 24 - 12 May 24");
    EXPECT_EQ(WinnerGroupHeading(Type::Daily, "2024-05-12"), "12 May 24");
}

TEST(LeaderboardRulesTest, AClaimedPrizeShowsItsFirstTwoValues) {
    // The zero buddies and the empty cash are skipped. The kind tells which currency a value is,
    // not its place in the result, so gems keep 2 although they come second.
    auto [values, count] = ClaimedValues({{.chips = 2500, .buddies = 0, .gems = 10, .cash = ""}});
    EXPECT_EQ(count, 2);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].kind, 0);
    EXPECT_EQ(ClaimedValueText(values[0].value), "2,500");
    EXPECT_EQ(values[1].kind, 2);
    std::tie(values, count) = ClaimedValues({{.gems = 5}});
    EXPECT_EQ(count, 1);
    // Single digits are padded to two places, and thousands get a comma.
    EXPECT_EQ(ClaimedValueText(values[0].value), "05");
}

}  // namespace
}  // namespace Tarvelo
