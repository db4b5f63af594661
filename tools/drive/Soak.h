// Many seeded matches, each played to its end and checked as it goes: the endurance runs of brimvale-soak,
// whose short forms the test suite runs. A match that does not end within a generous number of turns, that
// logs an error, or that breaks a rule of the board (pawns lost or gained, a place off the board, a ranking
// with gaps, a prize paid twice) is a fault; the run goes on with the next match.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvelo::Soak {

// The figures of one kind of match.
struct Figures {
    int matches = 0;
    long long turns = 0;
    long long mostTurns = 0;
    // Of the game's clock, and of the wall's.
    double gameSeconds = 0;
    double wallSeconds = 0;
    // "seed 17: what went wrong".
    std::vector<std::string> faults;
    // How many matches each board had, where the match draws one.
    std::map<std::string, int> boards;
    // Online, how often each fault was made to happen: "drop", "delay", "lost replies", "unplugged", "kill";
    // and how often a kill outlasted the match ("ended while away").
    std::map<std::string, int> disturbances;
    // Online, how often the game's "board" and "wallet" were held against the server's and agreed.
    std::map<std::string, int> checks;

    // Counts one match of `turns` turns, which took these seconds of the game's clock and began on the wall's
    // clock at `wallStart`.
    void Count(long long turns, double gameSeconds, std::chrono::steady_clock::time_point wallStart);
};

// By kind, in a fixed order.
struct Report {
    std::vector<std::pair<std::string, Figures>> kinds;

    Figures& Of(const std::string& kind);
    int Matches() const;
    int Faults() const;
    // A table of the figures, and each fault on a line of its own.
    std::string Table() const;
};

struct Options {
    // Where the game keeps its data; it should be empty.
    std::filesystem::path folder;
    std::uint64_t firstSeed = 1;
    int matches = 100;
    // How much faster than real time the game's clock runs.
    float timeScale = 20;
    // Only the kinds whose name contains this.
    std::string only;
    // After each match.
    std::function<void(const Report&)> progress;
    // Online, the program that runs each of the games that share a table: brimvale-drive.
    std::filesystem::path client;
};

// The offline kinds of match: Ludo against the computer (two and four seats, any colour), between people at
// one television (two to six seats, some of them the computer's) and in teams of two; those games saved and
// resumed after a restart; Snakes and Ladders against the computer and between two to four people, on
// whichever board the match draws; and rounds of Seven Up. The matches go round the kinds in this order.
std::vector<std::string> OfflineKinds();
Report PlayOffline(const Options& options);

// Online matches at public tables of the stand-in server, which runs in the same process: Ludo at tables of
// two and of four, and Snakes and Ladders. The game takes its seat by the remote and plays it by the remote,
// choosing at random among the legal moves; the server's computer players fill the other seats. Between
// stretches of a few turns, at seeded moments, the connections drop, the server's answers come late or
// never, the device goes off the network for a while, or the game is killed and started again and comes back
// to its match. At the end of each match the game's board must be the server's, and its wallet, in coins and
// gems as stored and as shown, the server's account.
//
// Then the kinds at which two copies of the game sit at one table, each a process of `Options::client` in
// step with the server here: Ludo at public tables of two and of four (where the server's computer players
// take the other seats, or two more games), Snakes and Ladders at public tables of two, and both games at
// private tables that one game makes and the other joins by its code. Each game plays on by itself; the
// faults fall on one game's line or process at a time, and at the end every game's board must be the
// server's, and every game's wallet that player's account. The matches go round all the online kinds.
std::vector<std::string> OnlineKinds();
Report PlayOnline(const Options& options);

// Those of the online kinds that seat two games.
std::vector<std::string> TableKinds();
class TogetherSoak {
public:
    static std::unique_ptr<TogetherSoak> Make(const Options& options);
    virtual ~TogetherSoak() = default;
    // A match of one of TableKinds().
    virtual void PlayOne(const std::string& kind, std::uint64_t seed, Figures& figures) = 0;
};
// The game's side of a match of TableKinds(): what brimvale-drive --relay runs. Commands and the line come
// on standard input and output.
int PlayRelayed(const std::filesystem::path& folder, std::uint64_t seed);

}  // namespace Tarvelo::Soak
