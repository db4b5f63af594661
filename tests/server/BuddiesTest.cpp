#include <gmock/gmock.h>

#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

using enum HttpMethod;

class BuddiesTest : public EmbeddedTest {
protected:
    // The probe is held by pointer so that a client can drop its connection and open a new one.
    struct Client : Player {
        std::unique_ptr<SocketProbe> probe;
    };

    BuddiesTest() {
        for (Client* client : {&a, &b, &c}) {
            // Only the Player part is assigned; the probe comes from Reconnect, which needs the
            // token set here.
            static_cast<Player&>(*client) = LogIn("tv-" + std::to_string(client - &a));
            // Enough to cover the stakes of 1000 that the challenge tests put down.
            Server().accounts.Update(client->id, [](Account& account) { account.nTotalChips = 100'000; });
            Reconnect(*client);
        }
    }

    void Reconnect(Client& client) {
        // The old connection is closed before the new one opens. Without this line the new probe
        // would be built while the old one was still connected.
        client.probe.reset();
        // A new probe starts with empty counts, so Pushes counts from the last Reconnect.
        client.probe = std::make_unique<SocketProbe>(
            network, origin, client.token,
            std::vector<std::string>{"newBuddyRequest", "buddyRequest", "buddyRequestAccepted",
                                     "newInvitation", "tableInit"});
        Wait(0.5);
    }

    // The outcome is "2" for a request left waiting and "1" when it answers the other's request
    // and makes them buddies.
    HttpResponse Ask(const Client& from, const Client& to) {
        return Call(Post, "/buddy/request", from.token,
                    Sealed({{"_receiver", to.id}, {"sName", "x"}, {"sImage", "0"}}));
    }
    // The same call turns down a waiting request and ends an existing friendship.
    HttpResponse Decline(const Client& from, const std::string& other) {
        return Call(Delete, "/buddy/decline", from.token, Sealed({{"_receiver", other}}));
    }
    // The ids and statuses in a list reply.
    std::vector<std::pair<std::string, int>> Listed(const Client& client, const std::string& path) {
        // Status 0 is a request still waiting and 1 a buddy.
        std::vector<std::pair<std::string, int>> entries;
        for (const Json& entry : Opened(Call(Get, path, client.token).body)) {
            entries.emplace_back(entry.at("_buddyId"), entry.at("eStatus"));
        }
        return entries;
    }
    // Here the status is a string, while in the lists it is a number.
    std::string Outcome(const HttpResponse& response) { return Opened(response.body).at("eStatus"); }
    int Pushes(const Client& client, const std::string& event) { return client.probe->Count(event); }

    // Opens a private Snakes-and-Ladders table for `owner` and returns its code.
    std::string OpenTable(Client& owner, int stake) {
        owner.probe->client.Emit("SNL_private_room",
                                 {{"data", cipher.Encrypt(JsonText({{"iLobbyId", 4},
                                                                    {"iLobbyChips", stake},
                                                                    {"iMaxPlayer", 2},
                                                                    {"bUndo", 0},
                                                                    {"nGemsToAdd", ""},
                                                                    {"vPrivateCode", "newTable"}}),
                                                          random)}},
                                 {this, [](const SocketMessage&) {}});
        Wait(0.5);
        // A table that could not be opened gives an empty code, which the tests rule out before
        // using it.
        const Table* table = Server().tables.TableOf(owner.id);
        return table ? table->code : "";
    }
    // With "as" the body names another sender than the token's owner, to try a false identity.
    HttpResponse Challenge(const Client& from, const Client& to, const std::string& code,
                           std::string as = {}) {
        return Call(Post, "/challenge/new", from.token,
                    Sealed({{"_userId", as.empty() ? from.id : as},
                            {"_receiverId", to.id},
                            {"eGameType", "SNL"},
                            {"vPrivateCode", code},
                            {"iLobbyChips", "1000"}}));
    }
    Json Challenges(const Client& client) { return Opened(Call(Get, "/challenge/list", client.token).body); }

    Client a, b, c;
};

TEST_F(BuddiesTest, ARequestAcceptedMakesBuddiesOfBothAcrossARestartUntilOneRemovesTheOther) {
    ASSERT_EQ(Outcome(Ask(a, b)), "2");
    Wait(0.3);
    EXPECT_EQ(Pushes(b, "newBuddyRequest"), 1);
    // This event's content is sealed and has to be opened first, unlike buddyRequest, which is
    // compared below as it arrives.
    EXPECT_EQ(Opened(b.probe->lastArguments.at("newBuddyRequest").at(0)).at("_buddyId"), a.id);
    EXPECT_EQ(Listed(b, "/buddy/pending?n=1"), (std::vector<std::pair<std::string, int>>{{a.id, 0}}));
    // The one who asked sees the request in the buddy list, with status 0, and not among the
    // pending ones.
    EXPECT_EQ(Listed(a, "/buddy/list?n=1"), (std::vector<std::pair<std::string, int>>{{b.id, 0}}));
    // Asking again tells nobody anew.
    EXPECT_EQ(Outcome(Ask(a, b)), "2");

    // B asks back, and as A's request is waiting, this accepts it.
    ASSERT_EQ(Outcome(Ask(b, a)), "1");
    Wait(0.3);
    EXPECT_EQ(a.probe->lastArguments.at("buddyRequest").at(0),
              Json({{"_buddyId", b.id}, {"status", 200}, {"type", "accept"}}));
    EXPECT_EQ(Pushes(a, "buddyRequestAccepted"), 1);
    // Still the one push from the first request: neither asking again nor accepting has sent B
    // another.
    EXPECT_EQ(Pushes(b, "newBuddyRequest"), 1);

    // Stopping and starting the server shows that the friendship is stored and not just held in
    // memory.
    embedded->StopServer();
    embedded->StartServer();
    EXPECT_EQ(Listed(a, "/buddy/list?n=1"), (std::vector<std::pair<std::string, int>>{{b.id, 1}}));
    EXPECT_EQ(Listed(b, "/buddy/list?n=1"), (std::vector<std::pair<std::string, int>>{{a.id, 1}}));
    EXPECT_TRUE(Listed(b, "/buddy/pending?n=1").empty());

    // The old probes were connected to the stopped server. B has to be online again for A's list
    // to show it so, and A to hear of the removal.
    Reconnect(a);
    Reconnect(b);
    EXPECT_EQ(Opened(Call(Get, "/buddy/list?n=1", a.token).body).at(0).at("eOnlineStatus"), 1);
    // B was the one asked, yet may end it, and the entry goes from both lists.
    ASSERT_EQ(Decline(b, a.id).status, 200);
    Wait(0.3);
    EXPECT_EQ(a.probe->lastArguments.at("buddyRequest").at(0).at("type"), "decline");
    EXPECT_TRUE(Listed(a, "/buddy/list?n=1").empty());
    EXPECT_TRUE(Listed(b, "/buddy/list?n=1").empty());
}

TEST_F(BuddiesTest, NobodyAcceptsARequestThatWasNeverSentOrActsForAnother) {
    // B "accepts" A, who never asked: that is only a request of B's own.
    EXPECT_EQ(Outcome(Ask(b, a)), "2");
    EXPECT_TRUE(Listed(a, "/buddy/list?n=1").empty());
    EXPECT_EQ(Listed(a, "/buddy/pending?n=1"), (std::vector<std::pair<std::string, int>>{{b.id, 0}}));
    // C can neither decline the request between A and B nor accept it for A.
    EXPECT_EQ(Decline(c, b.id).status, 400);
    // The request has survived C's attempt.
    EXPECT_EQ(Listed(a, "/buddy/pending?n=1").size(), 1U);
    // Nobody can ask themselves, nor a player who does not exist.
    EXPECT_EQ(Ask(a, a).status, 400);
    EXPECT_EQ(Call(Post, "/buddy/request", a.token, Sealed({{"_receiver", "nobody"}})).status, 400);

    // A declines; B is told, and the request is gone.
    ASSERT_EQ(Decline(a, b.id).status, 200);
    Wait(0.3);
    EXPECT_EQ(b.probe->lastArguments.at("buddyRequest").at(0).at("type"), "decline");
    EXPECT_TRUE(Listed(a, "/buddy/pending?n=1").empty());
    EXPECT_TRUE(Listed(b, "/buddy/list?n=1").empty());
}

TEST_F(BuddiesTest, TheBuddyLimitHoldsForTheOneWhoAsksAndTheOneWhoAccepts) {
    Server().accounts.Update(a.id, [](Account& account) { account.iMaxBuddyCount = 1; });
    // A holds two waiting requests with a limit of one, so requests received do not count towards
    // it.
    ASSERT_EQ(Outcome(Ask(b, a)), "2");
    ASSERT_EQ(Outcome(Ask(c, a)), "2");
    ASSERT_EQ(Outcome(Ask(a, b)), "1");
    // B has taken the only place, so accepting C fails and the list keeps B alone.
    EXPECT_EQ(Ask(a, c).status, 400);
    EXPECT_EQ(Listed(a, "/buddy/list?n=1"), (std::vector<std::pair<std::string, int>>{{b.id, 1}}));
}

TEST_F(BuddiesTest, AChallengeIsKeptForItsReceiverAloneUntilDeclinedOrItsTableStarts) {
    const std::string code = OpenTable(a, 1000);
    ASSERT_FALSE(code.empty());
    // The sender named in the body must be the one who is logged in.
    EXPECT_EQ(Challenge(a, b, code, c.id).status, 400);
    // C knows the code but does not sit at the table, so may not invite others to it.
    EXPECT_EQ(Challenge(c, b, code).status, 400);
    ASSERT_EQ(Challenge(a, b, code).status, 200);
    Wait(0.3);
    const Json pushed = Opened(b.probe->lastArguments.at("newInvitation").at(0));
    EXPECT_EQ(pushed.at("_senderId"), a.id);
    EXPECT_EQ(pushed.at("vPrivateCode"), code);
    // The stake was sent as a string and comes back as a number.
    EXPECT_EQ(pushed.at("iLobbyChips"), 1000);
    EXPECT_EQ(pushed.at("eGameType"), "SNL");
    EXPECT_TRUE(pushed.at("dCreatedDate").get<std::string>().ends_with("Z"));
    // The list gives the same record as the push, so a player who missed the push can still find
    // the challenge.
    EXPECT_EQ(Challenges(b), Json::array({pushed}));
    EXPECT_EQ(Challenges(c), Json::array());

    // Only the receiver declines it.
    const Json decline = {{"_id", pushed.at("_id")}, {"game", "LUDO"}};
    EXPECT_EQ(Call(Delete, "/challenge/decline", c.token, Sealed(decline)).status, 404);
    EXPECT_EQ(Call(Delete, "/challenge/decline", a.token, Sealed(decline)).status, 404);
    EXPECT_EQ(Challenges(b).size(), 1U);
    // The game named in the body is LUDO although the challenge is for SNL, and the call still
    // succeeds: the id is what finds it.
    EXPECT_EQ(Call(Delete, "/challenge/decline", b.token, Sealed(decline)).status, 200);
    EXPECT_EQ(Challenges(b), Json::array());

    // Once the table has its players, its challenges are gone.
    ASSERT_EQ(Challenge(a, c, code).status, 200);
    EXPECT_EQ(Challenges(c).size(), 1U);
    // B joins A's table by its code and fills its second and last seat, which starts the game. C
    // was never asked to decline.
    b.probe->client.Emit(
        "SNL_private_room",
        {{"data",
          cipher.Encrypt(
              JsonText({{"iLobbyId", 4}, {"iLobbyChips", 1000}, {"nGemsToAdd", ""}, {"vPrivateCode", code}}),
              random)}},
        {this, [](const SocketMessage&) {}});
    Wait(1);
    EXPECT_EQ(Challenges(c), Json::array());
}

// One account asks and challenges a few a minute, and whoever is asked or challenged by many holds a few
// dozen requests at most, so that the game can read their lists.
TEST_F(BuddiesTest, FloodsOfRequestsAndChallengesAreCappedPerMinuteAndInWhatOnePlayerHolds) {
    // Counts the accepted calls (200) and those refused as too many (429).
    const auto tally = [](const std::vector<int>& statuses) {
        return std::pair(std::ranges::count(statuses, 200), std::ranges::count(statuses, 429));
    };
    std::vector<Player> others;
    for (int other = 0; other < 60; ++other) others.push_back(LogIn(fmt::format("flood-{}", other)));
    std::vector<int> asked;
    // Twelve requests in the same minute: ten go through and two are refused.
    for (int other = 0; other < 12; ++other)
        asked.push_back(
            Call(Post, "/buddy/request", a.token, Sealed({{"_receiver", others[other].id}})).status);
    EXPECT_EQ(tally(asked), std::pair(10L, 2L));
    // Each of the 60 accounts asks once, so none meets its own limit. What stops the list at 50 is
    // the number B can hold.
    for (const Player& other : others)
        Call(Post, "/buddy/request", other.token, Sealed({{"_receiver", b.id}}));
    EXPECT_EQ(Listed(b, "/buddy/pending?n=1").size(), 50U);

    const std::string code = OpenTable(a, 1000);
    ASSERT_FALSE(code.empty());
    std::vector<int> challenged;
    // A has used up its requests for this minute, yet ten challenges pass, so the two are counted
    // apart.
    for (int challenge = 0; challenge < 12; ++challenge) challenged.push_back(Challenge(a, b, code).status);
    EXPECT_EQ(tally(challenged), std::pair(10L, 2L));
    EXPECT_EQ(Challenges(b).size(), 1U) << "a challenge replaces the one before it";

    // A minute later A may challenge again, so the refusal below can come only from what C already
    // holds.
    clock.Advance(std::chrono::minutes(1));
    const std::string tableId = Server().tables.TableOf(a.id)->id;
    for (int other = 0; other < 30; ++other) {
        // The rows are written straight to the database, since a challenge sent over HTTP needs
        // its sender to sit at the table.
        Server().database.Run(
            "INSERT INTO challenges (sender, receiver, tableId, record) VALUES (?, ?, ?, '{}')",
            {others[other].id, c.id, tableId});
    }
    EXPECT_EQ(Challenge(a, c, code).status, 429);
    // The refused challenge has neither been added nor pushed out an older one.
    EXPECT_EQ(Challenges(c).size(), 30U);
}

}  // namespace
}  // namespace Tarvelo::StandIn
