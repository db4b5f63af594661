/*
 * Builds the board from a template and dresses it for one match. LoadGameBoard is the way in: it
 * keeps the node while game type and player count stay the same, and sets names, colours, leave
 * markers and crowns afresh on each load. The theme's sprites are applied only after a change of
 * theme or a rebuild. Nodes are found by paths that contain the seat number, so the templates and
 * these methods have to agree on names.
 */
#include "ludo/board/Board.h"

#include "engine/ui/Graphics.h"
#include "ludo/match/InGameConstants.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {
namespace {

REGISTER_COMPONENT(Board);

// The sprites of a theme's sheet.
enum class Part { SquareBase = 0, Tile = 1, Home = 2, Bottom = 3, Star = 4, Arrow = 6, WedgeBase = 9 };

// A seat beyond the end of the list takes the colour of its own number: with three entries, seat 3
// gets TokenColor(3).
Color ColorOf(const APIInGameData& match, int seat) {
    const auto& players = match.listOfUserData;
    return InGameConstants::ColorOf(seat < std::ssize(players) ? players[seat].tokenColor : TokenColor(seat));
}

void Paint(Node& group, Color color) {
    for (Image* picture : group.AllInChildren<Image>()) picture->SetColor(color);
}

void SetSprites(Node& group, const Sprite& sprite) {
    for (Node* child : group.Children()) child->Get<Image>().SetSprite(sprite);
}

}  // namespace

void Board::LoadGameBoard(const GameModeData& table, const APIInGameData& match,
                          const BoardThemeData& theme) {
    // The raw player counts are compared, so going from four players to two rebuilds the board
    // although both use "CLASSIC".
    if (!board || table.gameModeType != boardTypeLoaded || match.numberOfUsers != numOfUsersLoaded) {
        boardTypeLoaded = table.gameModeType;
        // Has to come before the Assign and Reset steps, which work on `board` and on the
        // SeatCount of this match.
        CreateBoard(match.numberOfUsers);
    }
    board->SetActive(true);
    AssignNames(match);
    AssignColor(match);
    ResetGameLeaveUi();
    ResetGameWinUi();
    // On a new board the remembered theme is empty, which differs from any number, so the sprites
    // are applied.
    if (boardThemeLoaded != theme.boardTheme) AssignSprites(theme.boardTheme);
    boardThemeLoaded = theme.boardTheme;
}

void Board::CreateBoard(int numberOfUsers) {
    // Set first, because SeatCount reads it for the template's name.
    numOfUsersLoaded = numberOfUsers;
    if (board) board->Destroy();
    // SeatCount never falls below 4: 2, 3 and 4 players give "CLASSIC", 5 give "CLASSIC5P" and 6
    // give "CLASSIC6P".
    const std::string boardName = SeatCount() == 4 ? "CLASSIC" : fmt::format("CLASSIC{}P", SeatCount());
    board = &GetNode().Instantiate("ludo/board/BoardPrefabs/" + boardName);
    board->SetName(boardName);
    Init();
}

// Hides the board without destroying it, so that the next load can use it again.
void Board::UnLoadGameBoard() {
    SetActive(false);
    if (board) board->SetActive(false);
}

void Board::AssignNames(const APIInGameData& match) {
    const bool isComputer = match.gameMode == GameMode::computer;
    board->Find("NamesComp").SetActive(isComputer && numOfUsersLoaded == 4);
    board->Find("NamesComp2P").SetActive(isComputer && numOfUsersLoaded != 4);

    Node& names = board->Find("Names");
    names.SetActive(match.gameMode == GameMode::local || match.gameMode == GameMode::localTeamUp);
    // Emptied first, or a reused board would keep the last match's names on seats that are now
    // empty.
    for (Node* name : names.Children()) SetPlainText(*name, "");
    // The list also has entries for the seats that stay empty.
    for (int slot = 0; slot < match.numberOfUsers; ++slot) {
        // The list is read by seat, not by slot: with two players, slots 0 and 1 read entries 0
        // and 2.
        const int seat = InGameConstants::SeatOfSlot(slot, match.numberOfUsers);
        if (seat < std::ssize(match.listOfUserData))
            SetPlainText(names.Child(seat), match.listOfUserData[seat].playerName);
    }
}

