// Online matches at which two or four copies of the game sit at one table, each in a process of its own, with
// the server and the clock in this one: see Relay.h for why. This process draws the faults and checks the
// end; each game carries out commands by the remote and answers what it shows.
#include <fmt/ranges.h>

#include <chrono>
#include <deque>
#include <fstream>

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Input.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/User.h"
#include "net/socket/SocketHandler.h"
#include "online/ludo/ResultScreenOnline.h"
#include "online/results/ResultDataHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/board/BoardController.h"
#include "snl/board/TokenController.h"
#include "snl/match/InGameUi.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"
#include "tools/drive/Relay.h"
#include "tools/drive/Soak.h"
#include "tools/drive/SoakChecks.h"

namespace Tarvelo::Soak {

namespace {

// The most games at one table.
constexpr int kGames = 4;

// Travels in a command as its integer value: Command() casts it to int and TableOf() casts it
// back. Both ends of the relay therefore have to agree on the order of the names, and a new one in
// the middle shifts those after it.
enum class Table { LudoOfTwo, LudoOfFour, Snakes, LudoPrivate, SnakesPrivate };

// One sort of match: the name by which PlayOne looks it up, the table, and how many copies of the
// game sit there. Seats at a larger table beyond `games` are not filled by copies: LudoOfFour
// appears with 2 and with 4 games.
struct Kind {
    std::string name;
    Table table;
    int games = 2;
};

// The list is a function-local static, so its elements stay where they are for the whole run;
// Match::kind and the references in PlayOne rely on that.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"Ludo online, two players at a public table of 2", Table::LudoOfTwo},
        {"Ludo online, two players and the computer at a public table of 4", Table::LudoOfFour},
        {"Ludo online, four players at a public table of 4", Table::LudoOfFour, 4},
        {"Snakes and Ladders online, two players at a public table of 2", Table::Snakes},
        {"Ludo online, two players at a private table", Table::LudoPrivate},
        {"Snakes and Ladders online, two players at a private table", Table::SnakesPrivate},
    };
    return kinds;
}

// Defined by exclusion: a new kind of table counts as Ludo until it is named here.
bool IsLudo(Table table) { return table != Table::Snakes && table != Table::SnakesPrivate; }
bool IsPrivate(Table table) { return table == Table::LudoPrivate || table == Table::SnakesPrivate; }

// The game's side: one copy of the game, which does what the commands of the relay say.
class RelayedPlayer {
public:
    // The members are built in the order of their declaration, not of this list. `relay` and
    // `errors` must exist before the tap and the driver, whose callbacks write to them.
    RelayedPlayer(const std::filesystem::path& folder, std::uint64_t seed)
        : tap([this](Log::Level level, const std::string& line) {
              // Keeps the first five errors since the last answer; Serve() empties the list, so
              // the cap applies to each answer anew.
              if (level == Log::Level::Error && errors.size() < 5) errors.push_back(line);
          }),
          driver({.dataFolder = folder,
                  .seed = seed,
                  .server = "none",
                  .settings = {},
                  .transport = [this](VirtualClock& clock) { return Relay(clock); }}) {}

    // Without a command the game just steps, which keeps its frames going between commands. A
    // command runs to its end inside Do(), which steps the driver itself, and is then answered
    // once. A failure does not end the loop: it becomes an "error" field, and the next command is
    // taken as usual.
    void Serve() {
        while (!relay->IsOver()) {
            std::optional<Json> command = relay->TakeCommand();
            if (!command) {
                driver.Step();
                continue;
            }
            Json answer;
            try {
                answer = Do(*command);
            } catch (const std::exception& failure) {
                answer = {{"error", failure.what()}};
            }
            // Taking the errors out with the exchange reports each one once. Those logged while
            // the game idled come with the answer to the next command, and there Await() or Note()
            // turns them into a fault.
            answer["errors"] = std::exchange(errors, {});
            answer["screen"] = driver.Screen();
            answer["match"] = driver.MatchState();
            relay->Answer(std::move(answer));
        }
    }

private:
    // Called by the driver when it wants its transport. The relay is made at the first call and
    // kept, so that the line the driver uses and the channel from which Serve() takes commands are
    // one object on the driver's own clock.
    std::shared_ptr<Transport> Relay(VirtualClock& clock) {
        if (!relay) relay = std::make_shared<RelayedTransport>(clock, 0, 1);
        return relay;
    }

    Table TableOf(const Json& command) const { return static_cast<Table>(command.at("table").get<int>()); }

    // The two games name their states differently: Ludo is in a match in "PLAY" and already in
    // "INGAME_START", Snakes and Ladders in "Game". A result screen does not count as being in the
    // match.
    bool InMatch(Table table) const {
        const std::string state = driver.MatchState();
        return IsLudo(table) ? state == "PLAY" || state == "INGAME_START" : state == "Game";
    }
    bool ShowsResult(Table table) const {
        return driver.MatchState() == (IsLudo(table) ? "RESULT_OMP" : "ResultScreenOnline");
    }

