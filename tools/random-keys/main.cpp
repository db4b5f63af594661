// brimvale-monkey: random remote keys on the real application; see tools/drive/Monkey.h.
#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/base/CommandLine.h"
#include "engine/base/Strings.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

constexpr const char* kUsage = R"(Presses random remote keys on Brimvale without a display.

Usage: brimvale-monkey [--keys N] [--seed N] [--profile fresh|returning] [--server embedded|none]
                       [--walk-every N] [--seconds N] [--data-dir DIR] [--record FILE] [--faults SEED]

Checks after every key that no error line was logged and that a settled screen shows its focus, and every
N keys (400 by default) and at the end that the remote finds its way back to a main menu. --seconds ends
the pressing after that much real time, with the walk home. A fault prints the seed and the last actions;
the same options replay the same run, with --keys set to the keys pressed where --seconds cut it short. Without --data-dir the profile
lives in a fresh temporary folder. --record writes every action as a line for brimvale-drive, which
replays the run with the same seed, server and faults from a fresh folder, as its first line says.
--faults, with the embedded server, gives the network the plan of SEED (late, lost, refused, garbled and
doubled messages, dropped sockets) and has other players act on this one; it then also checks after every
key that no screen leaves the player without a way out for longer than its longest wait, that at quiet
moments the wallet is the server's plus what is pending, that the server holds the player at no table
the screen does not show, and that nothing is booked twice. A second line gives the counts, as JSON.
)";

int Run(const CommandLine& options) {
    if (options.Has("--help")) {
        fmt::print("{}", kUsage);
        return 0;
    }
    // An absent option gives the fallback, but text that is no number throws, and main ends with
    // 2.
    const auto number = [&](const char* option, std::uint64_t fallback) {
        const std::optional<std::string> text = options.Value(option);
        if (!text) return fallback;
        const auto value = ParseNumber<std::uint64_t>(*text);
        if (!value) throw std::invalid_argument(fmt::format("{} takes a number", option));
        return *value;
    };
    const std::string profile = options.Value("--profile").value_or("fresh");
    if (profile != "fresh" && profile != "returning")
        throw std::invalid_argument("--profile is fresh or returning");

    // Made even when --data-dir is given, and held until Run returns, so that the folder outlasts
    // the play in RunMonkey.
    const TempFolder temporary;
    MonkeyRun run;
    run.dataFolder = options.Value("--data-dir").value_or(temporary.Path());
    run.seed = number("--seed", 1);
    run.server = options.Value("--server").value_or("embedded");
    // A server address, which brimvale-drive takes, is refused here.
    if (run.server != "embedded" && run.server != "none")
        throw std::invalid_argument("--server is embedded or none");
    run.isReturning = profile == "returning";
    run.keys = static_cast<int>(number("--keys", 1000));
    // Values below 2 are raised: --walk-every 0 and --walk-every 1 both give 2. The comparison is
    // made before the narrowing to int.
    run.keysBetweenWalksHome = static_cast<int>(std::max<std::uint64_t>(number("--walk-every", 400), 2));
    run.mostSeconds = static_cast<double>(number("--seconds", 0));
    // run.faults stays empty without the option, and the recorded first line and the second line
    // of output hang on that. The fallback 0 is never used, as the option is known to be there.
    // The server defaults to embedded, so --faults alone is enough.
    if (options.Value("--faults")) {
        if (run.server != "embedded") throw std::invalid_argument("--faults needs the embedded server");
        run.faults = number("--faults", 0);
    }

    // Declared outside the branch because the record callback holds a reference to it and has to
    // find it alive while RunMonkey plays.
    std::ofstream script;
    // The first line written starts with #, so brimvale-drive skips it when fed the file. Seed 7
    // with fault seed 3 gives "# brimvale-drive --data-dir FRESH --seed 7 --server embedded
    // --faults 3".
    if (const std::optional<std::string> file = options.Value("--record")) {
        script.open(*file);
        if (!script) throw std::invalid_argument(fmt::format("{} cannot be written", *file));
        // The same run needs the same seeds, and a fresh folder: a used one goes on with its clock and
        // profile.
        script << fmt::format("# brimvale-drive --data-dir FRESH --seed {} --server {}{}\n", run.seed,
                              run.server, run.faults ? fmt::format(" --faults {}", *run.faults) : "");
        run.record = [&script](const std::string& action) { script << action << '\n'; };
    }
    // Real time, on a clock that does not jump when the system time is set; the report's
    // gameSeconds is printed beside it.
    const auto began = std::chrono::steady_clock::now();
    const MonkeyReport report = RunMonkey(run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The summary line says just "no fault" or "FAULT"; the text of the fault comes last, after
    // the counts.
    fmt::print(
        "seed {} profile {} server {}: {} keys, {} walks home, {} restarts, {} texts typed, {} screens, "
        "{:.0f} s of play in {:.0f} s: {}\n",
        run.seed, profile, run.server, report.keys, report.walksHome, report.restarts, report.textsTyped,
        report.screens.size(), report.gameSeconds, seconds, report.fault.empty() ? "no fault" : "FAULT");
    if (run.faults) {
        fmt::print(
            "counts {}\n",
            JsonText(Json{{"checks", report.checks}, {"faults", report.injected}, {"acts", report.acts}}));
    }
    if (!report.fault.empty()) fmt::print("{}", report.fault);
    std::cout << std::flush;
    // An empty text is the sign of a good run here and above, so a fault has to carry some text to
    // be noticed.
    return report.fault.empty() ? 0 : 1;
}

}  // namespace
}  // namespace Tarvelo

// Returns 2 for bad options and other exceptions, so that a script can tell them from a fault
// found in play, which gives 1.
int main(int argc, char** argv) try {
    return Tarvelo::Run({argc,
                         argv,
                         {"--help"},
                         {"--keys", "--seed", "--profile", "--server", "--walk-every", "--seconds",
                          "--data-dir", "--record", "--faults"}});
} catch (const std::exception& failure) {
    fmt::print(stderr, "brimvale-monkey: {}\n", failure.what());
    return 2;
}
