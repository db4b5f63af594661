/*
 * Follows ratings from the moment they are earned to the prizes they win. One test pins down how
 * an instant maps to the name of its period; the others log in four players, add ratings straight
 * to the leaderboards, move the clock over midnight in India and tick the server, which closes the
 * day. What the server then answers is read over its HTTP routes, and in one test also from a
 * socket event.
 */
#include <gmock/gmock.h>

#include "server/leaderboards/Periods.h"
#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

using enum HttpMethod;
using testing::ElementsAre;
using testing::IsEmpty;

DateTime Utc(const char* text) { return ParseDate(text).value().Utc(); }

// India is 5:30 ahead of UTC, so its day begins at 18:30Z. A day is named by its own date, a month
// by its last day and a week by the Sunday at whose first moment it ends: Saturday 23:59:59 in
// India still belongs to 2024-05-19, and one second later the open week is 2024-05-26.
TEST(PeriodsTest, ArePeriodsOfIndiaTime) {
    const struct {
        const char* utc;
        Period period;
        const char* open;
    } cases[] = {
        {"2024-05-15 12:00:00Z", Period::Daily, "2024-05-15"},
        {"2024-05-15 18:29:59Z", Period::Daily, "2024-05-15"},
        {"2024-05-15 18:30:00Z", Period::Daily, "2024-05-16"},
        {"2024-05-15 12:00:00Z", Period::Weekly, "2024-05-19"},
        {"2024-05-18 18:29:59Z", Period::Weekly, "2024-05-19"},  // Saturday night
        {"2024-05-18 18:30:00Z", Period::Weekly, "2024-05-26"},  // Sunday from its first minute
        {"2024-05-15 12:00:00Z", Period::Monthly, "2024-05-31"},
        {"2024-02-29 18:30:00Z", Period::Monthly, "2024-03-31"},
        {"2024-12-31 18:30:00Z", Period::Monthly, "2025-01-31"},
        {"2024-12-31 18:30:00Z", Period::AllTime, "all"},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenPeriod(c.period, Utc(c.utc)), c.open) << c.utc;
}

class LeaderboardsTest : public EmbeddedTest {
protected:
    // The players below are logged in by their member initialisers before this body runs. Each
    // gets the first four characters of its token as a name, which the tests can then expect on a
    // board.
    LeaderboardsTest() {
        Server().Tick();
        for (Player* player : {&asha, &ben, &chen, &dev}) {
            Server().accounts.Update(player->id,
                                     [&](Account& account) { account.sName = player->token.substr(0, 4); });
        }
    }

    void Rate(const Player& player, int change, Game game = Game::Ludo) {
        Server().leaderboards.AddRating(player.id, game, change);
    }
    // To a second before the next 00:00 India time.
    void NearMidnight() {
        const DateTime now = clock.UtcNow();
        // Shifted to India time, cut to the day and shifted back: from 12:00Z, which is 17:30 in
        // India, the next midnight is 18:30Z, and the clock moves on to 18:29:59Z.
        const DateTime midnight =
            std::chrono::floor<std::chrono::days>(now + kIndiaOffset) + std::chrono::days(1) - kIndiaOffset;
        clock.Advance(midnight - now - std::chrono::seconds(1));
    }
    void CloseDay() {
        NearMidnight();
        // From a second before midnight to a second after it, so that the tick finds a new day.
        clock.Advance(std::chrono::seconds(2));
        Server().Tick();
    }
    Json Board(const Player& player, const std::string& query) {
        return Opened(Call(Get, "/lb/list/?" + query, player.token).body);
    }
    Json Prizes(const Player& player) {
        // This answer is parsed as it stands, while the board's goes through Opened first.
        return Json::parse(Call(Get, "/reward/" + player.id, player.token).body);
    }
    HttpResponse Claim(const Player& player, const std::string& prize, const std::string& option) {
        // The option travels as text, which lets a test send one that is not a number.
        return Call(Put, "/reward/claim", player.token, {{"_rewardId", prize}, {"option", option}});
    }
    std::vector<std::string> Names(const Json& rows, const char* key = "sName") {
        std::vector<std::string> names;
        for (const Json& row : rows) names.push_back(row.at(key));
        return names;
    }