    // The commands fall in two groups. "reach", "sync" and "menu" come without a table and must be
    // handled before TableOf(), which throws when the field is absent. The rest are built by
    // TableSoaker::Command() and carry both table and seed.
    Json Do(const Json& command) {
        const std::string what = command.at("do").get<std::string>();
        if (what == "reach") {
            driver.ReachMainMenu();
            // Connected is not enough: the profile must be synced too, since the answer hands its
            // id to the other side, which finds the game's account and seat by it from then on.
            Expect(
                driver.WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }, 60),
                "the game did not connect");
            driver.Wait(0.5);
            return {{"id", Profile()._id}};
        }
        if (what == "sync") {
            PlayerDataHandler::Send4in1Request();
            driver.Wait(2);
            return Json::object();
        }
        if (what == "menu") {
            driver.CloseMenuPopup();
            driver.Wait(1);
            return Json::object();
        }
        const Table table = TableOf(command);
        // Reseeded for each command, so a choice made in it depends on that command's seed and not
        // on what the game did before, nor on whether it was killed and started again in between.
        random = Random(command.value("seed", std::uint64_t{1}));
        if (what == "seat") return TakeSeat(table);
        if (what == "create") return CreateRoom(table);
        if (what == "join") return JoinRoom(table, command.at("code").get<std::string>());
        if (what == "start") {
            driver.Press("BtnPlay");
            return AwaitMatch(table);
        }
        if (what == "await") return AwaitMatch(table);
        if (what == "play") return Play(table, command.at("rolls").get<int>(), command.at("seed"));
        if (what == "comeback") return ComeBack(table);
        if (what == "board") return Board(table, command.at("record"));
        if (what == "leave") return Leave();
        if (what == "wallet") return Wallet(command);
        throw std::runtime_error("no such command: " + what);
    }

    void ToGame(Games game) { Expect(driver.SwitchGame(game), "the other game's menu never came"); }

    // Waits until a control whose path ends with `button` can be used. Popups are closed inside
    // the polling because one may open while the menu is still settling; closing once beforehand
    // would miss it.
    void AwaitMode(std::string_view button) {
        const bool isReady = driver.WaitUntil(
            [&] {
                driver.CloseMenuPopup();
                const Json controls = driver.State()["controls"];
                return std::ranges::any_of(
                    controls, [&](const Json& path) { return path.get<std::string>().ends_with(button); });
            },
            30);
        Expect(isReady, fmt::format("{} stays out of reach on {}", button, driver.Screen()));
    }

    // Waits up to 90 seconds of game time for the match, then returns the table id that the game
    // itself holds. TakeSeats() compares these ids to make sure that the copies met each other.
    Json AwaitMatch(Table table) {
        Expect(driver.WaitUntil([&] { return InMatch(table); }, 90),
               "no match began; the screen is " + driver.Screen() + ", the match " + driver.MatchState());
        // Handles from an earlier match would still be searched by Board(), so the list starts
        // empty before the new tokens are noted.
        tokens.clear();
        NoteTokens(table);
        return {{"tableId", GamePlayPrefs::GetTableInit()._id}};
    }

    // Walks the menus to a public table and returns once the match has begun. As a table needs its
    // other players for that, the seated games must be given this command together, not one after
    // the other.
    Json TakeSeat(Table table) {
        if (IsLudo(table)) {
            ToGame(Games::LUDO);
            AwaitMode("BtnOnlineMode");
            driver.Press("BtnOnlineMode");
            driver.Press("TglClassic");
            driver.Press("BtnNext");
            driver.Press(table == Table::LudoOfTwo ? "Tgl2p" : "Tgl4p");
            constexpr std::array kColours{"TglBlue", "TglRed", "TglGreen", "TglYellow"};
            // The draw is an index from 0 to 3 into the four buttons; a fifth colour needs the
            // bound raised with the array.
            driver.Press(kColours.at(static_cast<std::size_t>(random.Range(0, 4))));
            driver.Press("BtnPlay");
        } else {
            ToGame(Games::SNL);
            AwaitMode("BtnOnlineMode");
            driver.Press("BtnOnlineMode");
            // Both take the room of the same stake, or they would not meet.
            driver.Press("Room1");
        }
        return AwaitMatch(table);
    }

    // Returns as soon as the code can be read, without waiting for a match: the others can join
    // only after this answer. The owner gets "start" or "await" later.
    Json CreateRoom(Table table) {
        ToGame(IsLudo(table) ? Games::LUDO : Games::SNL);
        AwaitMode("BtnPlayewithfriendMode");
        driver.Press("BtnPlayewithfriendMode");
        driver.Press("BtnCreate");
        driver.Press("BtnCreateRoom");
        std::string code;
        // The result of the wait is dropped, since an empty `code` afterwards says the same and
        // the check below reports it with the screen.
        driver.WaitUntil(
            [&] {
                code = driver.TextAt("TxtRoomCodeValues").value_or("");
                return !code.empty();
            },
            30);
        Expect(!code.empty(), "the private room shows no code on " + driver.Screen());
        return {{"code", code}};
    }

    Json JoinRoom(Table table, const std::string& code) {
        ToGame(IsLudo(table) ? Games::LUDO : Games::SNL);
        AwaitMode("BtnPlayewithfriendMode");
        driver.Press("BtnPlayewithfriendMode");
        driver.Press("BtnJoin");
        driver.Press("JoinRoom/InputField");
        driver.Type(code);
        driver.Press("BtnJoinRoom");
        // Either outcome counts as joined. A room that starts when it is full may already be in
        // the match when this looks, and the waiting screen would then be gone.
        Expect(driver.WaitUntil([&] { return driver.Screen() == "WaitingForPlayerScreen" || InMatch(table); },
                                30),
               "the room of code " + code + " was not joined: " + driver.Screen());
        return Json::object();
    }

    // Plays up to one stretch and says where the game stands after it: showing a result, still in
    // the match, or neither. Note() on the other side decides what "neither" means, because only
    // there can the server's table be consulted.
    Json Play(Table table, int rolls, const Json& seed) {
        // Noted before the stretch as well as after it, so that a token which finishes during the
        // stretch, and so leaves the board's list, is already known.
        NoteTokens(table);
        // The match may have ended or been lost since the last stretch. Nothing is played then,
        // and zero turns are reported.
        if (!InMatch(table)) return {{"result", ShowsResult(table)}, {"inMatch", false}, {"turns", 0}};
        Json played;
        try {
            played = IsLudo(table) ? Ludo::Play(driver, seed.get<std::uint64_t>(), rolls)
                                   : SNL::Play(driver, rolls);
        } catch (const std::runtime_error&) {
            // The server may have given the seat up, and the game have left the match.
            if (InMatch(table) || ShowsResult(table)) throw;
            return {{"result", false}, {"inMatch", false}, {"turns", 0}};
        }
        NoteTokens(table);
        return {{"result", ShowsResult(table)}, {"inMatch", InMatch(table)}, {"turns", played.size()}};
    }

    // Back to the running match after a kill, through the resuming popup of the online mode.
    Json ComeBack(Table table) {
        // Sent to a freshly started copy after Reach(). The answer has the same fields as that of
        // Play(), so Note() can read both.
        ToGame(IsLudo(table) ? Games::LUDO : Games::SNL);
        driver.Press("BtnOnlineMode");
        // No failure on a timeout: the match may have ended while the game was away, and the flags
        // returned below report that neither state was reached.
        driver.WaitUntil([&] { return InMatch(table) || ShowsResult(table); }, 30);
        tokens.clear();
        NoteTokens(table);
        return {{"result", ShowsResult(table)}, {"inMatch", InMatch(table)}, {"turns", 0}};
    }

    // Those of Snakes and Ladders leave the board's list when they finish, and are made anew when the game
    // comes back; each is kept from the first sight.
    void NoteTokens(Table table) {
        // Ludo needs no such list, as Board() reads its pawns from the seated users. Outside a
        // match there is no board to ask.
        if (IsLudo(table) || !InMatch(table)) return;
        for (SNL::TokenController* token : GameControllerSNL::GetInstance()->inGameUi().board().tokens) {
            // The search by pointer keeps a token from being added twice, as this runs before and
            // after each stretch.
            if (std::ranges::none_of(tokens, [&](const auto& known) { return known.Get() == token; }))
                tokens.emplace_back(token);
        }
    }

    // What the board shows of each of the server's players, and where it differs from the server's record.
    Json Board(Table table, const Json& server) {
        const std::optional<TableInit> record = FromJson<TableInit>(JsonText(server));
        Expect(record.has_value(), "the server's record is unreadable");
        Json shown = Json::object();
        std::vector<std::string> found;
        for (const TableInitPlayerData& player : record->aPlayers) {
            Json cells = Json::array();
            if (IsLudo(table)) {
                // The turn id of the server is turned into the seat at which this copy shows the
                // player; the two need not be equal.
                const int seat = GamePlayPrefs::GetTableInit().ProcessTurnId(player.GetTurnId());
                const User* user = Ludo::Match().SeatedUser(seat);
                if (!user) {
                    found.push_back(fmt::format("the server's player {} has no seat", player._userId));
                    continue;
                }
                // A seat that has left the table has its pawns sent to base on the board, and the server
                // keeps those that were home at home.
                using enum TableInitPlayerData::Status;
                const TableInitPlayerData::Status status = player.GetCurrStatus();
                const bool hasLeft = status == Exit || status == AutoExit;
                for (int token = 0; token < std::ssize(user->userPawn); ++token) {
                    const int cell = user->userPawn[static_cast<std::size_t>(token)]->currCell;
                    cells.push_back(cell);
                    // A pawn that shows -1 against a recorded 12 is accepted if the player's
                    // status is Exit or AutoExit, and is a mismatch for one still playing. Any
                    // other cell must equal the record even for a seat that has left.
                    if (cell != player.aTokens.GetTokenPathIndex(token) && !(hasLeft && cell == -1))
                        found.push_back(fmt::format("seat {} token {} shows {}, the server has {}", seat,
                                                    token, cell, player.aTokens.GetTokenPathIndex(token)));
                }
            } else {
                // A handle may have gone empty since it was noted, when its token was destroyed;
                // the test of `each` passes over it before the user id is read.
                const auto token = std::ranges::find_if(
                    tokens, [&](const auto& each) { return each && each->userId == player._userId; });
                if (token == tokens.end()) {
                    found.push_back(fmt::format("the server's player {} has no token", player._userId));
                    continue;
                }
                // Negative positions are raised to 0 on both sides, so that -1 here and 0 in the
                // record agree, while 0 against 5 is still a mismatch.
                const int box = std::max((*token)->boxId, 0);
                const int server = std::max(player.aTokens.GetTokenPathIndex(0), 0);
                cells.push_back(box);
                if (box != server)
                    found.push_back(
                        fmt::format("token of {} shows {}, the server has {}", player._userId, box, server));
            }
            shown[player._userId] = cells;
        }
        return {{"board", shown}, {"mismatches", found}};
    }

    // Presses Back until the main menu shows with no match behind it, in at most 20 rounds.
    // Closing a popup uses up a round too, and the state is looked at afresh after it, since the
    // popup may have been all that was in the way.
    Json Leave() {
        for (int press = 0; press < 20; ++press) {
            if (driver.Screen() == "MainMenu" && (driver.MatchState() == "NONE")) return Json::object();
            if (driver.CloseMenuPopup()) continue;
            const std::string state = driver.MatchState();
            driver.Hit(Key::Back);
            driver.Wait(0.5);
            // Back alone gets two rounds. From the third on, if half a second after Back the match
            // state is still the same and not "NONE", the menu button is pressed. A state that
            // changed is left to the next round.
            if (press >= 2 && driver.MatchState() == state && state != "NONE") driver.Press("BtnMenu");
        }
        throw Fault(fmt::format("the remote did not lead from {} to the menu", driver.MatchState()));
    }

    // The server grants the day's bonus when a connection opens, in the profile that it pushes then; a line
    // that drops that push leaves the game without word of the coins until its next exchange.
    static std::int64_t BonusUnheardOf(const Json& account, const std::string& bonusDay) {
        const std::vector<int>& amounts = GameData().Get_DAILY_BONUS_AMOUNT();
        const int streak = account.at("streak").get<int>();
        // `bonusDay` is the day of the last bonus as it stood before the match. If the account
        // still has it, no bonus was granted meanwhile and there is nothing to excuse.
        if (account.at("lastBonus").get<std::string>() == bonusDay || streak < 1 || amounts.empty()) return 0;
        // The streak counts from 1 and may run past the table; days beyond its end pay the last
        // amount.
        const auto day = std::min<std::size_t>(static_cast<std::size_t>(streak) - 1, amounts.size() - 1);
        const std::int64_t bonus = amounts[day];
        return static_cast<std::int64_t>(Profile().nTotalChips) + bonus ==
                       account.at("coins").get<std::int64_t>()
                   ? bonus
                   : 0;
    }

    // Held against the server's account as the command brings it.
    Json Wallet(const Json& command) {
        const std::string when = command.at("when").get<std::string>();
        const Json& account = command.at("account");
        std::int64_t coins = account.at("coins").get<std::int64_t>();
        // The bonus is taken off the server's side, so the comparison, the shown coins and the
        // message below all use the lowered figure.
        if (when == "after the match") coins -= BonusUnheardOf(account, command.at("bonusDay"));
        // The level reward of Snakes and Ladders pays the coins alone on the device, and the server's gems
        // come with the next exchange.
        const bool areGemsDue = when != "after the match" || Root().currGameType != Games::SNL;
        const std::int64_t gems = account.at("gems").get<std::int64_t>();
        std::string fault;
        if (static_cast<std::int64_t>(Profile().nTotalChips) != coins ||
            (areGemsDue && static_cast<std::int64_t>(Profile().nTotalGems) != gems))
            fault = fmt::format("{} the wallet has {} coins and {} gems, the server {} and {}", when,
                                Profile().nTotalChips, Profile().nTotalGems, coins, gems);
        else if (Root().inventoryManager->GetCoins() != coins)
            fault = fmt::format("{} the coins shown are {}, the server has {}", when,
                                Root().inventoryManager->GetCoins(), coins);
        if (!fault.empty()) fault += "; " + LastMatch();
        return {{"fault", fault}};
    }

    // What the game knows of its last match, for a wallet that differs.
    static std::string LastMatch() {
        const TableInit& table = GamePlayPrefs::GetTableInit();
        const TableInitPlayerData* own = table.GetUser();
        const LastGameData last = Profile().lastGameData();
        std::string seats;
        for (const TableInitPlayerData& player : table.aPlayers)
            seats += fmt::format(" {}:{}/{}", player.GetTurnId(),
                                 ResultDataHandler::NameOf(player.GetCurrStatus()), player.iWonRank);
        return fmt::format(
            "the game's table {} ({} seats:{}), its own {} rank {}; booked {}; the profile's "
            "last game {} rank {} won {}",
            table._id, table.GetTotalPlayers(), seats,
            own ? ResultDataHandler::NameOf(own->GetCurrStatus()) : "absent", own ? own->iWonRank : 0,
            ResultScreenOnline::bookedTableId.Get(), last._tableId, last.iWonRank, last.iWonAmount);
    }

    // Shared with the driver, which receives it as its transport. Declared before `driver`, whose
    // construction has it made through Relay(); Serve() uses it without a test for null.
    std::shared_ptr<RelayedTransport> relay;
    std::vector<std::string> errors;
    Log::Tap tap;
    Driver driver;
    Random random;
    // Filled by NoteTokens() and searched by Board(), for Snakes and Ladders alone. Handles rather
    // than pointers, since the tokens belong to the board and may go before the list does.
    std::vector<Handle<SNL::TokenController>> tokens;
};

