// The game killed at random moments while it buys, renames its player and saves games, and started again on
// the same folder each time. Whatever the moment, every stored file must load whole and hold the old state or
// the new, and no purchase that was paid may go missing. BRIMVALE_KILLS sets the number of kills (a few here,
// as many as tools/kills asks for otherwise) and BRIMVALE_KILL_SEED the moments.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "app/Application.h"
#include "data/local/MatchRecords.h"
#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerData.h"
#include "economy/store/PurchaseQueues.h"
#include "engine/base/Strings.h"
#include "engine/devices/Purchases.h"
#include "engine/storage/Preferences.h"
#include "server/core/Database.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

namespace fs = std::filesystem;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseNumber<int>(value).value_or(fallback) : fallback;
}

// Buys a coin pack, renames the player and saves a local match, over and over.
std::string PlayScript(int cycles) {
    std::string script;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        script += fmt::format(
            "menu\npress ObjectOnTop/BtnCoinStore\npress com.brimvale.coins.5000/BtnBuy\npress BtnBuy\nwait "
            "2\n"
            "menu\npress BtnProfileImageButton\npress BtnEditProfile\npress UserNameInputField\ntype Name{}\n"
            "press DoneButton\npress BtnLocalMultipplayerMode\npress BtnNext\npress BtnPlay\nwait 3\n"
            "key select\nwait 2\nkey back\nwait 1\npress BtnYes\npress BtnYes\nwait 1\npress BtnClose\n",
            cycle);
    }
    return script;
}

