// Two copies of the game, each a process of its own, become buddies on brimvale-server; one challenges the
// other from a private room by remote keys, and the challenge is answered by keys from the challenges tab.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>

#include "app/Application.h"
#include "cipher/PayloadCipher.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "server/core/Database.h"
#include "tests/support/Loopback.h"
#include "tests/support/TempFolder.h"

namespace Tarvelo {
namespace {

// To the private room of 1,000 coins, and from it to the invitation of the one buddy. A first room shows a
// hint first, which is closed.
std::string Challenge(bool isFirstRoom) {
    return std::string("menu\npress BtnPlayewithfriendMode\npress BtnCreate\n") +
           "press GameSelectionPannel/CreateRoom/BtnPlus\npress GameSelectionPannel/CreateRoom/BtnPlus\n"
           "press GameSelectionPannel/CreateRoom/BtnPlus\npress BtnCreateRoom\nwait 1\n" +
           (isFirstRoom ? "press PlayerSearch/BtnClose\n" : "") +
           "press P2/BtnAddPlayer\nwait 2\nstate\npress BtnInvite\nwait 1\nstate\n";
}
// From the main menu, once the challenge has come, to the challenges tab and its Accept.
constexpr const char* kAnswer =
    "menu\nwait 25\npress BtnBuddy\nwait 2\nstate\npress BtnAccept\nwait 0.5\nstate\n";

class TwoGamesChallenge : public LoopbackTest {
protected:
    TwoGamesChallenge() {
        std::ofstream(folder.Path() / "server.conf") << "standIn.startingChips = 5000\n";
        StartServer();
    }

    void StartServer() {
        server.emplace(BRIMVALE_SERVER,
                       std::vector<std::string>{"--port", "0", "--data-dir", folder.Path() / "server",
                                                "--settings", folder.Path() / "server.conf"});
        const std::string line = server->ReadLine();
        origin = line.substr(line.find("http://"));
    }

    // The server's wallet of a player, changed while the server is down; its tables go with it.
    void SetCoins(int player, std::int64_t coins) {
        const std::string id = IdOf(player);
        server.reset();
        {
            StandIn::Database database(folder.Path() / "server" / "server.sqlite");
            Json profile =
                Json::parse(database.Run("SELECT profile FROM accounts WHERE id = ?", {id}).at(0).at(0));
            profile["nTotalChips"] = coins;
            database.Run("UPDATE accounts SET profile = ? WHERE id = ?", {JsonText(profile), id});
        }
        StartServer();
    }

    // Runs both players' scripts at once, each in a game of its own, and returns their answers.
    std::array<std::vector<Json>, 2> Play(const std::array<std::string, 2>& scripts) {
        std::string command = "cd '" + folder.Path().string() + "' && { ";
        for (int player = 0; player < 2; ++player) {
            std::ofstream(folder.Path() / fmt::format("script{}", player)) << scripts[player];
            command += fmt::format(
                "'{}' --data-dir data{} --seed {} --server {} <script{} >answers{} 2>/dev/null {}",
                BRIMVALE_DRIVE, player, 30 + player, origin, player, player,
                player == 0 ? "& " : "; wait; }");
        }
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::array<std::vector<Json>, 2> answers;
        for (int player = 0; player < 2; ++player) {
            std::ifstream file(folder.Path() / fmt::format("answers{}", player));
            for (std::string line; std::getline(file, line);)
                answers[player].push_back(ParseJson(line).value());
        }
        for (const auto& list : answers)
            for (const Json& answer : list) EXPECT_EQ(answer["errors"], 0) << answer.dump();
        return answers;
    }