// This process's side: the server, the clock, and the games.
class TableSoaker final : public TogetherSoak {
public:
    // The clock starts at a fixed moment, so that a run does not hang on the time of day. The
    // games are only set up here; Reach() starts each when a match first needs it.
    explicit TableSoaker(const Options& options)
        : options(options),
          clock(ParseDate("2027-01-15T06:30:00Z")->Utc()),
          server(StandIn::Environment{clock, Random(~options.firstSeed), DefaultSettings(),
                                      options.folder / "server",
                                      [](const std::string& path) { return Resources::File(path).value(); }}),
          tap([this](Log::Level level, const std::string& line) {
              if (level == Log::Level::Error && errors.size() < 5) errors.push_back(line);
          }) {
        for (int game = 0; game < kGames; ++game) {
            // Each copy has a folder, a log and a seed of its own: a first seed of 7 gives 70, 71,
            // 72 and 73. One digit is left for the game, which is enough while kGames stays below
            // ten.
            games.push_back(
                std::make_unique<RelayedGame>(options.client, options.folder / fmt::format("game{}", game),
                                              options.firstSeed * 10 + static_cast<std::uint64_t>(game),
                                              server, options.folder / fmt::format("game{}.log", game)));
        }
    }

    // Plays one match and books the outcome in `figures`. A fault is recorded, not thrown on, so
    // the soak goes on with the next seed. `name` has to be one from TableKinds(), as the search
    // result is used without a check.
    void PlayOne(const std::string& name, std::uint64_t seed, Figures& figures) override {
        const Kind& kind = *std::ranges::find(Kinds(), name, &Kind::name);
        random = Random(seed);
        const auto wallStart = std::chrono::steady_clock::now();
        const DateTime gameStart = clock.UtcNow();
        long long turns = 0;
        errors.clear();
        try {
            turns = Play(kind, seed, figures);
            // The message is put together even when the check passes, hence the test before
            // front() is called on a list that is then empty.
            Expect(errors.empty(), "the server logged an error: " + (errors.empty() ? "" : errors.front()));
        } catch (const std::exception& fault) {
            figures.faults.push_back(fmt::format("seed {}: {}", seed, fault.what()));
            PrintLogEnds(seed);
            // Must come before Recover(): its frames would otherwise have KeepPlaying() hand out
            // new stretches and take the answers that Recover() waits for.
            playing.clear();
            try {
                Recover();
            } catch (const std::exception& stuck) {
                figures.faults.push_back(fmt::format("seed {}: after a restart: {}", seed, stuck.what()));
            }
        }
        figures.Count(turns, TotalSeconds(clock.UtcNow() - gameStart), wallStart);
    }

private:
    // What each game logged last, after a fault, on the standard error (BRIMVALE_LOG=debug says more).
    void PrintLogEnds(std::uint64_t seed) const {
        constexpr std::size_t kLines = 1000;
        for (int game = 0; game < kGames; ++game) {
            std::ifstream file(options.folder / fmt::format("game{}.log", game));
            std::deque<std::string> last;
            for (std::string line; std::getline(file, line);) {
                last.push_back(std::move(line));
                if (last.size() > kLines) last.pop_front();
            }
            fmt::print(stderr, "seed {}: the end of game {}'s log:\n{}\n", seed, game, fmt::join(last, "\n"));
        }
    }

