/*
 * Loads boards for two to six players without playing a match and compares the route data with the
 * picture on the stage. Load builds the match data, reads the table for the seat count and returns
 * the view, while the table stays in the fixture for the test to check. The second test loads
 * several boards in a row to see what is reused and what is wiped.
 */
#include "ludo/board/Board.h"

#include "engine/core/Stage.h"
#include "engine/ui/Graphics.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

class BoardView : public Journey {
protected:
    void SetUp() override {
        LaunchToMenu();
        board = &Service<Stage>().Root().Instantiate("kit/Layer").Add<Board>();
    }

    // Seat s has colour s + 1.
    Node& Load(int players, GameMode mode = GameMode::local, int theme = 0) {
        // A board has at least four seats, so a match of two or three loads the four-seat table
        // and leaves seats empty.
        const int seats = std::max(4, players);
        APIInGameData match{.gameMode = mode, .numberOfUsers = players};
        for (int seat = 0; seat < seats; ++seat) {
            match.listOfUserData.push_back(
                {.playerName = fmt::format("Player {}", seat + 1), .tokenColor = TokenColor((seat + 1) % 6)});
        }
        table = GameModeData::Load(fmt::format("{}P", seats));
        board->LoadGameBoard(table, match, {.boardTheme = theme});
        return board->GetNode().Child(0);
    }

    Board* board = nullptr;
    GameModeData table;
};

TEST_F(BoardView, RoutesAreUnbrokenAndLieOnThePicture) {
    for (const int seats : {4, 5, 6}) {
        Node& view = Load(seats);
        // For 4 seats the ring has 52 cells and a route 57: 51 shared ones, then 6 of its own, the
        // last at index 56.
        const int ring = 13 * seats;
        std::map<int, Vec2> cells;
        ASSERT_EQ(std::ssize(table.pathData), seats);
        for (int seat = 0; seat < seats; ++seat) {
            SCOPED_TRACE(fmt::format("seat {} of {}", seat, seats));
            const PathData& route = table.pathData[seat];
            ASSERT_EQ(std::ssize(route.path), ring + 5);
            ASSERT_EQ(route.pathId.size(), route.path.size());
            for (int i = 0; i < std::ssize(route.path); ++i) {
                // An id met before keeps its first position in the map, so routes that share a
                // cell must agree on where it lies. A route's own last cells must be new.
                const auto [cell, isNew] = cells.emplace(route.pathId[i], route.path[i]);
                EXPECT_EQ(cell->second, route.path[i]);
                EXPECT_TRUE(i < ring - 1 ? route.pathId[i] == (13 * seat + i) % ring : isNew) << i;
                // The limit is just above a tile's diagonal: a turn at a corner passes and a
                // skipped cell does not. The first cell is compared with itself.
                EXPECT_LT(Distance(route.path[i], route.path[std::max(0, i - 1)]), 1.42f * table.tileSize.x);
            }
            for (const int i : {0, 8, ring + 4}) EXPECT_TRUE(table.IsSafe(route.pathId[i])) << i;

            const auto seen = [&](const char* path) {
                return view.Find(fmt::format(fmt::runtime(path), seat)).WorldPosition();
            };
            EXPECT_LT(Distance(seen("Path{}/safe"), route.path[0]), 1);
            EXPECT_LT(Distance(seen("Star/Rest{}"), route.path[8]), 3);
            EXPECT_LT(Distance(seen("Path{}/home0"), route.path[ring - 1]), 1);
            EXPECT_LT(Distance(seen("Color/{}/Spawn/3"), route.playerPos.at(3)), 2);
        }
        EXPECT_EQ(std::ssize(table.safeCells), 3 * seats);
    }
}

TEST_F(BoardView, IsKeptForTheSameCountAndClearedForEachMatch) {
    const Handle<Node> first = &Load(4);
    board->ShowGameLeaveUi(1);
    board->ShowGameWinUi(2, 1);
    EXPECT_TRUE(first->Find("Color/1/leave").IsLive());
    EXPECT_FALSE(first->Find("Color/1/Spawn/0").IsLive());
    // Three live nodes are the crown root, the node of seat 2 and its one crown for place index 1.
    EXPECT_EQ(first->Find("Crown").LiveNodes().size(), 3u);
    EXPECT_TRUE(first->Find("Crown/2/1").IsLive());
    EXPECT_EQ(game->TextAt("Names/3"), "Player 4");

    // The same seat count must give back the same node, with the marks of the last match gone and
    // the local names hidden.
    EXPECT_EQ(&Load(4, GameMode::publicMP), first.Get());
    for (const char* path : {"Color/1/leave", "Crown", "Names", "NamesComp", "NamesComp2P"}) {
        EXPECT_FALSE(first->Find(path).IsLive()) << path;
    }
    EXPECT_TRUE(first->Find("Color/1/Spawn/0").IsLive());

    // Three players use the four-seat view again, so the name of seat 3 must not linger.
    Load(3);
    EXPECT_EQ(game->TextAt("Names/3").value_or(""), "");

    Node& two = Load(2, GameMode::computer);
    EXPECT_TRUE(two.Find("NamesComp2P").IsLive());
    EXPECT_LT(two.Find<Image>("Color/1/Spawn").GetColor().r, 0.01f) << "an empty seat is painted too";

    EXPECT_EQ(Load(5).Name(), "CLASSIC5P");
    EXPECT_EQ(board->Find<Image>("CLASSIC5P/Color/4/Spawn").GetSprite(), "Boards/Sprites/0/9");
    // Theme 77 does not exist and falls back to the sprites of theme 0.
    EXPECT_EQ(Load(6, GameMode::local, 77).Find<Image>("Home/Medal").GetSprite(), "Boards/Sprites/0/2");
}

}  // namespace
}  // namespace Tarvelo
