/*
 * Runs the driver program as a separate process on scripts of one command per line and checks the
 * JSON answers it writes. Drive waits for the program to end and returns its answers in script
 * order, so whole runs with equal seeds can be compared as text. The monkey test plays inside the
 * test process first and has the program repeat the recorded actions. The last test uses Start and
 * HasAnswered to kill the program in mid-run, then reads its data folder directly.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Journey.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

// The program's answers to a script, from a fresh folder.
std::vector<std::string> Drive(const std::string& script, int seed = 5, const std::string& options = "") {
    const TempFolder folder;
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the program reads it.
    std::ofstream(folder.Path() / "script") << script;
    const std::string command = fmt::format("cd '{}' && '{}' --data-dir data --seed {} {} <script >answers",
                                            folder.Path().string(), BRIMVALE_DRIVE, seed, options);
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream answers(folder.Path() / "answers");
    // Trim takes off the final newline, which could otherwise count as an empty last answer.
    return Split(Trim(std::string(std::istreambuf_iterator<char>(answers), {})), '\n');
}

TEST(DriverProgram, AnswersEachLineAndRepeatsItselfExactly) {
    const std::string script = "wait 5\nkey right\npress NoSuchButton\ndance\nshot shot.png\nmenu\nwait 3\n";
    const std::vector<std::string> answers = Drive(script);
    ASSERT_EQ(answers.size(), 7u);
    for (std::size_t line = 0; line < answers.size(); ++line) {
        const Json state = ParseJson(answers[line]).value();
        EXPECT_EQ(state["ok"], line != 2 && line != 3) << answers[line];
        EXPECT_EQ(state.contains("error"), !state["ok"]);
        EXPECT_EQ(state["errors"], 0);
    }
    EXPECT_THAT(ParseJson(answers[1]).value()["focus"].get<std::string>(), testing::EndsWith("TglHindi"));
    EXPECT_EQ(Drive(script), answers);
}

TEST(DriverProgram, AMatchWithTheSameSeedAndKeysIsTheSameMatch) {
    const std::string script = "menu\npress BtnComputerMode\npress BtnNext\npress BtnPlay\nwait 3\nplay\n";
    const std::vector<std::string> answers = Drive(script, 11);
    ASSERT_EQ(answers.size(), 6u);
    const Json played = ParseJson(answers.back()).value();
    EXPECT_EQ(played["errors"], 0);
    EXPECT_THAT(played["matchState"].get<std::string>(), testing::StartsWith("VS_COM_"));
    EXPECT_GT(played["turns"].size(), 10u);
    EXPECT_EQ(Drive(script, 11), answers);
    // Without this check, a seed that had no effect would pass as well.
    EXPECT_NE(Drive(script, 12).back(), answers.back());
}

// The monkey's run on a misbehaving network, as its record, is the same run when the program plays the record
// with the same seeds: the same faults befall the same messages, and the other players do the same.
TEST(DriverProgram, ARecordedRunOfTheMonkeyWithFaultsReplaysExactly) {
    const TempFolder folder;
    std::string script;
    MonkeyRun run;
    run.dataFolder = folder.Path();
    run.seed = 13;
    run.isReturning = true;
    run.keys = 600;
    run.keysBetweenWalksHome = 200;
    run.faults = 13;
    run.record = [&script](const std::string& action) { script += action + "\n"; };
    const MonkeyReport report = RunMonkey(run);
    ASSERT_EQ(report.fault, "");
    // Without a single fault, the comparison below would match two empty records and prove
    // nothing.
    ASSERT_FALSE(report.injected.empty());
    // The other players act on the player, and do not only try to.
    EXPECT_GT(report.acts.contains("buddy request") ? report.acts.at("buddy request") : 0, 0);

    const std::vector<std::string> answers = Drive(script, 13, "--faults 13");
    const Json last = ParseJson(answers.back()).value();
    EXPECT_EQ(last["errors"], 0);
    EXPECT_EQ(last["screen"], "MainMenu");
    EXPECT_EQ(last["faults"], Json(report.injected));
    // The program reports done and skipped acts apart, the monkey in one map. Three buddy requests
    // done and two skipped become "buddy request" 3 and "buddy request skipped" 2.
    std::map<std::string, long long> acts;
    for (const auto& [act, count] : last["strangers"]["done"].items()) acts[act] += count.get<long long>();
    for (const auto& [act, count] : last["strangers"]["skipped"].items())
        acts[act + " skipped"] += count.get<long long>();
    EXPECT_EQ(acts, report.acts);
}

TEST(DriverProgram, APlayOfSomeRollsStopsMidMatchAndPlaysOnFromThere) {
    const std::string script =
        "menu\npress BtnComputerMode\npress BtnNext\npress BtnPlay\nwait 3\nplay 6\nplay "
        "2\nplay x\n";
    const std::vector<std::string> answers = Drive(script, 11);
    ASSERT_EQ(answers.size(), 8u);
    // Answers 5 and 6 belong to "play 6" and "play 2". Each lists the turns of its own command, so
    // the second has 2 and not 8.
    for (const auto line : {5, 6}) {
        const Json played = ParseJson(answers[line]).value();
        EXPECT_EQ(played["matchState"], "PLAY");
        EXPECT_EQ(played["turns"].size(), line == 5 ? 6u : 2u);
    }
    EXPECT_EQ(ParseJson(answers[7]).value()["ok"], false);
}

// Starts the program in `folder` on its script, with the answers going to a file there.
pid_t Start(const TempFolder& folder) {
    // Answers left from the round before would make HasAnswered true too early.
    std::filesystem::remove(folder.Path() / "answers");
    const pid_t child = fork();
    if (child != 0) return child;
    const auto redirect = [](const std::filesystem::path& file, int flags, int stream) {
        const int opened = open(file.c_str(), flags, 0600);
        // _exit ends the child without running the exit handlers or flushing the buffers it copied
        // from the test process.
        if (opened < 0 || dup2(opened, stream) < 0) _exit(127);
    };
    redirect(folder.Path() / "script", O_RDONLY, STDIN_FILENO);
    redirect(folder.Path() / "answers", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    redirect("/dev/null", O_WRONLY, STDERR_FILENO);
    const std::string data = folder.Path() / "data";
    execl(BRIMVALE_DRIVE, BRIMVALE_DRIVE, "--data-dir", data.c_str(), nullptr);
    _exit(127);
}

bool HasAnswered(const TempFolder& folder) {
    std::ifstream answers(folder.Path() / "answers");
    // A newline means one whole answer is there; a missing or empty file gives false.
    return std::string(std::istreambuf_iterator<char>(answers), {}).find('\n') != std::string::npos;
}

TEST(DriverProgram, AKillWhileItSavesLosesNothingStored) {
    const TempFolder folder;
    std::string script = "menu\n";
    // Each change of language is saved at the end of its frame.
    for (int change = 0; change < 2000; ++change) script += change % 2 ? "language EN\n" : "language HI\n";
    std::ofstream(folder.Path() / "script") << script;

    // The rounds share one folder, so each later start also has to load what a killed run left
    // behind.
    for (int round = 0; round < 6; ++round) {
        const pid_t child = Start(folder);
        ASSERT_GT(child, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!HasAnswered(folder) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // At a different moment of the changes each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * round));
        // SIGKILL cannot be caught, so the program has no chance to finish a write. The pauses
        // before it grow from 20 to 85 milliseconds.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A program that ended by itself was not interrupted while saving, so its round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " ended before the kill";

        DataFolder data(folder.Path() / "data");
        const std::optional<Json> stored = ParseJson(data.Read("preferences.json").value_or(""));
        ASSERT_TRUE(stored && stored->is_object()) << "round " << round;
        EXPECT_TRUE(stored->contains("PlayerDataJSON"));
        // The kill can fall after either change, so both languages are right; a missing key gives
        // -1 and fails.
        EXPECT_THAT(stored->value("SAVE_LANGUAGE", -1), testing::AnyOf(0, 1));
        EXPECT_NE(SecretStore(data).Get("AccessToken"), "");
    }
}

}  // namespace
}  // namespace Tarvelo
