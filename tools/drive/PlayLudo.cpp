/*
 * Plays a running Ludo match for the person by keys alone, and logs what each turn did. Play loops
 * until a result shows or enough rolls are logged: in each pass TurnLog looks at the board, then
 * Act does one thing, a key press or a step of waiting. The log's entries are written from the
 * turn handler's event, which fires while Act lets the game run. The remaining functions name and
 * open the match's screens, and start a match without the set-up screens.
 */
#include "tools/drive/PlayLudo.h"

#include "engine/base/Random.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/PlayerDisplayData.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo::Ludo {

namespace {

// In seconds of the scheduler's RealTime, so 21600; past it Play throws instead of looping on a
// match that never reaches a result.
constexpr double kLongestMatch = 6 * 3600;

INGAME_STATE CurrentState() {
    const InGameUIManager* ui = InGameUIManager::GetInstance();
    return ui ? ui->currState : INGAME_STATE::NONE;
}

// A roll is noted when the next turn starts or the match ends: by then the board has come to rest.
class TurnLog final : public Object {
public:
    explicit TurnLog(InGameController& match) : match(match) {
        match.turnHandler->turnChange.Add(this, [this](int) { Note(); });
    }

    // Once a frame.
    void Watch() {
        // The first seat seen to act is kept until Note clears it, since the current user may
        // already be another by then. Rolling dice are one sign, a pawn that can be picked, moves
        // or is taken another, so a roll that ended between two looks is still noticed by what its
        // pawns do.
        const User* user = match.turnHandler->CurrentUser();
        if (roller || !user) return;
        const auto isInPlay = [](const Pawn* pawn) {
            return pawn->activateSingle || pawn->state == PawnState::MOVING ||
                   pawn->state == PawnState::KILLED;
        };
        const bool isRolling = user->diceHandler->currDiceState == DiceHandler::DiceState::playing;
        if (isRolling || std::ranges::any_of(match.activePawns, isInPlay)) roller = user->id;
    }

    Json Close() {
        Note();
        return turns;
    }
    // Without a number this is false and the match runs to its result; with 0 it is true at once,
    // and Play returns an empty list without pressing a key.
    bool HasRolled(std::optional<int> rolls) const { return rolls && std::ssize(turns) >= *rolls; }

private:
    void Note() {
        // A turn that changed with no roll seen adds no entry, and neither does Close when the
        // last roll was noted already.
        if (!roller) return;
        Json board;
        for (const Pawn* pawn : match.activePawns)
            board[std::to_string(pawn->userId)].push_back(pawn->currCell);
        turns.push_back({{"seat", *roller}, {"dice", match.turnHandler->lastDiceValue}, {"board", board}});
        roller.reset();
    }

    InGameController& match;
    std::optional<int> roller;
    Json turns = Json::array();
};

// The dice that waits for a person, or one of the pawns that do; null when nothing does.
const Button* NextControl(const InGameController& match, Random& random) {
    // The dice comes before the pawns. The random number is drawn only when a pawn is there to
    // choose, so frames spent waiting do not shift the later choices.
    const User* user = match.turnHandler->CurrentUser();
    if (user && user->diceHandler->AwaitsRoll()) return &user->panel->Dice();
    std::vector<const Button*> pawns;
    for (const Pawn* pawn : match.activePawns) {
        if (pawn->pawnAction->IsPickable()) pawns.push_back(&pawn->pawnAction->GetButton());
    }
    return pawns.empty() ? nullptr : pawns[random.Range(0, static_cast<int>(pawns.size()))];
}

void Act(Driver& driver, const InGameController& match, Random& random) {
    const INGAME_STATE state = CurrentState();
    // The opening goes by itself and is only waited for. Other states than PLAY are screens to be
    // dismissed, with back, or with select for the daily limit.
    if (state == INGAME_STATE::INGAME_START) return driver.Step();
    if (state != INGAME_STATE::PLAY)
        return driver.Hit(state == INGAME_STATE::DAILY_LIMIT_POPUP ? Key::Select : Key::Back);
    const Button* control = NextControl(match, random);
    if (!control) return driver.Step();
    // Moving the focus lets the game run, and the button may be gone afterwards; the handle can
    // tell, a plain pointer could not.
    const Handle<const Button> goal = control;
    try {
        driver.Focus(*control);
    } catch (const std::runtime_error&) {
        // Online, the server may end the turn while the focus is on its way, and take the pawns back; then
        // the next control that waits is sought. A control that stays usable and out of reach is a fault.
        if (goal && goal->IsUsable()) throw;
        return driver.Step();
    }
    driver.Hit(Key::Select);
}

}  // namespace

