/*
 * Plays matches without a server, one after another, through the same buttons a player would
 * press, and gathers the faults and figures of each kind in a report. The kinds that match the
 * filter take turns, and each match gets its own seed. A match runs from the menu through set-up,
 * play and checks back to the menu, where the next one expects to start. Whatever breaks a rule is
 * thrown, noted under its kind with the seed, and followed by a restart of the game, so that one
 * bad match does not spoil those after it.
 */
#include <chrono>

#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/User.h"
#include "offline/saves/SavedGames.h"
#include "offline/sevenup/SevenUpRules.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/match/InGameUi.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"
#include "tools/drive/Soak.h"
#include "tools/drive/SoakChecks.h"

namespace Tarvelo::Soak {

namespace {

// Far beyond any match seen: the longest six-seat games take some hundreds of rolls.
constexpr int kLudoTurnLimit = 3000;
constexpr int kSnlTurnLimit = 3000;

enum class Play { Ludo, Snl, SevenUp };

// The name is both the key of the figures in the report and the text that `options.only` is
// searched in, so two rows should not share one.
struct Kind {
    std::string name;
    Play play;
    GameMode mode;
    // 0: drawn for each match.
    int players;
    // Read by the Ludo matches alone: the match is saved midway and loaded again.
    bool isResumed = false;
};

// The order of the rows is the order in which the kinds take turns. The list is static, so the
// pointers that Run keeps into it stay valid.
const std::vector<Kind>& Kinds() {
    using enum GameMode;
    static const std::vector<Kind> kinds{
        {"Ludo, computer, 2", Play::Ludo, computer, 2},
        {"Ludo, computer, 4", Play::Ludo, computer, 4},
        {"Ludo, local, 2", Play::Ludo, local, 2},
        {"Ludo, local, 3", Play::Ludo, local, 3},
        {"Ludo, local, 4", Play::Ludo, local, 4},
        {"Ludo, local, 5", Play::Ludo, local, 5},
        {"Ludo, local, 6", Play::Ludo, local, 6},
        {"Ludo, teams of two", Play::Ludo, localTeamUp, 4},
        {"Ludo, local, resumed", Play::Ludo, local, 0, true},
        {"Ludo, teams of two, resumed", Play::Ludo, localTeamUp, 4, true},
        {"Snakes and Ladders, computer, 2", Play::Snl, computer, 2},
        {"Snakes and Ladders, local, 2", Play::Snl, local, 2},
        {"Snakes and Ladders, local, 3", Play::Snl, local, 3},
        {"Snakes and Ladders, local, 4", Play::Snl, local, 4},
        {"Seven Up", Play::SevenUp, computer, 1},
    };
    return kinds;
}

// Joins all the digits of a label and skips the rest, so "1,250" gives 1250. Text without a digit,
// or no text at all, gives -1, which the callers' range checks then refuse. Two numbers in one
// label would run together.
std::int64_t NumberIn(const std::optional<std::string>& text) {
    std::string digits;
    for (const char c : text.value_or("")) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

// Holds one driver for all the matches. The errors, the generator and the carried time belong to
// the match under way and are reset by PlayOne. The options are held by reference and must outlive
// the object.
class Soaker {
public:
    explicit Soaker(const Options& options)
        : options(options),
          driver({.dataFolder = options.folder, .seed = options.firstSeed, .server = "none", .settings = {}}),
          tap([this](Log::Level level, const std::string& line) {
              // Five lines are enough, since only the first is ever quoted; the limit keeps a
              // match that logs without end from filling the memory.
              if (level == Log::Level::Error && errors.size() < 5) errors.push_back(line);
          }) {}

    Report Run() {
        Report report;
        for (const Kind& kind : Kinds()) {
            // Entering the kinds beforehand lists them even when there are fewer matches than
            // kinds. If none matches, the run ends before the menu is sought.
            if (kind.name.find(options.only) != std::string::npos) report.Of(kind.name);
        }
        if (report.kinds.empty()) return report;
        Reach();
        std::vector<const Kind*> chosen;
        for (const Kind& kind : Kinds()) {
            if (kind.name.find(options.only) != std::string::npos) chosen.push_back(&kind);
        }
        for (int match = 0; match < options.matches; ++match) {
            // With three kinds chosen and a first seed of 100, match 4 is of the second kind (4 %
            // 3 = 1) and has the seed 104.
            const Kind& kind = *chosen[static_cast<std::size_t>(match) % chosen.size()];
            PlayOne(kind, options.firstSeed + static_cast<std::uint64_t>(match), report.Of(kind.name));
            if (options.progress) options.progress(report);
        }
        return report;
    }

private:
    // The Ludo main menu, at the soak's pace.
    void Reach() {
        driver.ReachMainMenu();
        // Set here and not once in the constructor, because Restart comes through here too and the
        // new game needs the pace again.
        Service<Scheduler>().timeScale = options.timeScale;
    }

    void Restart() {
        // The clock has to be read before the driver restarts, which sets it back.
        carried += Service<Scheduler>().Time();
        driver.Restart();
        Reach();
    }

    void ToGame(Games game) {
        if (Root().currGameType != game) {
            Root().TransitToGame(game);
            Expect(driver.WaitUntil([this] { return driver.Screen() == "MainMenu"; }, 30),
                   "the other game's menu never came");
            driver.Wait(0.5);
        }
    }

    // Plays one match and never lets its fault out, only that of a restart that fails. A match
    // that threw is counted with 0 turns, as the assignment of its result did not take place.
    void PlayOne(const Kind& kind, std::uint64_t seed, Figures& figures) {
        errors.clear();
        // The game and the soak draw from separate generators with the same seed, so the soak's
        // choices of colours and seats do not use up numbers of the game's.
        Service<Random>() = Random(seed);
        random = Random(seed);
        const auto wallStart = std::chrono::steady_clock::now();
        carried = 0;
        const double gameStart = Service<Scheduler>().Time();
        long long turns = 0;
        try {
            switch (kind.play) {
                case Play::Ludo: turns = PlayLudo(kind, seed); break;
                case Play::Snl: turns = PlaySnl(kind, figures); break;
                case Play::SevenUp: turns = PlaySevenUp(); break;
            }
            // A match that kept all the rules still fails if an error was logged meanwhile. The
            // message is built even when the condition holds, hence the guard before front().
            Expect(errors.empty(), "an error was logged: " + (errors.empty() ? "" : errors.front()));
        } catch (const std::exception& fault) {
            figures.faults.push_back(fmt::format("seed {}: {}", seed, fault.what()));
            // A Fault already says what was wrong. For any other exception, such as a control that
            // could not be pressed, the first logged error may tell the cause.
            if (!errors.empty() && !dynamic_cast<const Fault*>(&fault))
                figures.faults.back() += "; logged: " + errors.front();
            Restart();
        }
        // Example: the match begins at 100, the game restarts at 160 and the new clock shows 25 at
        // the end, which makes 160 + 25 - 100 = 85 seconds.
        figures.Count(turns, carried + Service<Scheduler>().Time() - gameStart, wallStart);
    }

    // Leaves a result screen by the back key, or where that does nothing (the lose screen against the
    // computer), by its Menu button.
    void BackToMenu() {
        // The back key gets two tries alone; from the third on, a press that leaves the state
        // unchanged is followed by the Menu button. The bound turns a screen that cannot be left
        // into a fault and not an endless loop.
        for (int press = 0; press < 20; ++press) {
            if (driver.Screen() == "MainMenu" && driver.MatchState() == "NONE") return;
            const std::string state = driver.MatchState();
            driver.Hit(Key::Back);
            driver.Wait(0.5);
            if (press >= 2 && driver.MatchState() == state && state != "NONE") driver.Press("BtnMenu");
        }
        throw Fault("the remote did not lead from " + driver.MatchState() + " to the menu");
    }

    // Ludo.

    void SetUpLudo(const Kind& kind, int players) {
        ToGame(Games::LUDO);
        if (kind.mode == GameMode::computer) {
            driver.Press("BtnComputerMode");
            driver.Press(players == 2 ? "TglTwoPlayers" : "TglFourPlayers");
            driver.Press("BtnNext");
            constexpr std::array kColours{"TglBlue", "TglRed", "TglGreen", "TglYellow"};
            // The draw gives 0 to 3, one for each colour; at() would throw on anything beyond.
            driver.Press(kColours.at(static_cast<std::size_t>(random.Range(0, 4))));
            driver.Press("BtnPlay");
            return;
        }
        OpenLocalSetUp(kind.mode);
        if (kind.mode == GameMode::local) {
            constexpr std::array kWords{"Two", "Three", "Four", "Five", "Six"};
            // The words begin at two players, so 5 players take index 3 and press "TglFivePlayer".
            driver.Press(fmt::format("Tgl{}Player", kWords.at(static_cast<std::size_t>(players - 2))));
            // If the choice has put the focus on an okay button, it is confirmed first, so that
            // the presses after it reach the set-up screen.
            if (driver.FocusPath().ends_with("BtnOkay")) driver.Hit(Key::Select);
            // Some seats go to the computer, but never all.
            for (int seat = 2; seat < players; ++seat) {
                if (random.Range(0, 3) == 0) driver.Press(fmt::format("Group{}/TglBot", seat));
            }
        }
        driver.Press("BtnPlay");
    }

    void OpenLocalSetUp(GameMode mode) {
        driver.Press("BtnLocalMultipplayerMode");
        driver.Press(mode == GameMode::local ? "TglSingle" : "TglTeamUp");
        driver.Press("BtnNext");
    }

    void AwaitLudoPlay() {
        Expect(driver.WaitUntil([this] { return driver.MatchState() == "PLAY"; }, 60),
               "the match never began: " + driver.MatchState());
    }

    long long PlayLudo(const Kind& kind, std::uint64_t seed) {
        const int players = kind.players > 0 ? kind.players : random.Range(2, 7);
        // The coins, the booked chips and the count of matches are read before the set-up, as the
        // checks at the end look at what the whole match changed.
        const std::uint64_t coins = Profile().nTotalChips;
        const std::int64_t pending = PlayerConstants::ChipsToAdd.Value();
        const int counted = Profile().LCW + Profile().LCL;
        SetUpLudo(kind, players);
        Json turns = Json::array();
        // Those of a resumed match, which go on from the board it was saved with.
        Json resumed = Json::array();
        Json saved;
        if (kind.isResumed) {
            // Saved at the start of a turn, after a few; then the game is quit and started again.
            const int before = random.Range(3, 40);
            if (driver.MatchState() != "PLAY") AwaitLudoPlay();
            turns = Ludo::Play(driver, seed, before);
            // The match may already be over after so few turns. Then there is nothing to save,
            // `resumed` stays empty and its checks find nothing.
            if (!IsResult(Ludo::Match().inGameUIManager->currState)) {
                saved = SaveAndResume(kind.mode);
                Expect(BoardOfLudo() == saved,
                       fmt::format("the board {} was resumed as {}", saved.dump(), BoardOfLudo().dump()));
                resumed = Ludo::Play(driver, seed + 1, kLudoTurnLimit);
            }
        } else {
            turns = Ludo::Play(driver, seed, kLudoTurnLimit);
        }
        const InGameController& match = Ludo::Match();
        const std::size_t played = turns.size() + resumed.size();
        Expect(IsResult(match.inGameUIManager->currState), fmt::format("no result after {} turns", played));
        // The first entry is thrown and ends the match; an empty list lets the loop fall through.
        // The same holds for the two loops below.
        for (const std::string& broken : LudoTurnFaults(turns, match)) throw Fault(broken);
        // With the saved board as the start, the first roll after loading is held to the movement
        // rules too.
        for (const std::string& broken : LudoTurnFaults(resumed, match, saved))
            throw Fault("resumed, " + broken);
        for (const std::string& broken : LudoEndFaults(match)) throw Fault(broken);
        if (kind.mode == GameMode::computer) {
            // The subtraction is unsigned and the cast restores the sign: from 1000 coins to 950
            // it wraps around and becomes -50, which the check on the prize then refuses.
            const std::int64_t won = static_cast<std::int64_t>(Profile().nTotalChips - coins);
            // What the wallet gained must equal what was newly booked for the server. If 200 were
            // pending before and 450 are now, the wallet must have grown by 250.
            Expect(won == PlayerConstants::ChipsToAdd.Value() - pending,
                   fmt::format("{} coins were added, {} booked to send", won,
                               PlayerConstants::ChipsToAdd.Value() - pending));
            Expect(won >= 0 && won <= 500, fmt::format("a prize of {} coins", won));
            Expect(Profile().LCW + Profile().LCL == counted + 1, "the match was counted other than once");
        }
        BackToMenu();
        return static_cast<long long>(played);
    }

    // No turn or kill still being counted, and no pawn on its way. Static, so that it can be
    // handed to WaitUntil as it is.
    static bool IsAtRest() {
        const InGameController& match = Ludo::Match();
        return match.pawnTurnCount == 0 && match.turnKillCount == 0 &&
               std::ranges::none_of(match.activePawns, [](const Pawn* pawn) {
                   return pawn->state == PawnState::MOVING || pawn->state == PawnState::KILLED;
               });
    }

    // Has the same form as the boards of the turns, so it can be compared with another and also
    // serve as the start for LudoTurnFaults. The cells keep the order of activePawns, so a resumed
    // match must list the pawns of a seat in the same order.
    static Json BoardOfLudo() {
        Json board;
        for (const Pawn* pawn : Ludo::Match().activePawns)
            board[std::to_string(pawn->userId)].push_back(pawn->currCell);
        return board;
    }

    // The board as it was saved.
    Json SaveAndResume(GameMode mode) {
        // Repeats the key while the match stays in play, as one press may not be taken at once;
        // the check after the loop tells whether the quit popup came.
        for (int frame = 0; frame < 600 && driver.MatchState() == "PLAY"; ++frame) driver.Hit(Key::Back);
        Expect(driver.MatchState() == "EXIT", "the back key did not offer to quit: " + driver.MatchState());
        driver.Press("BtnYes");
        Expect(driver.MatchState() == "SAVE_GAME", "quitting did not offer to save: " + driver.MatchState());
        // A move under way when the back key came ends beneath the popup, and its turn with it.
        driver.WaitUntil(IsAtRest, 10);
        // Has to be read between the end of the move and the confirmation, which leaves the match
        // for the menu.
        Json board = BoardOfLudo();
        driver.Press("BtnYes");
        Expect(driver.Screen() == "MainMenu", "saving did not lead to the menu: " + driver.Screen());
        Expect(SavedGames::Of(mode).size() <= SavedGames::kMostPerMode, "too many saves are kept");
        Restart();
        OpenLocalSetUp(mode);
        driver.Press(mode == GameMode::local ? "BtnLoadSavedGame" : "BtnLoadSavedGames");
        // Takes whichever entry has the focus once the list is open, without knowing its name.
        driver.Press(driver.FocusPath());
        AwaitLudoPlay();
        return board;
    }

    // Snakes and Ladders.

    long long PlaySnl(const Kind& kind, Figures& figures) {
        ToGame(Games::SNL);
        const std::uint64_t coins = Profile().nTotalChips;
        const std::int64_t pending = PlayerConstants::ChipsToAdd.Value();
        const int counted = Profile().SCW + Profile().SCL;
        if (kind.mode == GameMode::computer) {
            driver.Press("BtnComputerMode");
        } else {
            driver.Press("BtnLocalMultiplayerMode");
            driver.Press(fmt::format("p{}", kind.players));
            driver.Press("BtnPlay");
        }
        Expect(driver.WaitUntil([this] { return driver.MatchState() == "Game"; }, 30),
               "the match never began");
        const SNL::BoardController& board = GameControllerSNL::GetInstance()->inGameUi().board();
        // Counts how often each board picture came up, so the report can show which boards were
        // played.
        ++figures.boards[board.Find<Image>("../imgBoardBg/Map").GetSprite()];
        Expect(SNL::SNLConstants::GetPlayerCount() == kind.players,
               fmt::format("{} tokens instead of {}", SNL::SNLConstants::GetPlayerCount(), kind.players));
        const Json turns = SNL::Play(driver, kSnlTurnLimit);
        // Only the beginning is compared, as the names of the result states differ in their
        // endings.
        Expect(driver.MatchState().starts_with("ResultScreen"),
               fmt::format("no result after {} turns", turns.size()));
        for (const std::string& broken : SnlFaults(turns, kind.players)) throw Fault(broken);
        if (kind.mode == GameMode::computer) {
            const std::int64_t won = static_cast<std::int64_t>(Profile().nTotalChips - coins);
            Expect(won == PlayerConstants::ChipsToAdd.Value() - pending,
                   fmt::format("{} coins were added, {} booked to send", won,
                               PlayerConstants::ChipsToAdd.Value() - pending));
            Expect(Profile().SCW + Profile().SCL == counted + 1, "the match was counted other than once");
        }
        BackToMenu();
        return static_cast<long long>(turns.size());
    }

    // Seven Up: one round, from the menu and back.

    long long PlaySevenUp() {
        ToGame(Games::LUDO);
        driver.Press("BtnSevenUp");
        // Draws -2 to 2 and walks to zero: -2 presses minus twice, 1 presses plus once, 0 keeps
        // the entry as the lobby shows it.
        for (int step = random.Range(-2, 3); step != 0; step += step > 0 ? -1 : 1)
            driver.Press(step > 0 ? "BtnPlus" : "BtnMinus");
        constexpr std::array kBets{"TglUnder", "TglExactly", "TglOver"};
        // The same number picks the button and is cast to BetCondition below, so the buttons must
        // stand in the order of that enum.
        const int bet = random.Range(0, 3);
        driver.Press(kBets.at(static_cast<std::size_t>(bet)));
        // Entry and prize are read off the screen after the bet is set, so the wallet is held to
        // what the player was shown.
        const std::int64_t entry = NumberIn(driver.TextAt("TxtBetAmount"));
        const std::int64_t prize =
            NumberIn(driver.TextAt(std::string(kBets.at(static_cast<std::size_t>(bet))) + "/Label"));
        Expect(entry > 0 && prize > 0, "the lobby shows no entry or prize");
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        driver.Focus("BtnRollDice");
        driver.Hit(Key::Select);
        // A wallet that cannot pay the entry must stay untouched by the press; no result is
        // awaited then.
        if (coins < entry) {
            driver.Wait(1);
            Expect(Root().inventoryManager->GetCoins() == coins,
                   "an entry was taken that the wallet could not pay");
        } else {
            Expect(driver.WaitUntil([this] { return driver.TextAt("TxtDiceVal").has_value(); }, 10),
                   "the roll never ended");
            const std::int64_t sum = NumberIn(driver.TextAt("TxtDiceVal"));
            Expect(sum >= 2 && sum <= 12, fmt::format("a sum of {}", sum));
            const bool won = Wins(static_cast<BetCondition>(bet), static_cast<int>(sum));
            const std::int64_t change = Root().inventoryManager->GetCoins() - coins;
            // With an entry of 100 and a prize of 200, a win must change the wallet by 100 and a
            // loss by -100.
            Expect(change == (won ? prize : 0) - entry,
                   fmt::format("the wallet changed by {} for an entry of {} and a prize of {}", change, entry,
                               won ? prize : 0));
        }
        BackToMenu();
        return 1;
    }

    const Options& options;
    Driver driver;
    Log::Tap tap;
    std::vector<std::string> errors;
    Random random;
    // The game's seconds of this match before a restart began the clock again.
    double carried = 0;
};

}  // namespace

std::vector<std::string> OfflineKinds() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    return names;
}

Report PlayOffline(const Options& options) { return Soaker(options).Run(); }

}  // namespace Tarvelo::Soak