    // A request of a player's own, as its game would make it; the deciphered answer.
    Json Call(int player, HttpMethod method, const std::string& path, const Json& payload = Json::object()) {
        DataFolder data(folder.Path() / fmt::format("data{}", player));
        HttpRequest request{.method = method,
                            .url = origin + "/api/v1" + path,
                            .headers = {{"authorization", "Bearer " + SecretStore(data).Get("AccessToken")}}};
        Random random(7);
        if (method != HttpMethod::Get)
            request.SetForm({{"data", PayloadCipher(DefaultSettings()).Encrypt(JsonText(payload), random)}});
        const HttpResponse response = Fetch(request).response.value();
        EXPECT_EQ(response.status, 200) << path;
        return ParseJson(PayloadCipher(DefaultSettings()).Decrypt(response.body).value_or("{}"))
            .value_or(Json{});
    }

    std::string IdOf(int player) { return Call(player, HttpMethod::Get, "/player/profile").at("_id"); }

    static std::string TextOf(const Json& answer, const std::string& path) {
        for (const auto& [key, text] : answer["texts"].items())
            if (key.ends_with(path)) return text;
        return "(none)";
    }

    TempFolder folder;
    std::optional<ChildProcess> server;
    std::string origin;
};

TEST_F(TwoGamesChallenge, AChallengeForAThousandIsRefusedWithNineHundredAndNinetyNineAndTakenWithAThousand) {
    Play({"menu\nwait 2\n", "menu\nwait 2\n"});
    const std::string challenger = IdOf(0);
    const std::string challenged = IdOf(1);
    // Sending and accepting a buddy request are the same request.
    Call(0, HttpMethod::Post, "/buddy/request", {{"_receiver", challenged}});
    Call(1, HttpMethod::Post, "/buddy/request", {{"_receiver", challenger}});

    SetCoins(1, 999);
    const auto [first, told] = Play({Challenge(true), kAnswer});
    ASSERT_EQ(first.size(), 15U);
    ASSERT_EQ(told.size(), 8U);
    EXPECT_EQ(first[11]["screen"], "AddFriendAndBuddyScreen");
    EXPECT_EQ(first[14]["screen"], "WaitingForPlayerScreen");
    EXPECT_EQ(told[4]["screen"], "BuddiesMenuScreen");
    EXPECT_THAT(TextOf(told[4], "TxtUserName"), testing::StartsWith("Guest"));
    EXPECT_EQ(TextOf(told[4], "TxtBet"), "CLASSIC>1000");
    EXPECT_EQ(TextOf(told[7], "Toast/txtMsg2"), "Not enough coins to play in this room.");
    EXPECT_EQ(told[7]["screen"], "BuddiesMenuScreen");
    EXPECT_EQ(told[7]["coins"], 999);

    // The first room went with the server; the challenger makes another. The challenger stays in the
    // match for a while and then gives it up, so that the one who took the challenge wins it.
    SetCoins(1, 1000);
    const auto [owner, joiner] = Play(
        {Challenge(false) + "wait 30\nstate\npress BtnPlay\nwait 45\nstate\nkey back\npress BtnYes\nwait 3\n",
         std::string(kAnswer) + "wait 3\nstate\nwait 25\nstate\nplay\nstate\n"});
    ASSERT_EQ(owner.size(), 22U);
    ASSERT_EQ(joiner.size(), 14U);
    EXPECT_EQ(joiner[9]["screen"], "WaitingForPlayerScreen");
    EXPECT_EQ(owner[15]["screen"], "WaitingForPlayerScreen");
    EXPECT_EQ(joiner[11]["matchState"], "PLAY");
    EXPECT_EQ(owner[18]["matchState"], "PLAY");
    EXPECT_GT(joiner[12]["turns"].size(), 0U);
    EXPECT_EQ(joiner[13]["matchState"], "RESULT_OMP");
    EXPECT_EQ(Call(0, HttpMethod::Get, "/player/profile").at("nTotalChips"), 4000);
    EXPECT_EQ(Call(1, HttpMethod::Get, "/player/profile").at("nTotalChips"), 1800);
}

}  // namespace
}  // namespace Tarvelo