std::string MatchState() { return NameOf(CurrentState()); }

std::vector<std::string> MatchScreens() {
    std::vector<std::string> names;
    // Counts from 0 up to and including DAILY_LIMIT_POPUP, so a name's place in the list is its
    // state's number. OpenMatchScreen depends on that.
    for (int state = 0; state <= static_cast<int>(INGAME_STATE::DAILY_LIMIT_POPUP); ++state)
        names.emplace_back(NameOf(static_cast<INGAME_STATE>(state)));
    return names;
}

void OpenMatchScreen(std::string_view name) {
    InGameUIManager* ui = InGameUIManager::GetInstance();
    if (!ui || CurrentState() == INGAME_STATE::NONE) throw std::runtime_error("No match is running");
    const std::vector<std::string> names = MatchScreens();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error(fmt::format("Unknown match screen \"{}\"", name));
    // The third name, at index 2, opens the state numbered 2.
    ui->TransitionToState(static_cast<INGAME_STATE>(found - names.begin()));
}

bool AwaitsPerson() {
    // No match at all counts as waiting too. Returning here also keeps Match() from being called
    // without a match to give.
    if (CurrentState() != INGAME_STATE::PLAY) return true;
    const InGameController& match = Match();
    const User* user = match.turnHandler->CurrentUser();
    return (user && user->diceHandler->AwaitsRoll()) ||
           std::ranges::any_of(match.activePawns,
                               [](const Pawn* pawn) { return pawn->pawnAction->IsPickable(); });
}

Json Play(Driver& driver, std::uint64_t seed, std::optional<int> rolls) {
    if (CurrentState() == INGAME_STATE::NONE) throw std::runtime_error("No match is running");
    InGameController& match = Match();
    TurnLog log(match);
    Random random(seed);
    const double deadline = Service<Scheduler>().RealTime() + kLongestMatch;
    while (!IsResult(CurrentState()) && !log.HasRolled(rolls)) {
        if (CurrentState() == INGAME_STATE::NONE || Service<Scheduler>().RealTime() > deadline)
            throw std::runtime_error("The match stopped in the state " + MatchState());
        // Looks at what the last act left before the next key changes it.
        log.Watch();
        Act(driver, match, random);
    }
    // Adds the roll that ended the match, which no turn change followed. After a stop by count it
    // adds nothing, as Watch has not run since the last note: 3 rolls asked for give 3 entries.
    return log.Close();
}

APIInGameData DescribeMatch(GameMode mode, int players) {
    APIInGameData match;
    match.gameMode = mode;
    match.numberOfUsers = players;
    match.numberOfPawns = InGameConstants::MAX_PAWNS;
    match.modeDataArray = PlayerDisplayData::Load().For(players, mode);
    for (const ModeData& seat : match.modeDataArray->modeData) {
        APIPlayerData& player = match.listOfUserData.emplace_back();
        player.playerName = seat.name;
        // The size is read after the seat was added, so the first seat has size 1 and colour 0.
        player.tokenColor = static_cast<TokenColor>(match.listOfUserData.size() - 1);
    }
    return match;
}

InGameController& StartMatch(const APIInGameData& match) {
    // The description must hold its mode data, or value() throws. The last argument is true when
    // it also brings a board state.
    BackKey().OnClickPlay(match, match.modeDataArray.value(), match.gameBoardState.has_value());
    return Match();
}

InGameController& Match() { return BV::GameController::GetInstance()->inGameController(); }

}  // namespace Tarvelo::Ludo
