// The built-in tables and pictures of the match, read once per Ludo scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "ludo/board/GameModeData.h"
#include "ludo/turn/AIWeight.h"

namespace Tarvelo {

// A dice is drawn as its body, in the seat's colour, and white dots over that.
struct DiceSprite {
    Sprite body;
    Sprite dots;
};

class InGameResourceManager final : public Component {
public:
    // For four, five and six seats.
    std::vector<GameModeData> gameModeDataArray;
    std::vector<AIWeight> levelOfWeight;
    // By TokenColor.
    std::vector<Sprite> spriteTokens;
    std::vector<DiceSprite> spriteDiceAnim;
    // The faces 1 to 6.
    std::vector<DiceSprite> spriteDiceValues;

private:
    void OnAttach() override;
    void LoadDice();
};

}  // namespace Tarvelo
