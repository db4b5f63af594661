/*
 * Builds a match and keeps the state that the dice and tokens work on. StartGame clears the old
 * match, then sets up the place, the map and the tokens, and lets the dice begin. The dice read
 * and advance `turn`, and ScheduleNextTurn calls them again after a rest. Finished tokens leave
 * `tokens`, and the dice take a list shorter than the player count as the end of a local match.
 */
#include "snl/board/BoardController.h"

#include <map>

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Random.h"
#include "engine/ui/Graphics.h"
#include "online/snl/SNLSocketWrapper.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardRules.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(BoardController);

using namespace SNLConstants;

namespace {

constexpr float kRestSeconds = 0.75f;
constexpr int kFallbackMap = 0;

// The place of one of `count` things that share a row, from its middle.
float PlaceInRow(int index, int count, float width) { return width * ((index + 0.5f) / count - 0.5f); }

}  // namespace

DiceController& BoardController::Dice() const { return Get<DiceController>(); }

void BoardController::StartGame() {
    ClearGame();
    Run().PlayerWon = false;
    PlaceBoard();
    GenerateMap();
    // Must precede the first turn, because DecideDiceRoll reads both `turn` and the number of
    // tokens.
    GenerateTokens(GetPlayerCount());
    DecideDiceRoll();
    if (!IsServerGame()) return;
    auto& protocol = Find<SNLSocketWrapper>("..");
    protocol.LoadServerPlayerProfiles();
    protocol.GameInit();
}

void BoardController::ClearGame() {
    Log::Debug("Clearing game board");
    // Halt reaches the tokens' routines through the list, so it has to run before the list is
    // emptied.
    Halt();
    tokens.clear();
    warpBoxes.clear();
    GetNode().DestroyChildren();
    Home().DestroyChildren();
}

void BoardController::PlaceBoard() {
    const Vec2 place = Find(IsServerGame() ? "../BoardPosMP" : "../BoardPosLocal").Position();
    GetNode().SetPosition(place);
    Find("../imgBoardBg").SetPosition(place);
    Find("../imgBoardBg").Set("showsHome", !IsServerGame());
}

void BoardController::GenerateMap() {
    const std::vector<WarpMap>& maps = WarpMaps::All();
    const int mapCount = static_cast<int>(maps.size());
    int number =
        IsServerGame() ? GamePlayPrefs::GetTableInit().iBoardNumber : Service<Random>().Range(0, mapCount);
    // The table's number comes from outside this device and is used as an index below, so one out
    // of range is replaced by the fallback map.
    if (number < 0 || number >= mapCount) {
        Log::Warning("There is no map {}", number);
        number = kFallbackMap;
    }
    Log::Debug("------><b> Map Index : {0}</b>", number);
    warpBoxes = maps[number].warps;
    Find<Image>("../imgBoardBg/Map").SetSprite(fmt::format("SNL/Maps/{}", number));
}

void BoardController::GenerateTokens(int playerCount) {
    for (int seat = 0; seat < playerCount; ++seat) {
        Node& node = Home().Instantiate("snl/board/TokenController");
        // Two tokens in a home 400 wide stand at -100 and 100.
        node.SetPosition({PlaceInRow(seat, playerCount, Home().Size().x), 0});
        auto& token = node.Get<TokenController>();
        token.Init(*this, seat);
        if (seat == playerToken) token.userId = Profile()._id;
        tokens.push_back(&token);
        Run().users[seat].winRank = -1;
        // Stores the name as it will be shown, so an empty one becomes, for example, "Player2" for
        // seat 1.
        Run().users[seat].name = PlayerName(seat);
    }
    turn = tokens.front();
}

void BoardController::ScheduleNextTurn() {
    // Without this, a second call within the rest would leave two turns waiting.
    nextTurn.Cancel();
    nextTurn = Invoke(kRestSeconds, &BoardController::DecideDiceRoll);
}

void BoardController::DecideDiceRoll() { Dice().DecideDiceRoll(); }

void BoardController::Halt() {
    nextTurn.Cancel();
    Dice().StopAllRoutines();
    for (TokenController* token : tokens) token->StopAllRoutines();
}

void BoardController::ReSetBoard() {
    Halt();
    // Over a copy, because a token may finish.
    for (TokenController* token : std::vector(tokens)) token->Teleport(token->targetBoxId, false);
    // Comes after Halt, which cancels any waiting turn.
    ScheduleNextTurn();
}

void BoardController::SetUserIds(const std::vector<TableInitPlayerData>& playersData) {
    for (TokenController* token : tokens) {
        // Compares the token's number with the place that the table's sequence gives to each
        // player's turn id. A token without a match keeps the user id it had.
        const auto player = std::ranges::find(playersData, token->tokenId, [](const auto& seat) {
            return GamePlayPrefs::GetTableInit().GetSequenceId(seat.GetTurnId());
        });
        if (player != playersData.end()) token->userId = player->_userId;
    }
}

void BoardController::SetBoard(const std::vector<TableInitPlayerData>& playersData) {
    for (TokenController* token : tokens) {
        // Relies on the user ids, so SetUserIds has to come first when they are not yet known. A
        // token whose id is not in the data stays where it is.
        const auto player = std::ranges::find(playersData, token->userId, &TableInitPlayerData::_userId);
        if (player != playersData.end()) token->Teleport(player->aTokens.GetTokenPathIndex(0), true);
    }
}

const WarpBox* BoardController::WarpAt(int boxId) const {
    const auto found = std::ranges::find(warpBoxes, boxId, &WarpBox::startBoxId);
    // Points into `warpBoxes`, so the result must not be kept beyond the next ClearGame or
    // GenerateMap.
    return found == warpBoxes.end() ? nullptr : &*found;
}

void BoardController::CheckBoxSharing() {
    std::map<int, std::vector<TokenController*>> standing;
    for (TokenController* token : tokens) {
        // Tokens at home or on the move are left out, as setting their place here would disturb
        // them.
        if (token->IsOnBoard() && !token->IsMoving()) standing[token->boxId].push_back(token);
    }
    for (const auto& [boxId, sharers] : standing) {
        const int count = static_cast<int>(sharers.size());
        for (int i = 0; i < count; ++i) {
            Node& node = sharers[i]->GetNode();
            node.SetScale(SharingScale(count));
            // Two sharers stand 26.25 to either side of the middle, each at a scale of 0.71. A
            // token alone gets no offset and its full scale back.
            node.SetPosition(sharers[i]->PlaceOn(boxId) + Vec2{PlaceInRow(i, count, kBoxSize), 0});
        }
    }
}

void BoardController::RemoveToken(TokenController& token) {
    Log::Debug("removing Token");
    Dice().diceRollHandler.RemoveAll(&token);
    // `turn` may still name this token. DecideTurn copes, because it looks for the next higher id
    // and not for the token itself.
    std::erase(tokens, &token);
}

}  // namespace Tarvelo::SNL
