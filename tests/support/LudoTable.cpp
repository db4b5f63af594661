/*
 * Puts a Ludo match into a chosen position and plays on from it by key presses. Describe turns
 * lists of cells into a match description and Start runs it; Roll, Pick and Settle then act on the
 * running match that Ludo::Match() returns, so they need Start first. Position reads the board
 * back in the form that Describe takes, ready to be compared.
 */
#include "tests/support/LudoTable.h"

#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "menus/tutorial/CoachMarks.h"

namespace Tarvelo {

void LudoTable::SetUp() {
    Driver::Options options;
    options.server = "none";
    LaunchToMenu(options);
    TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::DiceRoll);
    TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::TokenPick);
}

APIInGameData LudoTable::Describe(GameMode mode, const Cells& cells, int turn) {
    const int players = static_cast<int>(cells.size());
    APIInGameData match = Ludo::DescribeMatch(mode, players);
    GameBoardState& state = match.gameBoardState.emplace();
    state.turn = turn;
    int finishers = 0;
    for (int slot = 0; slot < players; ++slot) {
        // A short list never counts as finished: with four pawns, {56, 56, 56} leaves the fourth
        // in base.
        const bool hasFinished = std::ranges::count(cells[slot], kHome) == match.numberOfPawns;
        // Counted before the pawns are written, so the first finisher gets winnerNumber 1, while
        // unfinished players get the number of players.
        finishers += hasFinished;
        for (int pawn = 0; pawn < match.numberOfPawns; ++pawn) {
            state.pawnData.push_back({.userId = InGameConstants::SeatOfSlot(slot, players),
                                      .userState = hasFinished ? UserState::WON : UserState::ACTIVE,
                                      .pawnId = pawn,
                                      .currCell = pawn < std::ssize(cells[slot]) ? cells[slot][pawn] : -1,
                                      .winnerNumber = hasFinished ? finishers : players});
        }
    }
    return match;
}

void LudoTable::Start(const APIInGameData& description) {
    if (game->MatchState() != "NONE") Ludo::Match().inGameUIManager->ExitToMenu();
    Ludo::StartMatch(description);
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() != "INGAME_START"; }));
}

void LudoTable::LoadDice(int value) {
    Ludo::Match().enablePawnDebug = true;
    Ludo::Match().Find<InputField>("PawnDebug/DiceInput").SetText(std::to_string(value));
}

void LudoTable::Roll(int value) {
    LoadDice(value);
    // Taken before the key press, because the turn may pass on during the wait, which must watch
    // the dice of the player who rolled.
    const User& user = *Ludo::Match().turnHandler->CurrentUser();
    ASSERT_TRUE(user.panel->Dice().IsSelected()) << "focus: " << game->FocusPath();
    game->Hit(Key::Select);
    game->WaitUntil([&] { return user.diceHandler->currDiceState == DiceHandler::DiceState::idle; });
    // Ends what LoadDice switched on, so the value does not carry over to later rolls.
    Ludo::Match().enablePawnDebug = false;
}

void LudoTable::Pick(int seat, int pawn) {
    game->Focus(PawnAt(seat, pawn).pawnAction->GetButton());
    game->Hit(Key::Select);
}

void LudoTable::Settle() {
    ASSERT_TRUE(game->WaitUntil([this] {
        // A move that ends the match counts as settled, whatever the two counters hold.
        return game->MatchState().starts_with("RESULT") ||
               (Ludo::Match().pawnTurnCount == 0 && Ludo::Match().turnKillCount == 0);
    }));
}

LudoTable::Cells LudoTable::Position() {
    Cells cells;
    for (const User* user : Ludo::Match().activeUsers) {
        std::vector<int>& own = cells.emplace_back();
        // Only trailing -1 entries go, so an index still names its pawn: {5, -1, 7, -1} becomes
        // {5, -1, 7}.
        for (const Pawn* pawn : user->userPawn) own.push_back(pawn->currCell);
        while (!own.empty() && own.back() == -1) own.pop_back();
    }
    return cells;
}

}  // namespace Tarvelo
