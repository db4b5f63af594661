/*
 * Plays a running Snakes and Ladders match for the person by keys, and logs each roll with the
 * board it led to. RunningMatch decides whether there is a match at all, and the other functions
 * ask it first. Play presses the die when it is usable, back on other screens, and otherwise
 * steps; meanwhile two events of the dice fill TurnLog.
 */
#include "tools/drive/PlaySnl.h"

#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

namespace {

constexpr double kLongestMatch = 4 * 3600;

// Null outside a match.
InGameUi* RunningMatch() {
    const GameControllerSNL* scene = GameControllerSNL::GetInstance();
    // The scene alone is not enough: the shell must also have the in-game screen on.
    return scene && Screens().IsStateOn(UIState::InGameUi) ? &scene->inGameUi() : nullptr;
}

bool ShowsResult(const InGameUi& ui) {
    using enum InGameState;
    return ui.currentState == ResultScreen || ui.currentState == ResultScreenLMP ||
           ui.currentState == ResultScreenOnline;
}

// A roll's board is noted when the next roll starts, or the match ends: by then it has come to rest.
class TurnLog final : public Object {
public:
    explicit TurnLog(BoardController& board) : tokens(board.tokens.begin(), board.tokens.end()) {
        // This event has to come before diceRollHandler within a roll: the last entry is then
        // still the previous roll's, and gets the board that roll led to.
        board.Dice().diceRolled.Add(this, &TurnLog::NoteBoard);
        board.Dice().diceRollHandler.Add(this, [this](int roll, int id) {
            turns.push_back({{"seat", id}, {"dice", roll}});
        });
    }

    Json Close() {
        NoteBoard();
        return turns;
    }
    // The last of them has come to rest.
    bool HasRolled(std::optional<int> rolls, const DiceController& dice) const {
        const Button* die = dice.DieButton();
        // An entry is added as soon as the roll is known, with the tokens still to move, so the
        // count alone would stop too early. Rolls made by others before the die is usable again
        // are logged as well, and the list may exceed the number asked for.
        return rolls && std::ssize(turns) >= *rolls && die && die->IsUsable();
    }

private:
    void NoteBoard() {
        // The first roll of the log has no earlier entry to complete.
        if (turns.empty()) return;
        for (const auto& token : tokens)
            turns.back()["board"][std::to_string(token->tokenId)] = std::max(token->boxId, 0);
    }

    std::vector<Handle<TokenController>> tokens;
    Json turns = Json::array();
};

}  // namespace

std::string MatchState() {
    const InGameUi* ui = RunningMatch();
    return ui ? std::string(InGameUi::NameOf(ui->currentState)) : "NONE";
}

std::vector<std::string> MatchScreens() {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(InGameState::TotalScreens));
    // TotalScreens is the count and no screen, so it is left out; a name's index is its state's
    // number, which OpenMatchScreen casts back.
    for (int state = 0; state < static_cast<int>(InGameState::TotalScreens); ++state)
        names.emplace_back(InGameUi::NameOf(static_cast<InGameState>(state)));
    return names;
}

void OpenMatchScreen(std::string_view name) {
    InGameUi* ui = RunningMatch();
    if (!ui) throw std::runtime_error("No match is running");
    const std::vector<std::string> names = MatchScreens();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error(fmt::format("Unknown match screen \"{}\"", name));
    ui->TransitionState(static_cast<InGameState>(found - names.begin()));
}

bool AwaitsPerson() {
    const InGameUi* ui = RunningMatch();
    if (!ui || ui->currentState != InGameState::Game) return true;
    const Button* die = ui->board().Dice().DieButton();
    return die && die->IsUsable();
}

Json Play(Driver& driver, std::optional<int> rolls) {
    const Handle<InGameUi> ui = RunningMatch();
    if (!ui) throw std::runtime_error("No match is running");
    TurnLog log(ui->board());
    const DiceController& dice = ui->board().Dice();
    const double deadline = Service<Scheduler>().Time() + kLongestMatch;
    // A match screen that has gone enters the loop on purpose, to reach the throw below. It is
    // tested first, since `dice` belongs to its board and may not be read after it.
    while (!ui || (!ShowsResult(*ui) && !log.HasRolled(rolls, dice))) {
        if (!ui || !ui->IsLive() || Service<Scheduler>().Time() > deadline)
            throw std::runtime_error("The match stopped in the state " + MatchState());
        if (ui->currentState != InGameState::Game) {
            driver.Hit(Key::Back);
        } else if (const Button* die = dice.DieButton(); die && die->IsUsable()) {
            driver.Focus(*die);
            driver.Hit(Key::Select);
        } else {
            driver.Step();
        }
    }
    // Gives the last roll its board, as no further roll will.
    return log.Close();
}

}  // namespace Tarvelo::SNL