    StandIn::Server& Server() { return server.Server(); }
    // A copy, taken at the moment of the call: later changes on the server do not show in it. The
    // game must have been through Reach(), which fills in its id.
    StandIn::Account Account(int game) {
        return Server().accounts.Get(ids.at(static_cast<std::size_t>(game)));
    }

    // One frame of every game and of the server. Every game that sent its frame gets its answer, even when
    // something went wrong meanwhile, or it would wait for it for ever; what went wrong is thrown after.
    void Frame() {
        std::optional<Fault> fault;
        for (const auto& game : games) {
            try {
                game->Collect();
            } catch (const std::runtime_error& gone) {
                // The first fault is kept and later ones are dropped, as they tend to follow from
                // it.
                if (!fault) fault.emplace(gone.what());
            }
        }
        for (const auto& game : games) game->Wire().Pump();
        server.Pump();
        try {
            // Left out once a game has failed in this frame, so no new stretches are handed out on
            // the way to the throw.
            if (!fault) KeepPlaying();
        } catch (const std::runtime_error& wrong) {
            fault.emplace(wrong.what());
        }
        // Sixty frames make exactly one second, as on the games' clocks.
        constexpr TimeSpan kSecond = std::chrono::seconds(1);
        // The difference of two rounded totals, not a rounded sixtieth, so that the remainders do
        // not add up. In whole milliseconds the first three frames would be 16, 17 and 17, exactly
        // 50 together, where a fixed 16 would fall behind.
        const TimeSpan frame = kSecond * (framesRun + 1) / Scheduler::kFramesPerSecond -
                               kSecond * framesRun / Scheduler::kFramesPerSecond;
        ++framesRun;
        const DateTime next = clock.UtcNow() + frame;
        for (const auto& game : games) {
            try {
                // The games are told the time that the next frame will have before this clock
                // moves on to it, just below, so both sides enter the frame at the same time.
                game->Deliver(next);
            } catch (const std::runtime_error& gone) {
                if (!fault) fault.emplace(gone.what());
            }
        }
        clock.Advance(frame);
        if (fault) throw *fault;
    }