    Player asha = LogIn("asha-tv"), ben = LogIn("ben-tv"), chen = LogIn("chen-tv"), dev = LogIn("dev-tv");
};

// Ratings add up per game: asha has 10 + 25 = 35 in Ludo, and ben has 30 there, his 7 in Snakes
// kept apart. A total below zero is left off the list but still told to its player, with rank "0".
// Scores are numbers in the list and text under "self".
TEST_F(LeaderboardsTest, ABoardRanksTheRatingEarnedInItsPeriodAndAlwaysTellsThePlayersOwn) {
    Rate(asha, 10);
    Rate(ben, 30);
    Rate(asha, 25);
    Rate(chen, -5);
    Rate(ben, 7, Game::Snakes);

    const Json daily = Board(chen, "page=1&limit=12&gType=LUDO&lType=daily");
    EXPECT_THAT(Names(daily["lb"]), ElementsAre(asha.token.substr(0, 4), ben.token.substr(0, 4)));
    EXPECT_EQ(daily["lb"][0]["nScore"], 35);
    EXPECT_EQ(daily["self"], (Json{{"nRank", "0"}, {"nScore", "-5"}}));
    EXPECT_EQ(Board(ben, "page=1&limit=12&gType=LUDO&lType=alltime")["self"],
              (Json{{"nRank", "2"}, {"nScore", "30"}}));
    EXPECT_EQ(Board(ben, "page=1&limit=12&gType=SNL&lType=weekly")["self"]["nRank"], "1");

    // A page past the end is empty, yet still tells the player's own rank.
    const Json second = Board(ben, "page=2&limit=12&gType=LUDO&lType=daily");
    EXPECT_THAT(second["lb"], IsEmpty());
    EXPECT_EQ(second["self"]["nRank"], "2");

    CloseDay();
    EXPECT_THAT(Board(ben, "page=1&limit=12&gType=LUDO&lType=daily")["lb"], IsEmpty());
    // Expects the week to outlast the day, so the clock must not start on a Saturday in India.
    EXPECT_EQ(Board(ben, "page=1&limit=12&gType=LUDO&lType=weekly")["lb"].size(), 2);
    EXPECT_EQ(Call(Get, "/lb/list/?page=1&limit=12&gType=CHESS&lType=daily", ben.token).status, 400);
}