// Runs the driver in `folder` on the file "script", its answers going to "answers".
pid_t Start(const fs::path& folder) {
    const pid_t child = fork();
    if (child != 0) return child;
    const auto redirect = [](const fs::path& file, int flags, int stream) {
        const int opened = open(file.c_str(), flags, 0600);
        if (opened < 0 || dup2(opened, stream) < 0) _exit(127);
    };
    redirect(folder / "script", O_RDONLY, STDIN_FILENO);
    redirect(folder / "answers", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    redirect("/dev/null", O_WRONLY, STDERR_FILENO);
    const std::string data = folder / "data";
    execl(BRIMVALE_DRIVE, BRIMVALE_DRIVE, "--data-dir", data.c_str(), nullptr);
    _exit(127);
}

// What the folder holds, read as the game reads it. A file that is there but does not load is a failure.
struct Stored {
    std::string playerName;
    std::size_t savedGames = 0;
    std::set<std::string> paid;    // Unfinished or queued for the server's confirmation.
    std::set<std::string> booked;  // Confirmed by the server.
    std::string deviceId;
    std::string accessToken;
    bool hasPreferences = false;
};

std::set<std::string> TransactionsOf(const Preferences& prefs) {
    std::set<std::string> ids;
    const Json unfinished = ParseJson(prefs.GetString(LocalPurchases::kUnfinishedKey, "[]")).value();
    for (const Json& receipt : unfinished)
        ids.insert(LocalPurchases::ReadReceipt(receipt.get<std::string>()).value().transactionId);
    for (const std::string& id :
         ConfirmationQueue::ReadColumn(prefs.GetString(CoinsQueue().KindOf().columns[0].key)))
        ids.insert(id);
    return ids;
}

Stored Load(const fs::path& folder) {
    Stored stored;
    DataFolder data(folder);
    const int errors = Log::ErrorCount();
    if (const auto text = data.Read("preferences.json")) {
        stored.hasPreferences = true;
        EXPECT_TRUE(ParseJson(*text) && ParseJson(*text)->is_object())
            << "preferences of " << text->size() << " bytes";
        const Preferences prefs(data);
        if (const std::string profile = prefs.GetString("PlayerDataJSON"); !profile.empty())
            stored.playerName = FromJson<PlayerData>(profile).value().sName;
        if (const std::string saves = prefs.GetString("LOCAL_SAVED_GAMES"); !saves.empty())
            stored.savedGames = FromJson<SaveGame>(saves).value().savedGames.size();
        stored.paid = TransactionsOf(prefs);
    }
    for (const std::string& name : data.List("SavedData")) {
        const auto plain = PlayerPrefsPlus::Decrypt(data.Read("SavedData/" + name).value());
        EXPECT_TRUE(plain && ParseJson(plain->substr(plain->find('\n') + 1))) << name << " does not load";
    }
    stored.accessToken = SecretStore(data).Get("AccessToken");
    stored.deviceId = data.Read("device.id").value_or("");
    if (fs::exists(folder / "server.sqlite")) {
        StandIn::Database database(folder / "server.sqlite");
        for (const auto& row : database.Run("SELECT transaction_id FROM purchases"))
            stored.booked.insert(row[0]);
    }
    EXPECT_EQ(Log::ErrorCount(), errors) << "a stored file was damaged";
    return stored;
}

// The answers of a run that was killed: each whole line must report no error logged.
int AnswersWithErrors(const fs::path& file) {
    std::ifstream answers(file);
    int withErrors = 0;
    for (std::string line; std::getline(answers, line);) {
        if (const auto state = ParseJson(line); state && state->value("errors", 0) != 0) ++withErrors;
    }
    return withErrors;
}

TEST(KillAtRandomMoments, LeavesEveryStoredFileWholeAndEveryPaidPurchase) {
    const int kills = FromEnvironment("BRIMVALE_KILLS", 6);
    std::mt19937 random(FromEnvironment("BRIMVALE_KILL_SEED", 1));
    // Long enough that each run is killed before it ends; one cycle takes about a third of a second.
    std::uniform_int_distribution<int> moment(0, 2500);
    const TempFolder temp;
    const fs::path& folder = temp.Path();
    std::ofstream(folder / "script") << PlayScript(40);

    Services services;
    services.Provide<Settings>(DefaultSettings());
    Stored before;
    std::set<std::string> everPaid;
    int killedInTheAct = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const pid_t child = Start(folder);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        killedInTheAct += WIFSIGNALED(status) ? 1 : 0;
        EXPECT_EQ(AnswersWithErrors(folder / "answers"), 0);

        const Stored after = Load(folder / "data");
        // Once there, each stays: a kill may undo the last change, never what was stored before it.
        EXPECT_TRUE(after.hasPreferences || !before.hasPreferences) << "the preferences went";
        EXPECT_TRUE(after.playerName.starts_with("Name") || !before.playerName.starts_with("Name"))
            << "the player's name went back to " << after.playerName;
        EXPECT_GE(after.savedGames, before.savedGames) << "a saved game went";
        EXPECT_TRUE(after.deviceId == before.deviceId || before.deviceId.empty()) << "the device id changed";
        EXPECT_TRUE(!after.accessToken.empty() || before.accessToken.empty()) << "the login was lost";
        everPaid.insert(after.paid.begin(), after.paid.end());
        for (const std::string& id : everPaid) {
            EXPECT_TRUE(after.paid.contains(id) || after.booked.contains(id))
                << "the purchase " << id << " went";
        }
        for (const std::string& id : before.booked) EXPECT_TRUE(after.booked.contains(id));
        if (testing::Test::HasFailure()) break;
        before = after;
    }
    EXPECT_GE(killedInTheAct, kills * 3 / 4) << "most runs ended before their kill";

    // Left alone at last, the game confirms every purchase that was paid.
    std::ofstream(folder / "script", std::ios::trunc) << "menu\nwait 10\nstate\n";
    const pid_t last = Start(folder);
    int status = 0;
    waitpid(last, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(AnswersWithErrors(folder / "answers"), 0);
    const Stored settled = Load(folder / "data");
    EXPECT_THAT(settled.paid, testing::IsEmpty());
    for (const std::string& id : everPaid) EXPECT_TRUE(settled.booked.contains(id)) << id;
    // One device, one account: and its wallet on the server is the one that the game shows.
    std::ifstream answers(folder / "answers");
    std::string finalState;
    for (std::string line; std::getline(answers, line);) finalState = line;
    const auto accounts =
        StandIn::Database(folder / "data" / "server.sqlite").Run("SELECT profile FROM accounts");
    ASSERT_EQ(accounts.size(), 1U);
    EXPECT_EQ(ParseJson(finalState).value()["coins"], ParseJson(accounts[0][0]).value()["nTotalChips"]);
    fmt::print("{} kills, {} of them while the game ran; {} purchases paid, all confirmed\n", kills,
               killedInTheAct, settled.booked.size());
}

}  // namespace
}  // namespace Tarvelo