    // In seconds of game time: 0.5 is 30 frames. The games in `playing` go on with their stretches
    // meanwhile.
    void Wait(double seconds) {
        for (auto frames = std::llround(seconds * Scheduler::kFramesPerSecond); frames > 0; --frames) Frame();
    }

    // Gives each game its command, and waits until all have answered.
    std::vector<Json> Do(const std::vector<std::pair<int, Json>>& commands, double timeOut = 600) {
        Issue(commands);
        return Await(commands, timeOut);
    }

    // The same command for each seated game; the first may have one of its own.
    std::vector<std::pair<int, Json>> ToAll(const Json& command,
                                            std::optional<Json> first = std::nullopt) const {
        std::vector<std::pair<int, Json>> commands;
        for (int game = 0; game < seated; ++game)
            commands.emplace_back(game, game == 0 && first ? *first : command);
        return commands;
    }

    void Issue(const std::vector<std::pair<int, Json>>& commands) {
        for (const auto& [game, command] : commands)
            games.at(static_cast<std::size_t>(game))->Command(command);
    }

    // Gathers one answer per command, in the order of the commands and not of the games. An answer
    // once taken stays in its slot while the slower games are waited for. The checks come after
    // the loop, so a failure in one game is raised when the others have answered too or the time
    // is up.
    std::vector<Json> Await(const std::vector<std::pair<int, Json>>& commands, double timeOut = 600) {
        std::vector<Json> answers(commands.size());
        for (auto frames = std::llround(timeOut * Scheduler::kFramesPerSecond); frames > 0; --frames) {
            Frame();
            bool isDone = true;
            for (std::size_t index = 0; index < commands.size(); ++index) {
                RelayedGame& game = *games.at(static_cast<std::size_t>(commands[index].first));
                if (std::optional<Json> answer = game.TakeAnswer()) answers[index] = std::move(*answer);
                isDone = isDone && !answers[index].is_null();
            }
            if (isDone) break;
        }
        for (std::size_t index = 0; index < commands.size(); ++index) {
            const Json& answer = answers[index];
            const std::string who = fmt::format("game {}: {}", commands[index].first,
                                                commands[index].second.at("do").get<std::string>());
            Expect(!answer.is_null(), who + " took too long");
            Expect(!answer.contains("error"), who + ": " + answer.value("error", ""));
            Expect(answer.at("errors").empty(), who + ": an error was logged: " + answer["errors"].dump());
        }
        return answers;
    }

    // A command without a seed of its own takes one from `random`. Adding, dropping or moving such
    // a call therefore changes all later draws of the match, and with them what a given seed
    // plays.
    Json Command(const std::string& what, const Kind& kind, Json more = Json::object()) {
        more["do"] = what;
        more["table"] = static_cast<int>(kind.table);
        if (!more.contains("seed")) more["seed"] = random.Range(0, 1 << 30);
        return more;
    }

    // Starts the game if it is not running, waits until it is connected, and notes the id of its
    // account. The limit of 120 seconds leaves room for the game's own wait of 60, so that its
    // message arrives rather than a bare timeout.
    void Reach(int game) {
        RelayedGame& relayed = *games.at(static_cast<std::size_t>(game));
        if (!relayed.IsRunning()) relayed.Start(clock.UtcNow());
        ids.resize(games.size());
        ids.at(static_cast<std::size_t>(game)) = Do({{game, {{"do", "reach"}}}}, 120)[0].at("id");
    }