TEST_F(LeaderboardsTest, AClosingDayGivesItsBestThreeAPrizeThatIsCreditedOnce) {
    Rate(asha, 10);
    Rate(ben, 20);
    Rate(chen, 30);
    Rate(dev, 40);
    // The probe connects when the day is nearly over, so that CloseDay moves the clock by seconds
    // and not by hours while the socket is open.
    NearMidnight();
    Wait(0.1);
    const SocketProbe probe(network, origin, dev.token, {"lbWinnerDeclare"});
    Wait(0.5);
    CloseDay();

    EXPECT_THAT(Prizes(asha)["data"], IsEmpty());
    // Goes up with the prize and back to 0 once it is claimed.
    EXPECT_EQ(Server().accounts.Get(dev.id).nLUDODaily, 1);
    Wait(0.5);
    EXPECT_EQ(Opened(probe.lastArguments.at("lbWinnerDeclare").at(0)), (Json{{"nLUDODaily", 1}}));

    const Json prize = Prizes(dev)["data"].at(0);
    // Prizes count ranks from 0, while the boards call the first place "1".
    EXPECT_EQ(prize["nRank"], 0);
    EXPECT_EQ(prize["eGameType"], "LUDO");
    EXPECT_EQ(prize["eRewardType"], 0);
    EXPECT_EQ(prize["aItems"].size(), 3);
    EXPECT_EQ(Opened(Call(Get, "/lb/reward" + dev.id, "").body)["data"], Prizes(dev)["data"]);

    const std::string id = prize["_id"];
    // Taken before the claim, as the base for the sums below.
    const Account before = Server().accounts.Get(dev.id);
    // Another player's claim on this prize, then options just past either end of the three items,
    // 0 to 2, and one that is no number. Since the claim below succeeds, a refusal doesn't use up
    // the prize.
    for (const auto& [player, option] : {std::pair{&chen, "0"}, {&dev, "3"}, {&dev, "-1"}, {&dev, "x"}}) {
        const HttpResponse refused = Claim(*player, id, option);
        EXPECT_EQ(refused.status, 400);
        EXPECT_FALSE(Opened(refused.body).contains("data"));
    }
    const HttpResponse claimed = Claim(dev, id, "2");
    ASSERT_EQ(claimed.status, 200);
    const Json data = Opened(claimed.body)["data"];
    const Json chosen = prize["aItems"][2];
    EXPECT_EQ(data["nTotalChips"], before.nTotalChips + chosen["chips"].get<int>());
    EXPECT_EQ(data["iMaxBuddyCount"], before.iMaxBuddyCount + chosen["buddies"].get<int>());
    EXPECT_EQ(data["history"]["aItems"], Json::array({chosen}));
    EXPECT_EQ(Server().accounts.Get(dev.id).nTotalChips, data["nTotalChips"]);
    EXPECT_EQ(Server().accounts.Get(dev.id).nLUDODaily, 0);

    // The same claim again changes no chips, and the prize has moved from the open list to the
    // claimed one, just as the first answer's history gave it.
    const HttpResponse again = Claim(dev, id, "2");
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(Opened(again.body)["status"], 400);
    EXPECT_EQ(Server().accounts.Get(dev.id).nTotalChips, data["nTotalChips"]);
    EXPECT_THAT(Prizes(dev)["data"], IsEmpty());
    EXPECT_EQ(Opened(Call(Get, "/lb/reward/claimed" + dev.id, "").body)["data"],
              Json::array({data["history"]}));
}

TEST_F(LeaderboardsTest, WinnersComeNewestFirstFromTheDateAskedFor) {
    Rate(asha, 10);
    Rate(ben, 20);
    CloseDay();
    // Dates written year first sort as text in order of time, so MAX finds the latest.
    const std::string first = Server().database.Run("SELECT MAX(period) FROM lb_winners")[0][0];
    Rate(chen, 5);
    CloseDay();

    const Json all = Opened(Call(Get, "/lb/winners/?lType=0&date=0001-01-01", asha.token).body);
    EXPECT_THAT(Names(all["data"], "_id"), ElementsAre(chen.id, ben.id, asha.id));
    EXPECT_NE(all["date"], first);
    EXPECT_EQ(all["data"][1]["dDate"], first);
    EXPECT_EQ(all["data"][1]["nScore"], "20");

    // The daily list starts after the date asked for: ben and asha won on that very day and are
    // left out.
    const Json newer = Opened(Call(Get, "/lb/winners/?lType=0&date=" + first, asha.token).body);
    EXPECT_THAT(Names(newer["data"], "_id"), ElementsAre(chen.id));
    // With nothing newer, the answer repeats the date it was asked from, so a caller can go on
    // asking with it.
    const Json none =
        Opened(Call(Get, "/lb/winners/?lType=0&date=" + all["date"].get<std::string>(), asha.token).body);
    EXPECT_THAT(none["data"], IsEmpty());
    EXPECT_EQ(none["date"], all["date"]);

    // A week is named by its closing Sunday, and asking from that Sunday includes it.
    Server().database.Run(
        "INSERT INTO lb_winners VALUES (1, 'LUDO', '2031-05-18', 0, ?, 'A', '0', 'IN', 3, 9)", {asha.id});
    const Json weekly = Opened(Call(Get, "/lb/winners/?lType=1&date=2031-05-18", asha.token).body);
    EXPECT_EQ(weekly["data"].size(), 1);
    EXPECT_EQ(weekly["date"], "2031-05-18");
}

}  // namespace
}  // namespace Tarvelo::StandIn
