// Shows the board of the running match in the seats' colours, with their names, leave markers and crowns.
// The board is made from a template of BoardPrefabs, and kept while the number of players stays the same.
// Pawns are no part of it: they are placed by the GameModeData of the same geometry.
#pragma once

#include "data/local/LocalRecords.h"
#include "engine/core/Component.h"
#include "ludo/board/GameModeData.h"

namespace Tarvelo {

class Board final : public Component {
public:
    // Makes the next load apply the theme again.
    void Init() { boardThemeLoaded.reset(); }

    void LoadGameBoard(const GameModeData& table, const APIInGameData& match, const BoardThemeData& theme);
    void UnLoadGameBoard();

    void ShowGameLeaveUi(int seat) { SetLeft(seat, true); }
    // `place` counts from 0. The last of six gets no crown.
    void ShowGameWinUi(int seat, int place);

private:
    void CreateBoard(int numberOfUsers);
    void AssignNames(const APIInGameData& match);
    void AssignColor(const APIInGameData& match);
    void ResetGameLeaveUi();
    void ResetGameWinUi();
    void AssignSprites(int boardTheme);
    void SetLeft(int seat, bool hasLeft);
    int SeatCount() const { return std::clamp(numOfUsersLoaded, 4, 6); }
    std::vector<Node*> CountBadges() const;

    Handle<Node> board;
    GameType boardTypeLoaded = GameType::CLASSIC;
    int numOfUsersLoaded = -1;
    std::optional<int> boardThemeLoaded;
};

}  // namespace Tarvelo