    // Also forgets what went over the lines, which nothing here reads.
    void Heal() {
        for (const auto& game : games) {
            EmbeddedNetwork& wire = game->Wire();
            wire.SetDelay({});
            wire.SetReachable(true);
            wire.LoseReplies(0);
            wire.requests.clear();
            wire.socketUrls.clear();
            wire.sentFrames.clear();
        }
    }

    // After a fault, both games are started afresh, and wait on their menus until the server has let go of
    // their seats.
    void Recover() {
        Heal();
        for (int game = 0; game < std::ssize(games); ++game) {
            if (!games.at(static_cast<std::size_t>(game))->IsRunning()) continue;
            games.at(static_cast<std::size_t>(game))->Kill();
            Reach(game);
        }
        // A seat counts as held while its table is running and its status is anything but
        // AutoExit. The next match must not begin before that, since the online mode would lead
        // back to the old one.
        const auto isHeld = [this] {
            return Server().tables.Find([this](const StandIn::Table& table) {
                return table.status == StandIn::TableStatus::Running &&
                       std::ranges::any_of(ids, [&](const std::string& id) {
                           const std::optional<int> seat = table.SeatOf(id);
                           return seat && table.seats[static_cast<std::size_t>(*seat)].status !=
                                              StandIn::SeatStatus::AutoExit;
                       });
            }) != nullptr;
        };
        for (int minute = 0; isHeld(); ++minute) {
            Expect(minute < 60, "the server held a seat for an hour");
            // The command takes a second on the game's side, which with the 59 below makes about a
            // minute a round. It also closes popups, so that the game stays on its menu.
            Do(ToAll({{"do", "menu"}}));
            Wait(59);
        }
        Do(ToAll({{"do", "sync"}}));
    }

    // False too when the table is no longer found; Note() then looks at IsOpen() to tell a
    // finished match from a lost one.
    bool IsGivenUp(int game) {
        const StandIn::Table* table =
            Server().tables.Find([&](const StandIn::Table& each) { return each.id == match.tableId; });
        if (!table) return false;
        const std::optional<int> seat = table->SeatOf(ids.at(static_cast<std::size_t>(game)));
        return seat &&
               table->seats.at(static_cast<std::size_t>(*seat)).status == StandIn::SeatStatus::AutoExit;
    }

    bool IsOpen(const std::string& tableId) {
        return Server().tables.Find(
            [&](const StandIn::Table& table) { return table.id == tableId && table.IsOpen(); });
    }

    // The live record while the table is open, else the row stored when it closed. A null value
    // when there is neither, which Play() reports.
    Json ServerRecord(const std::string& tableId) {
        const StandIn::Table* live = Server().tables.Find(
            [&](const StandIn::Table& table) { return table.id == tableId && table.IsOpen(); });
        if (live) return live->Record(clock.UtcNow());
        const auto rows = Server().database.Run("SELECT record FROM closed_tables WHERE id = ?", {tableId});
        return rows.empty() ? Json() : Json::parse(rows[0][0]);
    }

    // Brings the games to one table and returns its id. At a public table all are sent at once,
    // because each waits for a match that needs the others.
    std::string TakeSeats(const Kind& kind) {
        std::vector<Json> answers;
        if (IsPrivate(kind.table)) {
            // One makes the room and the other joins by its code; a room of Snakes and Ladders starts when
            // it is full, one of Ludo when its owner says.
            const std::string code = Do({{0, Command("create", kind)}})[0].at("code");
            for (int game = 1; game < kind.games; ++game)
                Do({{game, Command("join", kind, {{"code", code}})}});
            // The owner and the guests are commanded together: the guests' match begins through
            // the owner's "start", and waiting for one of them before the other would hold up
            // both.
            answers =
                Do(ToAll(Command("await", kind), Command(IsLudo(kind.table) ? "start" : "await", kind)));
        } else {
            answers = Do(ToAll(Command("seat", kind)));
        }
        const std::string tableId = answers[0].at("tableId");
        Expect(!tableId.empty(), "the match has no table");
        for (const Json& answer : answers)
            Expect(answer.at("tableId") == tableId,
                   fmt::format("the games sit at different tables: {} and {}", tableId,
                               answer.at("tableId").dump()));
        return tableId;
    }

    // The match under way, as the stretches of play tell it.
    struct Match {
        const Kind* kind = nullptr;
        std::uint64_t seed = 0;
        std::string tableId;
        long long turns = 0;
        std::vector<long long> seen = std::vector<long long>(kGames, 0);
        int stretches = 0;
        std::vector<bool> isOver = std::vector<bool>(kGames, false);
        Figures* figures = nullptr;
    };

    // The seeds of the stretches do not collide: for seed 7, stretch 12 and game 3 the result is
    // 700123. The counter runs over all games together and is raised with each call.
    Json Stretch(int game, int rolls) {
        const std::uint64_t stretch = static_cast<std::uint64_t>(match.stretches++);
        return Command("play", *match.kind,
                       {{"rolls", rolls},
                        {"seed", match.seed * 100000 + stretch * 10 + static_cast<std::uint64_t>(game)}});
    }

