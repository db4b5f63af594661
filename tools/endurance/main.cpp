// brimvale-soak: the long forms of the endurance runs, whose short forms the test suite runs.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "engine/base/CommandLine.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Soak.h"

namespace Tarvelo {
namespace {

constexpr const char* kUsage = R"(Plays seeded matches to their end and checks each one.

Usage: brimvale-soak [--online] [--long] [--matches N] [--seed N] [--jobs N] [--only TEXT] [--scale N]

  --online      matches at tables of the stand-in server, with faults on the line and kills of the game;
                at some of them two or four copies of the game share the table, each a brimvale-drive
                process
  --long        10,000 matches, or online 1,000
  --matches N   that many instead (default 300, online 12)
  --seed N      the seed of the first match (default 1); each match takes the next
  --jobs N      processes that share the matches (default 3); online, each starts two or four more for
                the games that share a table
  --only TEXT   only the kinds of match whose name contains TEXT
  --scale N     how much faster than real time the game's clock runs (default 20, online 1)

Prints the figures of each kind of match and every fault; fails when there was one.
)";

// Merge reads these keys back in the parent, so a figure added here needs its line there too.
Json ToJson(const Soak::Report& report) {
    Json kinds = Json::array();
    for (const auto& [kind, f] : report.kinds) {
        kinds.push_back({{"kind", kind},
                         {"matches", f.matches},
                         {"turns", f.turns},
                         {"most", f.mostTurns},
                         {"game", f.gameSeconds},
                         {"wall", f.wallSeconds},
                         {"faults", f.faults},
                         {"boards", f.boards},
                         {"disturbances", f.disturbances},
                         {"checks", f.checks}});
    }
    return kinds;
}

void Merge(Soak::Report& into, const Json& kinds) {
    for (const Json& kind : kinds) {
        Soak::Figures& f = into.Of(kind.at("kind").get<std::string>());
        f.matches += kind.at("matches").get<int>();
        f.turns += kind.at("turns").get<long long>();
        // The longest match is the greatest of the shares' longest, where the other figures add
        // up: 90 and 120 turns give 120. Wall seconds are added too, so their sum can exceed the
        // time the run took.
        f.mostTurns = std::max(f.mostTurns, kind.at("most").get<long long>());
        f.gameSeconds += kind.at("game").get<double>();
        f.wallSeconds += kind.at("wall").get<double>();
        for (const Json& fault : kind.at("faults")) f.faults.push_back(fault.get<std::string>());
        for (const auto& [board, matches] : kind.at("boards").items()) f.boards[board] += matches.get<int>();
        for (const auto& [name, count] : kind.at("disturbances").items())
            f.disturbances[name] += count.get<int>();
        for (const auto& [name, count] : kind.at("checks").items()) f.checks[name] += count.get<int>();
    }
}

// A missing option gives the fallback unchecked; a given one must be a whole number from 0 up.
int Number(const CommandLine& line, const std::string& name, int fallback) {
    const auto text = line.Value(name);
    if (!text) return fallback;
    const auto number = ParseNumber<int>(*text);
    if (!number || *number < 0) throw std::invalid_argument(name + " takes a number");
    return *number;
}

// One share of the matches, in a process of its own; its report goes down `pipe`.
[[noreturn]] void RunShare(Soak::Options options, bool online, int pipe) {
    std::string text;
    {
        // The inner braces end the folder's life before _Exit, which runs no destructors.
        const TempFolder folder;
        options.folder = folder.Path();
        // Every tenth match, the share's figures so far, for a run that is cut short.
        options.progress = [](const Soak::Report& report) {
            if (report.Matches() % 10 == 0)
                fmt::print(stderr, "brimvale-soak share {}: {}\n", getpid(), JsonText(ToJson(report)));
        };
        text = JsonText(ToJson(online ? Soak::PlayOnline(options) : Soak::PlayOffline(options)));
    }
    // write may take only part of the text, so the loop goes on from what was taken. If it fails
    // midway, the parent gets cut-off JSON, which does not parse, and counts the share as crashed.
    for (std::size_t written = 0; written < text.size();) {
        const auto count = write(pipe, text.data() + written, text.size() - written);
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    close(pipe);
    // Leaves without flushing the stdio buffers or running the exit handlers that fork copied from
    // the parent.
    std::_Exit(0);
}

int Run(const CommandLine& line) {
    if (line.Has("--help")) {
        fmt::print("{}", kUsage);
        return 0;
    }
    const bool online = line.Has("--online");
    // An explicit --matches wins over --long, which only changes the fallback.
    const int matches =
        Number(line, "--matches", line.Has("--long") ? (online ? 1000 : 10000) : (online ? 12 : 300));
    // At most one process a match, and at least one, so that the divisions below never meet zero:
    // 2 matches start 2 processes, and 0 matches start 1.
    const int jobs = std::max(1, std::min(Number(line, "--jobs", 3), matches));
    const int firstSeed = Number(line, "--seed", 1);
    Soak::Options options;
    options.timeScale = static_cast<float>(Number(line, "--scale", online ? 1 : 20));
    options.only = line.Value("--only").value_or("");
    // The games that share a table run as brimvale-drive, which lies beside this program.
    options.client = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brimvale-drive";

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::pair<pid_t, int>> children;
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        // The shares take turns at the seeds, so that each has its part of every kind.
        Soak::Options share = options;
        // The remainder goes to the first shares, one match apiece: 300 matches over 7 jobs give
        // six shares of 43 and one of 42.
        share.matches = matches / jobs + (job < matches % jobs ? 1 : 0);
        // With --seed 1 the shares start at 1, 1000001, 2000001 and so on.
        share.firstSeed = static_cast<std::uint64_t>(firstSeed) + static_cast<std::uint64_t>(job) * 1'000'000;
        const pid_t child = fork();
        // RunShare does not return, so a child never goes on to fork children of its own here. If
        // it throws, the child's copy of main ends with 2, and the parent counts a crashed share.
        if (child == 0) {
            close(ends[0]);
            RunShare(share, online, ends[1]);
        }
        // The parent's read below cannot end while the parent itself holds the write end. Closing
        // it before the next fork also keeps it out of the later children.
        close(ends[1]);
        children.emplace_back(child, ends[0]);
    }
    Soak::Report report;
    // The shares are read to their end one after another; a later one whose pipe is full waits for
    // its turn. Reading comes before waitpid, for a child blocked on a full pipe would never exit.
    for (const auto& [child, end] : children) {
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = read(end, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(count));
        close(end);
        int status = 0;
        waitpid(child, &status, 0);
        const std::optional<Json> kinds = ParseJson(text);
        // A share counts if it left by itself with status 0 and sent whole JSON. Otherwise the
        // crash is entered as a fault, so that the run fails while the figures of the other shares
        // are kept.
        if (!kinds || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            report.Of("(a share that crashed)")
                .faults.push_back(fmt::format("process {} ended with status {}", child, status));
            continue;
        }
        Merge(report, *kinds);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{}", report.Table());
    fmt::print("{} matches in {:.0f} s with {} processes; {} faults\n", report.Matches(), seconds, jobs,
               report.Faults());
    // 1 tells of faults in the matches, while main returns 2 when an exception ended the run.
    return report.Faults() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Tarvelo

int main(int argc, char** argv) try {
    return Tarvelo::Run({argc,
                         argv,
                         {"--help", "--long", "--online"},
                         {"--matches", "--seed", "--jobs", "--only", "--scale"}});
} catch (const std::exception& failure) {
    fmt::print(stderr, "brimvale-soak: {}\n", failure.what());
    return 2;
}
