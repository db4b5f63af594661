/*
 * Plays matches at public tables against a server embedded in the driver, while the line between
 * the two is disturbed at random. A match takes a seat, then plays in short stretches with a
 * disturbance after each, until the result shows or the table turns out to have closed while the
 * game was away. Then the game is compared with the server: the board and the wallet after a
 * result, the wallet alone otherwise. Kinds without an entry here are handed to TogetherSoak.
 * After a fault the line is restored, the game restarted and the old table waited out, so that the
 * next match can sit down afresh.
 */
#include <fmt/ranges.h>

#include <chrono>

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Random.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/User.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/board/BoardController.h"
#include "snl/board/TokenController.h"
#include "snl/match/InGameUi.h"
#include "tools/drive/EmbeddedNetwork.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"
#include "tools/drive/Soak.h"
#include "tools/drive/SoakChecks.h"

namespace Tarvelo::Soak {

namespace {

enum class Table { LudoOfTwo, LudoOfFour, Snakes };

struct Kind {
    std::string name;
    Table table;
};

// The names listed here are played by OnlineSoaker itself; Run passes any other chosen name on to
// TogetherSoak.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"Ludo online, public table of 2", Table::LudoOfTwo},
        {"Ludo online, public table of 4", Table::LudoOfFour},
        {"Snakes and Ladders online, public table of 2", Table::Snakes},
    };
    return kinds;
}

// Owns the game's driver and, through it, the embedded server, so a check can look at both sides.
// The errors, the generator, the carried time and the day of the bonus belong to the match under
// way.
class OnlineSoaker {
public:
    explicit OnlineSoaker(const Options& options)
        : options(options),
          driver({.dataFolder = options.folder,
                  .seed = options.firstSeed,
                  .server = "embedded",
                  .settings = {}}),
          tap([this](Log::Level level, const std::string& line) {
              if (level == Log::Level::Error && errors.size() < 5) errors.push_back(line);
          }) {}

    Report Run() {
        Report report;
        std::vector<std::string> chosen;
        // Names are kept and not pointers to Kind, since OnlineKinds also lists kinds that have no
        // Kind here.
        for (const std::string& kind : OnlineKinds()) {
            if (kind.find(options.only) == std::string::npos) continue;
            chosen.push_back(kind);
            report.Of(kind);
        }
        if (chosen.empty()) return report;
        Reach();
        std::unique_ptr<TogetherSoak> together;
        for (int match = 0; match < options.matches; ++match) {
            const std::string& name = chosen[static_cast<std::size_t>(match) % chosen.size()];
            const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(match);
            const auto kind = std::ranges::find(Kinds(), name, &Kind::name);
            try {
                if (kind == Kinds().end()) {
                    // Made when the first such kind comes up and then kept for the following ones;
                    // a run without them never makes it.
                    if (!together) together = TogetherSoak::Make(options);
                    together->PlayOne(name, seed, report.Of(name));
                } else {
                    PlayOne(*kind, seed, report.Of(name));
                }
            } catch (const std::exception&) {
                // The game could not be brought back to its menu; the fault is noted, and the rest is lost.
                break;
            }
            if (options.progress) options.progress(report);
        }
        return report;
    }

private:
    EmbeddedNetwork& Wire() const { return driver.Embedded(); }
    StandIn::Server& Server() const { return Wire().Server(); }
    // Returns a copy of the account as the server has it now. Changing the copy does not touch the
    // server, which takes changes through accounts.Update.
    StandIn::Account Account() const { return Server().accounts.Get(Profile()._id); }