    // What a stretch of play says of a game.
    void Note(int game, const Json& answer) {
        Expect(!answer.contains("error"), fmt::format("game {}: play: {}", game, answer.value("error", "")));
        Expect(answer.at("errors").empty(),
               fmt::format("game {}: play: an error was logged: {}", game, answer.at("errors").dump()));
        // The games at one table see the same rolls: the match has as many as the game that saw most.
        long long& seen = match.seen.at(static_cast<std::size_t>(game));
        // With 5 and 8 turns in one game and 4 and 6 in another, the match has 13 and not 23.
        seen += answer.at("turns").get<long long>();
        match.turns = std::max(match.turns, seen);
        if (answer.at("result").get<bool>()) {
            match.isOver.at(static_cast<std::size_t>(game)) = true;
        } else if (!answer.at("inMatch").get<bool>()) {
            // The match may have ended while the game was away, or the server have given up its seat for
            // the turns that passed unplayed.
            const bool isGivenUp = IsGivenUp(game);
            Expect(!IsOpen(match.tableId) || isGivenUp,
                   fmt::format("game {} is out of a running match: {} {}", game, answer.at("screen").dump(),
                               answer.at("match").dump()));
            ++match.figures->disturbances[isGivenUp ? "given up for missed turns" : "ended while away"];
            match.isOver.at(static_cast<std::size_t>(game)) = true;
        }
    }

    // Each game plays on, stretch after stretch, as a player would: one that waited for another would find
    // its turns played by the server, and in the end its seat given up. Called after each frame.
    void KeepPlaying() {
        for (const int game : playing) {
            RelayedGame& relayed = *games.at(static_cast<std::size_t>(game));
            if (relayed.IsBusy()) continue;
            if (std::optional<Json> answer = relayed.TakeAnswer()) Note(game, *answer);
            if (!match.isOver.at(static_cast<std::size_t>(game)))
                relayed.Command(Stretch(game, random.Range(2, 15)));
        }
    }

    // A game stops playing, once its stretch is over.
    void Pause(int game) {
        // Taken off the list first: the frames in Await() call KeepPlaying(), which would
        // otherwise take this answer and start another stretch.
        std::erase(playing, game);
        RelayedGame& relayed = *games.at(static_cast<std::size_t>(game));
        if (relayed.IsBusy())
            Note(game, Await({{game, Json{{"do", "play"}}}})[0]);
        else if (std::optional<Json> answer = relayed.TakeAnswer())
            Note(game, *answer);
    }

    bool IsOver() const {
        return std::ranges::all_of(match.isOver, [](bool over) { return over; });
    }

    // One of the faults of the line, or a kill of the game, at random, falls on `game`, while the others
    // play on.
    void Disturb(int game) {
        const Kind& kind = *match.kind;
        Figures& figures = *match.figures;
        RelayedGame& relayed = *games.at(static_cast<std::size_t>(game));
        EmbeddedNetwork& wire = relayed.Wire();
        // The earlier fault on this line ends before the next begins. Faults on the other lines
        // last until their game is chosen again or Heal() runs, so several can be in force
        // together.
        wire.SetDelay({});
        wire.SetReachable(true);
        wire.LoseReplies(0);
        const int choice = random.Range(0, 7);
        constexpr std::array kNames{"drop", "delay", "lost replies", "unplugged", "kill"};
        // Draws beyond the names bring no new fault: the game then simply plays on over a restored
        // line.
        if (choice < std::ssize(kNames)) ++figures.disturbances[kNames.at(static_cast<std::size_t>(choice))];
        switch (choice) {
            case 0: wire.DropConnections(); break;
            case 1: wire.SetDelay(FromSeconds(random.Between(0.2f, 3))); break;
            case 2: wire.LoseReplies(random.Range(1, 4)); break;
            case 3:
                // The stretch is ended first, so that the line is cut while the game is idle and
                // no command runs into it. The others go on during the wait.
                Pause(game);
                wire.SetReachable(false);
                Wait(random.Between(1, 8));
                wire.SetReachable(true);
                // The game may have finished in the stretch that Pause() waited for. It still goes
                // back on the list, where KeepPlaying() gives it nothing more to do.
                playing.push_back(game);
                break;
            case 4: {
                // No Pause() here: the kill is meant to fall in the middle of a stretch, from
                // which no answer will come. Off the list, the dead game gets no commands until it
                // has come back, and the turns of that stretch are missing from its count.
                std::erase(playing, game);
                relayed.Kill();
                Wait(random.Between(0, 5));
                Reach(game);
                Note(game, Do({{game, Command("comeback", kind)}})[0]);
                playing.push_back(game);
                break;
            }
            default: break;
        }
    }

