// The playing field of one match: its map, its tokens and whose turn it is. It shares the node "Board"
// with the dice, and the tokens in play are that node's children.
#pragma once

#include "engine/core/Component.h"
#include "snl/board/WarpMaps.h"

namespace Tarvelo {
struct TableInitPlayerData;
}

namespace Tarvelo::SNL {

class DiceController;
class TokenController;

class BoardController final : public Component {
public:
    // The token of the player at this device.
    static constexpr int playerToken = 0;

    // Those still in play, in the order of their turns.
    std::vector<TokenController*> tokens;
    Handle<TokenController> turn;

    void StartGame();
    void ClearGame();

    // Has the dice prepare the next turn after a short rest. Only one such call is ever waiting.
    void ScheduleNextTurn();
    void CancelNextTurn() { nextTurn.Cancel(); }
    // Abandons the roll and the moves that are under way.
    void Halt();
    // Puts every token where it was going, and takes the turns up again.
    void ReSetBoard();

    // Online: matches the table's players to the tokens, and puts the tokens where the server has them.
    void SetUserIds(const std::vector<TableInitPlayerData>& playersData);
    void SetBoard(const std::vector<TableInitPlayerData>& playersData);

    // The snake or ladder that starts on a box, if any.
    const WarpBox* WarpAt(int boxId) const;
    // Sizes and lines up the tokens that stand on each box.
    void CheckBoxSharing();
    // Out of play; it stays in view until the board is cleared.
    void RemoveToken(TokenController& token);
    DiceController& Dice() const;

private:
    Node& Home() const { return Find("../imgBoardBg/Home"); }
    void PlaceBoard();
    void GenerateMap();
    void GenerateTokens(int playerCount);
    void DecideDiceRoll();

    std::vector<WarpBox> warpBoxes;
    CallHandle nextTurn;
};

}  // namespace Tarvelo::SNL
