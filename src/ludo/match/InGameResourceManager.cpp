/*
 * Fills the tables and sprite lists once, when the component is attached; the order of loading
 * fixes the indices that users of the lists rely on.
 */
#include "ludo/match/InGameResourceManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameResourceManager);

void InGameResourceManager::OnAttach() {
    for (const char* seats : {"4P", "5P", "6P"}) gameModeDataArray.push_back(GameModeData::Load(seats));
    levelOfWeight =
        FromJson<AILevelDataFile>(Resources::Text("GameBoardData/AILevelData").value()).value().listOfLevel;
    spriteTokens = Resources::Sprites("Store/PawnBase/0");
    LoadDice();
}

// Every dice theme has the same sheets: the rolling frames, then the faces.
void InGameResourceManager::LoadDice() {
    constexpr std::size_t kRollingFrames = 8;
    const std::vector<Sprite> bodies = Resources::Sprites("Dice/dicevalueAnim");
    const std::vector<Sprite> dots = Resources::Sprites("Dice/dicevalueAnimWhiteDots");
    // Bodies 0 to 7 are rolling frames and body 8 becomes face 1, so face n sits at index n - 1. A
    // body without matching dots makes at() throw.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        (i < kRollingFrames ? spriteDiceAnim : spriteDiceValues).push_back({bodies[i], dots.at(i)});
}

}  // namespace Tarvelo