    // One whole match: put the right games in place, fund them, seat them, play with faults until
    // each has finished, then compare boards and wallets with the server. Returns the number of
    // turns; a deviation is thrown.
    long long Play(const Kind& kind, std::uint64_t seed, Figures& figures) {
        Heal();
        // The games that this kind does not seat are put away, and those that it does are started.
        for (int game = 0; game < kGames; ++game) {
            RelayedGame& relayed = *games.at(static_cast<std::size_t>(game));
            if (game >= kind.games)
                relayed.Kill();
            else if (!relayed.IsRunning())
                Reach(game);
        }
        seated = kind.games;
        bool isToppedUp = false;
        for (int game = 0; game < seated; ++game) {
            if (Account(game).nTotalChips >= kLeastCoins) continue;
            // The coins are raised on the server alone; the "sync" below is there so that the
            // games hear of it before they choose a stake.
            Server().accounts.Update(ids.at(static_cast<std::size_t>(game)),
                                     [](StandIn::Account& account) { account.nTotalChips = kTopUp; });
            isToppedUp = true;
        }
        if (isToppedUp) Do(ToAll({{"do", "sync"}}));
        std::vector<std::string> bonusDays;
        // Taken before the match, as BonusUnheardOf() recognises a bonus granted during it by a
        // changed day.
        for (int game = 0; game < seated; ++game) bonusDays.push_back(Account(game).dLastBonus);

        // TakeSeats() runs frames while `match` still holds the previous one. That does no harm
        // because `playing` is empty until the seats are taken.
        match = Match{.kind = &kind,
                      .seed = seed,
                      .tableId = TakeSeats(kind),
                      .seen = std::vector<long long>(static_cast<std::size_t>(seated), 0),
                      .isOver = std::vector<bool>(static_cast<std::size_t>(seated), false),
                      .figures = &figures};
        const std::string tableId = match.tableId;
        for (int game = 0; game < seated; ++game) playing.push_back(game);
        // Between stretches of play of some seconds, a fault falls on one of the games still at the table.
        while (!IsOver()) {
            Expect(match.turns < kTurnLimit, fmt::format("no result after {} turns", match.turns));
            for (auto frames = std::llround(random.Between(3, 30) * Scheduler::kFramesPerSecond);
                 frames > 0 && !IsOver(); --frames)
                Frame();
            std::vector<int> candidates;
            // Finished games stay in `playing` and must be sifted out, or a kill would fall on one
            // that has already shown its result.
            for (const int game : playing) {
                if (!match.isOver.at(static_cast<std::size_t>(game))) candidates.push_back(game);
            }
            if (!candidates.empty())
                Disturb(candidates.at(static_cast<std::size_t>(random.Range(0, std::ssize(candidates)))));
        }
        // From here on the games are driven by Do(), which needs their answers for itself.
        playing.clear();
        const long long turns = match.turns;
        Heal();
        // The last record lays the board; then it must be the server's on every game, and so the same.
        Wait(2);
        const Json record = ServerRecord(tableId);
        Expect(!record.is_null(), "the server has no record of the table");
        std::vector<std::pair<int, Json>> boards;
        for (int game = 0; game < seated; ++game) {
            // The index into `boards` is not the game's number once a game is left out, so faults
            // take the number from the pair.
            if (games.at(static_cast<std::size_t>(game))->IsRunning())
                boards.emplace_back(game, Command("board", kind, {{"record", record}}));
        }
        std::optional<Json> first;
        const std::vector<Json> shown = Do(boards);
        for (std::size_t index = 0; index < shown.size(); ++index) {
            // A game on its menu has no match to compare, and does not count as a check.
            const Json& answer = shown[index];
            // A game that came back to a finished match shows its result, not its board.
            if (answer.at("match") == "NONE") continue;
            for (const Json& mismatch : answer.at("mismatches"))
                throw Fault(fmt::format("game {}: {} (table {}, counter {})", boards[index].first,
                                        mismatch.get<std::string>(), record.value("eStatus", ""),
                                        record.value("iTurnCounter", 0)));
            // Each board is held against the one before it, which makes them all equal in the end
            // without comparing every pair.
            if (first)
                Expect(*first == answer.at("board"), fmt::format("the games' boards differ: {} and {}",
                                                                 first->dump(), answer.at("board").dump()));
            first = answer.at("board");
            ++figures.checks["board"];
        }
        // The wallets are looked at twice: on leaving, with what the device worked out for itself,
        // and again after an exchange, when the allowances no longer apply.
        Do(ToAll(Command("leave", kind)));
        Wait(1);
        ExpectWallets("after the match", kind, bonusDays, figures);
        Do(ToAll({{"do", "sync"}}));
        ExpectWallets("after an exchange", kind, bonusDays, figures);
        // The games' counts can fall short, as the stretch cut off by a kill is not in them. With
        // 80 counted and 96 in the server's record, the result is 96.
        return std::max<long long>(turns, record.value("iTurnCounter", 0));
    }

    void ExpectWallets(const std::string& when, const Kind& kind, const std::vector<std::string>& bonusDays,
                       Figures& figures) {
        std::vector<std::pair<int, Json>> commands;
        for (int game = 0; game < seated; ++game) {
            // The account is read here and travels inside the command, since the game's process
            // cannot look into the server.
            const StandIn::Account account = Account(game);
            commands.emplace_back(game, Command("wallet", kind,
                                                {{"when", when},
                                                 {"bonusDay", bonusDays.at(static_cast<std::size_t>(game))},
                                                 {"account",
                                                  {{"coins", account.nTotalChips},
                                                   {"gems", account.nTotalGems},
                                                   {"streak", account.nBonusStreak},
                                                   {"lastBonus", account.dLastBonus}}}}));
        }
        const std::vector<Json> answers = Do(commands);
        for (std::size_t index = 0; index < answers.size(); ++index) {
            const std::string fault = answers[index].at("fault");
            // Read again to tell what the server booked last, which together with the game's own
            // account of its match shows where a difference arose.
            const StandIn::LastGame last = Account(commands[index].first).aLastGame;
            Expect(fault.empty(), fmt::format("game {}: {}; the server's last game {} rank {} won {} {}",
                                              commands[index].first, fault, last._tableId, last.iWonRank,
                                              last.iWonAmount, last.sSysFlag));
            ++figures.checks["wallet"];
        }
    }

    // A reference, so the caller's options must outlive this object; the folder is still read when
    // a fault is printed.
    const Options& options;
    VirtualClock clock;
    EmbeddedNetwork server;
    // Declared before `tap`, which writes to it. Holds what is logged in this process, while the
    // games' errors come with their answers.
    std::vector<std::string> errors;
    Log::Tap tap;
    std::vector<std::unique_ptr<RelayedGame>> games;
    // The server's id of each game's account, by the number of the game. Set by Reach() after each
    // start.
    std::vector<std::string> ids;
    Random random;
    // Not reset between matches: the lengths of the frames follow from the running total, in step
    // with `clock`.
    std::int64_t framesRun = 0;
    // How many games the match seats: the first of `games`.
    int seated = 0;
    Match match;
    // The games that play on, stretch after stretch.
    std::vector<int> playing;
};

}  // namespace

std::vector<std::string> TableKinds() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    return names;
}

std::unique_ptr<TogetherSoak> TogetherSoak::Make(const Options& options) {
    return std::make_unique<TableSoaker>(options);
}

// The entry point of a game's process. Returns when the relay is over; failed commands have been
// answered as errors by then and do not change the result.
int PlayRelayed(const std::filesystem::path& folder, std::uint64_t seed) {
    RelayedPlayer(folder, seed).Serve();
    return 0;
}

}  // namespace Tarvelo::Soak
