/*
 * Plays the game from lines of text on standard input and answers a command with one line of JSON
 * on standard output. Run either hands over to a relayed game or builds one Driver and loops until
 * the input ends. Answer splits a line, has Execute act on it and lays the outcome over the
 * driver's state, so that a failed command costs an error reply and not the session. Jumps to a
 * screen, game or language are refused until the application is initialized.
 */
#include <fstream>
#include <iostream>

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/PlaySnl.h"
#include "tools/drive/ScreenAudit.h"
#include "tools/drive/Soak.h"

namespace Tarvelo {
namespace {

constexpr const char* kUsage = R"(Runs Brimvale without a display.

Usage: brimvale-drive --data-dir DIR [--seed N] [--server embedded|none|http://HOST:PORT]
                      [--faults SEED] [--settings FILE]
       brimvale-drive --relay --data-dir DIR [--seed N]

FILE holds lines of assets/settings.conf whose values replace the built-in ones.
--faults gives the embedded server's network a plan of late, lost, refused and doubled replies, dropped
and slow sockets and other players' pushes, drawn from SEED: the same seeds and commands replay a run.
With --relay the game is one of those that brimvale-soak seats at one table, and speaks only with it.

Reads one command a line and answers each with the game's state as one line of JSON.
  wait SECONDS      lets time pass
  key KEY           up, down, left, right, select or back
  press PATH        walks the focus to the control whose path ends in PATH, selects it, waits 0.5 s
  focus PATH        only walks there
  type TEXT         replaces the text of the open field and confirms
  play [ROLLS]      plays the people's seats until a result screen shows, or that many dice are rolled
  shot FILE         writes a PNG of the screen
  state             does nothing
  menu              goes from a start to the main menu
  restart SECONDS   quits, and starts again that much later
A line that begins with # is a comment, and gets no answer.
These do what the remote cannot, for looking at screens:
  open SCREEN       opens a screen of the current game by its name
  inmatch SCREEN    opens a screen of the running match by its name
  screens           lists the names of the screens of both games and of their matches
  audit             opens each of them, and tells for each whether it shows a focus, which of its
                    controls the remote cannot reach and where the back key leads
  game GAME         switches to LUDO or SNL
  language CODE     EN, HI, ID or AR
  push KIND         has the game receive what the server pushes when another player sends a challenge or
                    a buddy request: KIND is challenge or buddy-request, from a player named Asha
)";

// The position found doubles as an enum value or screen number for the callers, so the order of a
// list passed in is part of its meaning.
int IndexOf(const std::string& word, const auto& words) {
    const auto found = std::ranges::find(words, word);
    // An argument left out arrives here as an empty word and is refused even if the list has an
    // empty entry.
    if (word.empty() || found == words.end())
        throw std::runtime_error(fmt::format("Unknown name \"{}\"", word));
    return static_cast<int>(found - words.begin());
}

double SecondsIn(const std::string& text) {
    const std::optional<double> seconds = ParseNumber<double>(text);
    if (!seconds || *seconds < 0)
        throw std::runtime_error(fmt::format("\"{}\" is no number of seconds", text));
    return *seconds;
}

// The shortcuts that go past the remote.
void Jump(Driver& driver, const std::string& command, const std::string& name) {
    // The instance is tested first, so that Root() is not called before there is an application.
    if (!AppController::GetInstance() || !Root().isAppInitialized)
        throw std::runtime_error("The game is still starting");
    if (command == "open") {
        // The two games number their screens by separate lists, so the current game picks the
        // list; a name missing from it throws before OpenScreen is called.
        OpenScreen(Root().currGameType == Games::SNL ? IndexOf(name, UIState::names)
                                                     : IndexOf(name, UiScreenState::names));
    } else if (command == "inmatch") {
        if (Root().currGameType == Games::SNL)
            SNL::OpenMatchScreen(name);
        else
            Ludo::OpenMatchScreen(name);
    } else if (command == "game") {
        // IndexOf has thrown for other names by now, so what is not LUDO here is SNL.
        Root().TransitToGame(IndexOf(name, std::array{"LUDO", "SNL"}) == 0 ? Games::LUDO : Games::SNL);
    } else {
        // The list must follow the order of LanguageType, since the position is cast to it: "ID"
        // gives 2.
        Root().localizationManager->ChooseLanguage(
            static_cast<LanguageType>(IndexOf(name, std::array{"EN", "HI", "ID", "AR"})));
    }
    // Answer reads the state after this returns, so the wait gives the change half a second to
    // show in the reply.
    driver.Wait(0.5);
}

// What the server pushes when the player "Asha" challenges the player or asks to be a buddy, through the
// handlers that the socket feeds.
void Push(const std::string& kind) {
    const Json sender{{"sName", "Asha"}, {"sImage", ""}};
    if (kind == "challenge") {
        // The receiver is the player's own profile and the game is the current one, so the push
        // differs after a game command. The ids are fixed, so repeated pushes carry the same ones.
        Json challenge{{"_id", "sample-challenge"},
                       {"_tableId", ""},
                       {"_receiverId", Profile()._id},
                       {"_senderId", "sample-sender"},
                       {"eGameType", NameOf(Root().currGameType)},
                       {"vPrivateCode", "1000001"},
                       {"iLobbyChips", 500},
                       {"bUndo", 0},
                       {"dCreatedDate", ""}};
        challenge.update(sender);
        Bus().onNewChallenge(JsonText(challenge));
    } else if (kind == "buddy-request") {
        Json request{
            {"_buddyId", "sample-sender"}, {"nPlayingCount", 3}, {"eOnlineStatus", true}, {"eStatus", 0}};
        request.update(sender);
        Bus().onInGameNewBuddyRequestEvent(JsonText(request));
    } else {
        throw std::runtime_error(fmt::format("Unknown push \"{}\"", kind));
    }
}

// Returns the fields that the command adds to the state.
Json Execute(Driver& driver, const std::string& command, const std::string& argument) {
    if (command == "play") {
        // No argument leaves the limit empty, and play goes on to a result screen. Text that is no
        // number becomes -1 and so fails the same test as a negative count: "play 5" gives 5,
        // "play x" an error.
        const std::optional<int> rolls =
            argument.empty() ? std::nullopt : std::optional<int>(ParseNumber<int>(argument).value_or(-1));
        if (rolls && *rolls < 0)
            throw std::runtime_error(fmt::format("\"{}\" is no number of rolls", argument));
        return {{"turns", driver.Play(rolls)}};
    }
    if (command == "audit") {
        Json audits = Json::array();
        for (const ScreenAudit& audit : AuditScreens(driver)) audits.push_back(ToJson(audit));
        return {{"audit", audits}};
    }
    if (command == "screens") {
        return {
            {"screens",
             {{"LUDO", std::vector<std::string>(UiScreenState::names.begin(), UiScreenState::names.end())},
              {"SNL", std::vector<std::string>(UIState::names.begin(), UIState::names.end())},
              {"LUDO match", Ludo::MatchScreens()},
              {"SNL match", SNL::MatchScreens()}}}};
    }

    if (command == "wait") {
        driver.Wait(SecondsIn(argument));
    } else if (command == "key") {
        driver.Hit(
            static_cast<Key>(IndexOf(argument, std::array{"up", "down", "left", "right", "select", "back"})));
    } else if (command == "press") {
        driver.Press(argument);
    } else if (command == "focus") {
        driver.Focus(argument);
    } else if (command == "type") {
        driver.Type(argument);
    } else if (command == "shot") {
        driver.Shot(argument);
    } else if (command == "menu") {
        driver.ReachMainMenu();
    } else if (command == "restart") {
        driver.Restart(FromSeconds(SecondsIn(argument)));
    } else if (command == "push") {
        Push(argument);
        driver.Wait(0.5);
    } else if (command == "open" || command == "inmatch" || command == "game" || command == "language") {
        Jump(driver, command, argument);
    } else if (command != "state") {
        throw std::runtime_error(fmt::format("Unknown command \"{}\"", command));
    }
    return Json::object();
}

Json Answer(Driver& driver, const std::string& line) {
    // Splits at the first space alone, so an argument keeps its own spaces. Without a space, as in
    // "state", find gives npos and blank becomes 5; the argument then starts at min(6, 5), which
    // yields an empty string where 6 would make substr throw.
    const auto blank = std::min(line.find(' '), line.size());
    Json outcome;
    try {
        outcome = Execute(driver, line.substr(0, blank), line.substr(std::min(blank + 1, line.size())));
    } catch (const std::exception& failure) {
        outcome = {{"ok", false}, {"error", failure.what()}};
    }
    // Read after the command, failed or not, so that an error reply also tells where the game
    // stands. Fields of the outcome replace state fields of the same name.
    Json state = driver.State();
    state.update(outcome);
    if (Service<Device>().IsQuitting()) state["quit"] = true;
    return state;
}

void Run(const CommandLine& options) {
    if (options.Has("--help")) return fmt::print("{}", kUsage);
    const auto seed = ParseNumber<std::uint64_t>(options.Value("--seed").value_or("1"));
    if (!options.Has("--data-dir") || !seed)
        throw std::invalid_argument("--data-dir is needed, and --seed takes a number");
    // Leaves before the settings, faults and server are looked at, so those options have no effect
    // with --relay.
    if (options.Has("--relay")) {
        Soak::PlayRelayed(*options.Value("--data-dir"), *seed);
        return;
    }

    std::string settings;
    if (const auto file = options.Value("--settings")) {
        std::ifstream in(*file);
        if (!in) throw std::invalid_argument(fmt::format("{} cannot be read", *file));
        settings.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Kept optional so that no --faults differs from --faults 0.
    std::optional<std::uint64_t> faults;
    if (const auto text = options.Value("--faults")) {
        faults = ParseNumber<std::uint64_t>(*text);
        if (!faults) throw std::invalid_argument("--faults takes a number");
    }
    Driver driver({.dataFolder = *options.Value("--data-dir"),
                   .seed = *seed,
                   .server = options.Value("--server").value_or("embedded"),
                   .faults = faults,
                   .settings = settings});
    for (std::string line; std::getline(std::cin, line);) {
        // getline cuts only at the newline, so input with Windows line ends would otherwise ask
        // for the key "up\r".
        if (line.ends_with('\r')) line.pop_back();
        // The # counts only as the first character. The reply is flushed at once, for a caller on
        // a pipe may wait for it before sending its next command.
        if (!Trim(line).empty() && !line.starts_with('#'))
            std::cout << JsonText(Answer(driver, line)) << std::endl;
    }
}

}  // namespace
}  // namespace Tarvelo

// Catches bad options and failures in building the driver, and also what State throws, as Answer
// calls that outside its own try.
int main(int argc, char** argv) try {
    Tarvelo::Run(
        {argc, argv, {"--help", "--relay"}, {"--data-dir", "--seed", "--server", "--faults", "--settings"}});
} catch (const std::exception& failure) {
    fmt::print(stderr, "brimvale-drive: {}\n", failure.what());
    return 1;
}
