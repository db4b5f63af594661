#include "tests/support/Journey.h"
#include "tools/drive/Soak.h"
#include "tools/drive/SoakChecks.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(SoakChecks, FindWhatALudoMatchMustNeverDo) {
    const Json start = {{"0", {-1, 5}}, {"2", {10, -1}}};
    const auto turn = [](int seat, int dice, Json board) {
        return Json{{"seat", seat}, {"dice", dice}, {"board", std::move(board)}};
    };
    const std::map<int, int> partners{{0, 2}, {2, 0}};
    struct Case {
        Json turn;
        const char* fault;
    };
    for (const auto& [next, fault] : std::vector<Case>{
             {turn(0, 3, {{"0", {-1, 8}}, {"2", {10, -1}}}), ""},
             {turn(0, 5, {{"0", {-1, 10}}, {"2", {-1, -1}}}), ""},
             {turn(0, 3, {{"0", {-1, 8}}, {"2", {13, -1}}}), "moved on another's turn"},
             {turn(0, 3, {{"0", {-1, 2}}, {"2", {10, -1}}}), "went back from 5 to 2"},
             {turn(0, 3, {{"0", {-1, -1}}, {"2", {10, -1}}}), "sent home on its own turn"},
             {turn(0, 3, {{"0", {-1, 57}}, {"2", {10, -1}}}), "is at 57"},
             {turn(0, 3, {{"0", {8}}, {"2", {10, -1}}}), "has 1 pawns"},
             {turn(0, 7, {{"0", {-1, 5}}, {"2", {10, -1}}}), "no roll of a dice"},
         }) {
        SCOPED_TRACE(next.dump());
        const std::vector<std::string> found = Soak::LudoTurnFaults(Json::array({next}), 2, 56, {}, start);
        if (*fault == '\0') {
            EXPECT_THAT(found, IsEmpty());
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_THAT(found[0], HasSubstr(fault));
        }
    }
    // A seat that has finished moves its partner's pawns.
    const Json finished = {{"0", {56, 56}}, {"2", {10, -1}}};
    EXPECT_THAT(Soak::LudoTurnFaults(Json::array({turn(0, 2, {{"0", {56, 56}}, {"2", {12, -1}}})}), 2, 56,
                                     partners, finished),
                IsEmpty());
    EXPECT_THAT(Soak::LudoTurnFaults(Json::array({turn(0, 2, {{"0", {56, 56}}, {"2", {12, -1}}})}), 2, 56, {},
                                     finished),
                testing::SizeIs(1));
}

TEST(SoakChecks, FindWhatASnakesAndLaddersMatchMustNeverDo) {
    const auto turn = [](int seat, int dice, int first, int second) {
        return Json{{"seat", seat}, {"dice", dice}, {"board", {{"0", first}, {"1", second}}}};
    };
    EXPECT_THAT(Soak::SnlFaults(Json::array({turn(0, 1, 1, 0), turn(1, 3, 1, 0), turn(0, 4, 100, 0)}), 2),
                IsEmpty());
    EXPECT_THAT(Soak::SnlFaults(Json::array({turn(0, 1, 1, 0), turn(1, 1, 5, 1)}), 2).at(0),
                HasSubstr("token 0 moved from 1 to 5 on another's turn"));
    EXPECT_THAT(Soak::SnlFaults(Json::array({turn(0, 1, 1, 0), turn(1, 1, 1, 101)}), 2).at(0),
                HasSubstr("token 1 is at 101"));
    EXPECT_THAT(Soak::SnlFaults(Json::array({turn(0, 1, 1, 0)}), 2).at(0),
                HasSubstr("no token on the last box"));
    EXPECT_THAT(Soak::SnlFaults(Json::array({turn(2, 1, 1, 0)}), 2).at(0), HasSubstr("no such token"));
}

// The short form of brimvale-soak: every offline kind of match, a few times over.
TEST(Soak, EveryOfflineKindOfMatchEndsSoundly) {
    const TempFolder folder;
    const Soak::Report report = Soak::PlayOffline({.folder = folder.Path(),
                                                   .firstSeed = 1,
                                                   .matches = 45,
                                                   .timeScale = 40,
                                                   .only = {},
                                                   .progress = {}});
    ASSERT_EQ(report.kinds.size(), Soak::OfflineKinds().size());
    for (const auto& [kind, figures] : report.kinds) {
        EXPECT_EQ(figures.matches, 3) << kind;
        EXPECT_GT(figures.turns, 0) << kind;
        // Each Snakes and Ladders match tells which of the boards it drew.
        int drawn = 0;
        for (const auto& [board, matches] : figures.boards) drawn += matches;
        EXPECT_EQ(drawn, kind.starts_with("Snakes") ? 3 : 0) << kind;
    }
    EXPECT_EQ(report.Faults(), 0) << report.Table();
}

// The short form of brimvale-soak --online: a match at each kind of table, through cut connections, late
// and lost replies and kills of the game, ends with the server's board and wallet; where two or four games
// share the table, on each. Each kind is a test of its own, so that they run side by side.
class OnlineSoak : public testing::TestWithParam<std::size_t> {
protected:
    static std::string Kind() { return Soak::OnlineKinds().at(GetParam()); }
};

TEST_P(OnlineSoak, MatchesThroughFaultsOfTheLineEndInStepWithTheServer) {
    const TempFolder folder;
    // The full name of a kind is part of no other's.
    const Soak::Report report = Soak::PlayOnline({.folder = folder.Path(),
                                                  .firstSeed = 3 + GetParam(),
                                                  .matches = 1,
                                                  .timeScale = 1,
                                                  .only = Kind(),
                                                  .progress = {},
                                                  .client = BRIMVALE_DRIVE});
    ASSERT_EQ(report.kinds.size(), 1u);
    const auto& [kind, figures] = report.kinds.front();
    EXPECT_EQ(kind, Kind());
    EXPECT_EQ(figures.matches, 1);
    EXPECT_GT(figures.turns, 0);
    EXPECT_FALSE(figures.disturbances.empty());
    // The board at the end, and the wallet after the match and after an exchange, of each game; a game that
    // came back to a match already over shows no board.
    const std::vector<std::string> shared = Soak::TableKinds();
    const int games = std::ranges::count(shared, kind) == 0            ? 1
                      : kind.find("four players") != std::string::npos ? 4
                                                                       : 2;
    EXPECT_EQ(figures.checks.size(), 2u);
    EXPECT_EQ(figures.checks.at("wallet"), 2 * games);
    EXPECT_THAT(figures.checks.at("board"), testing::AllOf(testing::Ge(1), testing::Le(games)));
    EXPECT_EQ(report.Faults(), 0) << report.Table();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OnlineSoak, testing::Range<std::size_t>(0, Soak::OnlineKinds().size()));

TEST(Soak, SixKindsOfOnlineMatchSeatSeveralGamesAtATable) {
    const std::vector<std::string> shared = Soak::TableKinds();
    EXPECT_EQ(shared.size(), 6u);
    for (const std::string& kind : shared) EXPECT_THAT(Soak::OnlineKinds(), testing::Contains(kind));
}

}  // namespace
}  // namespace Tarvelo