void Board::AssignColor(const APIInGameData& match) {
    for (int seat = 0; seat < SeatCount(); ++seat) {
        const Color color = ColorOf(match, seat);
        for (const char* group : {"Color/", "Path", "Arrow/"}) {
            Paint(board->Find(group + std::to_string(seat)), color);
        }
        for (Node* badge : CountBadges()) {
            Node& circles = badge->Find("Circle");
            // A badge may have fewer circles than the board has seats; the surplus seats are
            // skipped.
            if (seat < circles.ChildCount()) circles.Child(seat).Get<Image>().SetColor(color);
        }
    }
}

void Board::ResetGameLeaveUi() {
    for (int seat = 0; seat < SeatCount(); ++seat) SetLeft(seat, false);
}

void Board::SetLeft(int seat, bool hasLeft) {
    // Before the first board, or for a seat that it lacks, the call does nothing.
    Node* corner = board ? board->TryFind(fmt::format("Color/{}", seat)) : nullptr;
    if (!corner) return;
    corner->Find("leave").SetActive(hasLeft);
    for (Node* marker : corner->Find("Spawn").Children()) marker->SetActive(!hasLeft);
}

void Board::ResetGameWinUi() {
    Node& crowns = board->Find("Crown");
    crowns.SetActive(false);
    for (Node* seat : crowns.Children()) {
        seat->SetActive(false);
        // The places are switched off one by one, since ShowGameWinUi only switches on: an old
        // place would reappear along with its seat.
        for (Node* place : seat->Children()) place->SetActive(false);
    }
}

void Board::ShowGameWinUi(int seat, int place) {
    Node* crown = board ? board->TryFind(fmt::format("Crown/{}/{}", seat, place)) : nullptr;
    // A node shows only when its parents are active, so the walk goes up to the board: seat 2 at
    // place 0 activates "Crown/2/0", "Crown/2" and "Crown". A place without a crown gives null and
    // no step.
    for (Node* node = crown; node && node != board; node = node->Parent()) node->SetActive(true);
}

void Board::AssignSprites(int boardTheme) {
    // The stored choice may name a theme that this version does not have.
    const int theme = Resources::HasSprite(fmt::format("Boards/Theme/{}", boardTheme)) ? boardTheme : 0;
    // The enum's value is the sprite's name: Star in theme 2 is "Boards/Sprites/2/4".
    const auto sprite = [theme](Part part) {
        return fmt::format("Boards/Sprites/{}/{}", theme, static_cast<int>(part));
    };

    SetSprites(board->Find("Bg"), fmt::format("Boards/Theme/{}", theme));
    for (Node* seat : board->Find("Color").Children()) {
        seat->Find<Image>("Spawn").SetSprite(sprite(SeatCount() == 4 ? Part::SquareBase : Part::WedgeBase));
        seat->Find<Image>("Bottom").SetSprite(sprite(Part::Bottom));
        seat->Find<Image>("Arrow").SetSprite(sprite(Part::Arrow));
    }
    SetSprites(board->Find("Home"), sprite(Part::Home));
    SetSprites(board->Find("Star"), sprite(Part::Star));
    for (Node* badge : CountBadges()) badge->Get<Image>().SetSprite(sprite(Part::Tile));
}

std::vector<Node*> Board::CountBadges() const {
    // The badges stand beside this node, not inside the template, so they outlive a rebuild.
    Node* badges = GetNode().TryFind("../PawnCountDisplay");
    return badges ? badges->Children() : std::vector<Node*>{};
}

}  // namespace Tarvelo
