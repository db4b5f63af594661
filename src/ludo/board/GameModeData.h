// The table of one Ludo board: routes, safe cells, and where the seats' panels stand. Positions are in
// board units from the middle of the board, with y up. tools/generators/boards.py writes the shipped ones.
#pragma once

#include <map>
#include <set>

#include "data/local/MatchRecords.h"
#include "engine/base/Geometry.h"

namespace Tarvelo {

// One seat's share. Route index 0 is the entry cell and the last index is home.
struct PathData {
    // By pawn: its spot in the base, and the size of its picture.
    std::vector<Vec2> playerPos;
    std::vector<Vec2> playerSizeDelta;
    // By route index. Cell ids are common to all seats.
    std::vector<Vec2> path;
    std::vector<int> pathId;
    RECORD(playerPos, playerSizeDelta, path, pathId)
};

struct EulerAngles {
    float x = 0;
    float y = 0;
    float z = 0;
    RECORD(x, y, z)
};

enum class ProfileType { LOCAL, SERVER };

// The layout of the seats' panels; every list is by seat. The dice is placed within its panel.
struct ProfileContent {
    std::vector<Vec2> dicePos;
    std::vector<EulerAngles> diceRotation;
    std::vector<Vec2> ppPos;
    std::vector<float> ppRotZ;
    std::vector<Vec2> ppAnchorMin;
    std::vector<Vec2> ppAnchorMax;
    std::vector<Vec2> diceSize;
    RECORD(dicePos, diceRotation, ppPos, ppRotZ, ppAnchorMin, ppAnchorMax, diceSize)
};

struct GameModeData {
    int gameType = 0;
    GameType gameModeType = GameType::CLASSIC;
    Vec2 tileSize;
    std::vector<PathData> pathData;
    std::vector<int> safeCells;
    // Pairwise; empty on a board without teleports.
    std::vector<int> tpEntry;
    std::vector<int> tpExit;
    std::vector<ProfileContent> alistOfProfileContent;
    RECORD(gameType, tileSize, pathData, safeCells, tpEntry, tpExit, alistOfProfileContent)

    // Filled by BuildLookups.
    std::set<int> dictSafeCells;
    std::map<int, int> dictTeleport;

    // Reads "GameBoardData/Landscape/CLASSIC" + `suffix`, look-ups included. Throws when it is missing.
    static GameModeData Load(const std::string& suffix);
    void BuildLookups();

    bool IsSafe(int cellId) const { return dictSafeCells.contains(cellId); }
    const ProfileContent& GetProfile(ProfileType type) const {
        return alistOfProfileContent.at(static_cast<std::size_t>(type));
    }
};

}  // namespace Tarvelo
