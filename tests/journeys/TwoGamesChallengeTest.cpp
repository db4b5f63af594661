// Two copies of the game, each a process of its own, become buddies on brimvale-server; one challenges the
// other from a private room by remote keys, and the challenge is answered by keys from the challenges tab.
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "server/core/Database.h"
#include "tests/support/TwoGames.h"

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

class TwoGamesChallenge : public TwoGamesOnAServer {
protected:
    TwoGamesChallenge() : TwoGamesOnAServer(5000, 30) {}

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

    // Both players' scripts at once; no answer may count an error.
    std::array<std::vector<Json>, 2> Play(const std::array<std::string, 2>& scripts) {
        std::array<std::vector<Json>, 2> answers = TwoGamesOnAServer::Play(scripts);
        for (const auto& list : answers)
            for (const Json& answer : list) EXPECT_EQ(answer["errors"], 0) << answer.dump();
        return answers;
    }

    std::string IdOf(int player) { return Call(player, HttpMethod::Get, "/player/profile").at("_id"); }

    static std::string TextOf(const Json& answer, const std::string& path) {
        for (const auto& [key, text] : answer["texts"].items())
            if (key.ends_with(path)) return text;
        return "(none)";
    }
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