    // The Ludo main menu, connected and in step with the server.
    void Reach() {
        driver.ReachMainMenu();
        Service<Scheduler>().timeScale = options.timeScale;
        // Being connected is not enough: the matches compare the wallet with the server's, so the
        // profile must have been synchronised too.
        Expect(driver.WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }, 60),
               "the game did not connect");
        driver.Wait(0.5);
    }

    // Undoes the disturbances that last: delay, unreachable server and lost replies. Dropped
    // connections leave no setting behind.
    void Heal() {
        Wire().SetDelay({});
        Wire().SetReachable(true);
        Wire().LoseReplies(0);
    }

    // `awaySeconds` is how long the game stays closed. The time played so far is put aside before
    // the driver restarts, which sets the clock back.
    void Restart(double awaySeconds = 0) {
        carried += Service<Scheduler>().Time();
        driver.Restart(FromSeconds(awaySeconds));
        Reach();
    }

    // The wait leaves time for the reply, but its arrival is not checked here; the comparisons of
    // the wallet show whether it came.
    void Synchronise() {
        PlayerDataHandler::Send4in1Request();
        driver.Wait(2);
    }

    void ToGame(Games game) { Expect(driver.SwitchGame(game), "the other game's menu never came"); }

    void PlayOne(const Kind& kind, std::uint64_t seed, Figures& figures) {
        errors.clear();
        random = Random(seed);
        Service<Random>() = Random(seed);
        carried = 0;
        const auto wallStart = std::chrono::steady_clock::now();
        const double gameStart = Service<Scheduler>().Time();
        long long turns = 0;
        try {
            turns = Play(kind, seed, figures);
            // Errors logged during a match fail it even if game and server agree in the end. The
            // inner condition is needed because the message is built in either case.
            Expect(errors.empty(), "an error was logged: " + (errors.empty() ? "" : errors.front()));
        } catch (const std::exception& fault) {
            figures.faults.push_back(fmt::format("seed {}: {}", seed, fault.what()));
            if (!errors.empty() && !dynamic_cast<const Fault*>(&fault))
                figures.faults.back() += "; logged: " + errors.front();
            // The line must be whole before the restart, because Reach waits for a connection and
            // a server left unreachable would make it fail.
            Heal();
            try {
                Restart();
                LetGoOfTheTable();
            } catch (const std::exception& stuck) {
                figures.faults.push_back(fmt::format("seed {}: after a restart: {}", seed, stuck.what()));
                // Ends the whole run: the exception goes through to the loop in Run. The match is
                // then left out of the count, but both of its faults are in the report.
                throw;
            }
        }
        figures.Count(turns, carried + Service<Scheduler>().Time() - gameStart, wallStart);
    }

    // A match that went wrong may leave the server holding the seat, and the online mode would take the game
    // back to that table. The game waits on its menu until the server has played the seat out and the table
    // is over, then hears of the result.
    void LetGoOfTheTable() {
        // True while the table runs and the player's seat is not yet given up. A player without a
        // seat there, or with one marked AutoExit, is free to go on.
        const auto isHeld = [this] {
            return Server().tables.Find([this](const StandIn::Table& table) {
                const std::optional<int> seat = table.SeatOf(Profile()._id);
                return table.status == StandIn::TableStatus::Running && seat &&
                       table.seats[static_cast<std::size_t>(*seat)].status != StandIn::SeatStatus::AutoExit;
            }) != nullptr;
        };
        if (!isHeld()) return;
        Expect(driver.WaitUntil(
                   [&] {
                       // Popups are closed throughout the wait, as they may come up over the menu
                       // at any time.
                       driver.CloseMenuPopup();
                       return !isHeld();
                   },
                   3600),
               "the server held the seat for an hour");
        Synchronise();
    }

    // Sets the balance and does not add to it: 1999 coins become 5000, while 2000 are left alone.
    // The exchange afterwards brings the new balance to the device, where it is needed for the
    // entry.
    void TopUp() {
        if (Account().nTotalChips >= kLeastCoins) return;
        Server().accounts.Update(Profile()._id,
                                 [](StandIn::Account& account) { account.nTotalChips = kTopUp; });
        Synchronise();
    }

    bool IsLudo(const Kind& kind) const { return kind.table != Table::Snakes; }

    // For Ludo the start of the match counts as well as play, so a game that has just come back is
    // not taken to be out of its match.
    bool InMatch(const Kind& kind) const {
        const std::string state = driver.MatchState();
        return IsLudo(kind) ? state == "PLAY" || state == "INGAME_START" : state == "Game";
    }
    bool ShowsResult(const Kind& kind) const {
        return driver.MatchState() == (IsLudo(kind) ? "RESULT_OMP" : "ResultScreenOnline");
    }

    // The mode cards wait for the connection and the profile, and for the popups over the menu to close.
    void AwaitOnlineMode() {
        const bool isReady = driver.WaitUntil(
            [this] {
                driver.CloseMenuPopup();
                // The state is fetched anew on each try, since the list of controls changes as
                // popups close.
                const Json controls = driver.State()["controls"];
                return std::ranges::any_of(controls, [](const Json& path) {
                    return path.get<std::string>().ends_with("BtnOnlineMode");
                });
            },
            30);
        Expect(isReady, fmt::format("the online mode stays out of reach: {}", driver.State().dump()));
    }

    // Leads from the menu to a running match. The colour, or the room from 1 to 3, is drawn from
    // the soak's own generator and so follows from the seed.
    void TakeSeat(const Kind& kind) {
        if (IsLudo(kind)) {
            ToGame(Games::LUDO);
            AwaitOnlineMode();
            driver.Press("BtnOnlineMode");
            driver.Press("TglClassic");
            driver.Press("BtnNext");
            driver.Press(kind.table == Table::LudoOfTwo ? "Tgl2p" : "Tgl4p");
            constexpr std::array kColours{"TglBlue", "TglRed", "TglGreen", "TglYellow"};
            driver.Press(kColours.at(static_cast<std::size_t>(random.Range(0, 4))));
            driver.Press("BtnPlay");
        } else {
            ToGame(Games::SNL);
            AwaitOnlineMode();
            driver.Press("BtnOnlineMode");
            driver.Press(fmt::format("Room{}", random.Range(1, 4)));
        }
        Expect(driver.WaitUntil([&] { return InMatch(kind); }, 90),
               "no match began; the screen is " + driver.Screen() + ", the match " + driver.MatchState());
    }

    // Comes back to the running match after a kill, through the resuming popup of the online mode.
    void ComeBack(const Kind& kind) {
        ToGame(IsLudo(kind) ? Games::LUDO : Games::SNL);
        driver.Press("BtnOnlineMode");
        // The outcome of this wait is left unchecked on purpose: the loop in Play looks at the
        // screen next and tells a running match, a result and a closed table apart.
        driver.WaitUntil([&] { return InMatch(kind) || ShowsResult(kind); }, 30);
    }

    // One of the faults of the line, or a kill of the game, at random.
    void Disturb(const Kind& kind, Figures& figures) {
        Heal();
        // Draws 0 to 6, while only 0 to 4 name a disturbance. So two draws in seven leave the line
        // alone, and the bound on kNames keeps those out of the figures.
        const int choice = random.Range(0, 7);
        constexpr std::array kNames{"drop", "delay", "lost replies", "unplugged", "kill"};
        if (choice < std::ssize(kNames)) ++figures.disturbances[kNames.at(static_cast<std::size_t>(choice))];
        switch (choice) {
            case 0: Wire().DropConnections(); break;
            // A delay or lost replies stay in force during the next stretch of play, until the
            // next call heals the line. The unplugged line, by contrast, is put back before this
            // returns.
            case 1: Wire().SetDelay(FromSeconds(random.Between(0.2f, 3))); break;
            case 2: Wire().LoseReplies(random.Range(1, 4)); break;
            case 3:
                Wire().SetReachable(false);
                driver.Wait(random.Between(1, 8));
                Wire().SetReachable(true);
                break;
            case 4:
                Restart(random.Between(0, 5));
                ComeBack(kind);
                break;
            default: break;
        }
    }

    // Returns the number of turns the driver played. Ends in one of two ways: with the result on
    // the screen, after which board and wallet are compared, or with the table closed while the
    // game was away, when only the wallet can be.
    long long Play(const Kind& kind, std::uint64_t seed, Figures& figures) {
        Heal();
        TopUp();
        // Noted before the seat is taken, as any reconnection from here on may bring the daily
        // bonus; a different day at the end shows that it was granted during the match.
        bonusDay = Account().dLastBonus;
        TakeSeat(kind);
        // Kept for the whole match, so that the questions to the server below are about this table
        // even if the game turns to another.
        const std::string tableId = GamePlayPrefs::GetTableInit()._id;
        Expect(!tableId.empty(), "the match has no table");
        // Those of Snakes and Ladders leave the board's list when they finish, and are made anew when the
        // game comes back; each is kept from the first sight.
        std::vector<Handle<SNL::TokenController>> tokens;
        // Called before and after each stretch, so that a token is noted before it leaves the
        // list. One already known is not added twice.
        const auto noteTokens = [&] {
            if (IsLudo(kind) || !InMatch(kind)) return;
            for (SNL::TokenController* token : GameControllerSNL::GetInstance()->inGameUi().board().tokens) {
                if (std::ranges::none_of(tokens, [&](const auto& known) { return known.Get() == token; }))
                    tokens.emplace_back(token);
            }
        };
        long long turns = 0;
        for (int round = 0; !ShowsResult(kind); ++round) {
            noteTokens();
            Expect(turns < kTurnLimit, fmt::format("no result after {} turns", turns));
            // Neither in the match nor at its result. That is a fault while the server still has
            // the table open, and a regular end once it has closed.
            if (!InMatch(kind)) {
                // The match may have ended while the game was away.
                Expect(!IsOpen(tableId),
                       "out of a running match: " + driver.Screen() + " " + driver.MatchState());
                // The online mode then leads to a new table; the game goes back to its menu, and learns of
                // the result from the server.
                ++figures.disturbances["ended while away"];
                Leave();
                Synchronise();
                ExpectWalletOfTheServer("after an exchange", figures);
                return turns;
            }
            const int stretch = random.Range(2, 15);
            // Gives each stretch a seed of its own: match seed 7 and round 3 make 7003. Below 1000
            // rounds the seeds do not run into those of the next match.
            const Json played =
                IsLudo(kind) ? Ludo::Play(driver, seed * 1000 + static_cast<std::uint64_t>(round), stretch)
                             : SNL::Play(driver, stretch);
            turns += static_cast<long long>(played.size());
            noteTokens();
            // Once the result shows, the line is left alone, so the last exchange of the match is
            // not disturbed further.
            if (!ShowsResult(kind)) Disturb(kind, figures);
        }
        Heal();
        // The last record lays the board; then it must be the server's.
        driver.Wait(2);
        const Json server = ServerRecord(tableId);
        Expect(!server.is_null(), "the server has no record of the table");
        // Read into the type in which the game keeps its own table, so both sides are compared by
        // the same path indices.
        const std::optional<TableInit> record = FromJson<TableInit>(JsonText(server));
        Expect(record.has_value(), "the server's record is unreadable");
        for (const std::string& mismatch :
             IsLudo(kind) ? LudoMismatches(*record) : SnlMismatches(*record, tokens))
            throw Fault(fmt::format("{} (table {}, the game's record {}, counter {})", mismatch,
                                    record->eStatus, GamePlayPrefs::GetTableInit().eStatus,
                                    record->iTurnCounter));
        ++figures.checks["board"];
        Leave();
        // The game books its own copy of the result; it must agree with the server before any exchange,
        // and still after one.
        driver.Wait(1);
        // The order matters: the exchange below may overwrite the device's balance with the
        // server's and would hide a result that the game booked wrongly.
        ExpectWalletOfTheServer("after the match", figures);
        Synchronise();
        ExpectWalletOfTheServer("after an exchange", figures);
        return turns;
    }

    // The server grants the day's bonus when a connection opens, in the profile that it pushes then; a
    // line that drops that push leaves the game without word of the coins until its next exchange.
    std::int64_t BonusUnheardOf(const StandIn::Account& account) const {
        const std::vector<int>& amounts = GameData().Get_DAILY_BONUS_AMOUNT();
        if (account.dLastBonus == bonusDay || account.nBonusStreak < 1 || amounts.empty()) return 0;
        // The streak counts from 1 and stays at the last amount. With amounts {100, 200, 300}, a
        // streak of 2 gives 200, and a streak of 9 gives 300.
        const auto day =
            std::min<std::size_t>(static_cast<std::size_t>(account.nBonusStreak) - 1, amounts.size() - 1);
        const std::int64_t bonus = amounts[day];
        // The bonus is excused only if it explains the difference exactly. In any other case 0 is
        // returned and the comparison fails on the full difference.
        return static_cast<std::int64_t>(Profile().nTotalChips) + bonus == account.nTotalChips ? bonus : 0;
    }

    // `when` is more than wording for the message: the exact text "after the match" selects the
    // milder comparison, so the caller's string and the tests here must stay alike.
    void ExpectWalletOfTheServer(const std::string& when, Figures& figures) const {
        StandIn::Account account = Account();
        // Works on the local copy, so the server's account keeps its bonus.
        if (when == "after the match") account.nTotalChips -= BonusUnheardOf(account);
        // The level reward of Snakes and Ladders pays the coins alone on the device, and the server's gems
        // come with the next exchange.
        const bool areGemsDue = when != "after the match" || Root().currGameType != Games::SNL;
        Expect(static_cast<std::int64_t>(Profile().nTotalChips) == account.nTotalChips &&
                   (!areGemsDue || static_cast<std::int64_t>(Profile().nTotalGems) == account.nTotalGems),
               fmt::format("{} the wallet has {} coins and {} gems, the server {} and {}", when,
                           Profile().nTotalChips, Profile().nTotalGems, account.nTotalChips,
                           account.nTotalGems));
        // The profile and the inventory are asked separately, since the coins shown could differ
        // from a profile that is right.
        Expect(Root().inventoryManager->GetCoins() == account.nTotalChips,
               fmt::format("{} the coins shown are {}, the server has {}", when,
                           Root().inventoryManager->GetCoins(), account.nTotalChips));
        ++figures.checks["wallet"];
    }

    bool IsOpen(const std::string& tableId) const {
        return Server().tables.Find(
            [&](const StandIn::Table& table) { return table.id == tableId && table.IsOpen(); });
    }

    // The table as it stands, or as it was stored once it closed.
    Json ServerRecord(const std::string& tableId) const {
        const StandIn::Table* live = Server().tables.Find(
            [&](const StandIn::Table& table) { return table.id == tableId && table.IsOpen(); });
        if (live) return live->Record(Service<Clock>().UtcNow());
        const auto rows = Server().database.Run("SELECT record FROM closed_tables WHERE id = ?", {tableId});
        return rows.empty() ? Json() : Json::parse(rows[0][0]);
    }

    static std::vector<std::string> LudoMismatches(const TableInit& record) {
        std::vector<std::string> found;
        for (const TableInitPlayerData& player : record.aPlayers) {
            // The server's turn number is not the seat on this device; the game's own table
            // translates it.
            const int seat = GamePlayPrefs::GetTableInit().ProcessTurnId(player.GetTurnId());
            const User* user = Ludo::Match().SeatedUser(seat);
            if (!user) {
                found.push_back(fmt::format("the server's player {} has no seat", player._userId));
                continue;
            }
            // Goes by the pawns that the device has, and notes all that differ, though Play throws
            // the first.
            for (int token = 0; token < std::ssize(user->userPawn); ++token) {
                const int shown = user->userPawn[static_cast<std::size_t>(token)]->currCell;
                if (shown != player.aTokens.GetTokenPathIndex(token))
                    found.push_back(fmt::format("seat {} token {} shows {}, the server has {}", seat, token,
                                                shown, player.aTokens.GetTokenPathIndex(token)));
            }
        }
        return found;
    }

    static std::vector<std::string> SnlMismatches(const TableInit& record,
                                                  const std::vector<Handle<SNL::TokenController>>& tokens) {
        std::vector<std::string> found;
        for (const TableInitPlayerData& player : record.aPlayers) {
            // The handle is tested before use, as a token noted earlier may be gone by now; such
            // entries appear as "gone" in the message.
            const auto token = std::ranges::find_if(
                tokens, [&](const auto& each) { return each && each->userId == player._userId; });
            if (token == tokens.end()) {
                std::vector<std::string> known;
                known.reserve(tokens.size());
                for (const auto& each : tokens) known.push_back(each ? each->userId : "gone");
                found.push_back(fmt::format("the server's player {} has no token among {}", player._userId,
                                            fmt::join(known, ", ")));
                continue;
            }
            // Anything below 0 counts as 0, so a token at -1 on one side and 0 on the other, both
            // not yet on the board, agree.
            const int shown = std::max((*token)->boxId, 0);
            const int server = std::max(player.aTokens.GetTokenPathIndex(0), 0);
            if (shown != server)
                found.push_back(
                    fmt::format("token of {} shows {}, the server has {}", player._userId, shown, server));
        }
        return found;
    }

    void Leave() {
        for (int press = 0; press < 20; ++press) {
            if (driver.Screen() == "MainMenu" && (driver.MatchState() == "NONE")) return;
            // Closing a popup uses up one of the twenty tries and skips the back key, which is
            // then pressed on the screen beneath.
            if (driver.CloseMenuPopup()) continue;
            const std::string state = driver.MatchState();
            driver.Hit(Key::Back);
            driver.Wait(0.5);
            if (press >= 2 && driver.MatchState() == state && state != "NONE") driver.Press("BtnMenu");
        }
        throw Fault(fmt::format("the remote did not lead from {} to the menu: {}", driver.MatchState(),
                                driver.State().dump()));
    }

    const Options& options;
    // Mutable because the const checks reach the server through it and read the state of the game.
    mutable Driver driver;
    Log::Tap tap;
    std::vector<std::string> errors;
    Random random;
    double carried = 0;
    // The day of the account's last daily bonus when the match began.
    std::string bonusDay;
};

}  // namespace

// The kinds played here come first, then those of TogetherSoak. Run takes them in this order, and
// the names must match those in Kinds exactly to be played here.
std::vector<std::string> OnlineKinds() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    std::ranges::copy(TableKinds(), std::back_inserter(names));
    return names;
}

Report PlayOnline(const Options& options) { return OnlineSoaker(options).Run(); }

}  // namespace Tarvelo::Soak
