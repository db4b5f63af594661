#include <gmock/gmock.h>

#include "online/table/TableInit.h"
#include "server/rules/LudoRules.h"
#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr int kWallet = 5000;
constexpr int kHome = LudoRules::kHome;

class TablesTest : public EmbeddedTest {
protected:
    struct Client : Player {
        std::unique_ptr<SocketProbe> probe;
    };

    TablesTest() {
        for (Client* client : {&a, &b, &c, &d}) {
            static_cast<Player&>(*client) = LogIn("tv-" + std::to_string(clients.size()));
            Change(*client, [](Account& account) { account.nTotalChips = kWallet; });
            clients.push_back(client);
            Reconnect(*client);
        }
    }

    void Reconnect(Client& client) {
        client.probe.reset();
        client.probe = std::make_unique<SocketProbe>(
            network, origin, client.token,
            std::vector<std::string>{"userData", "tableInit", "throwDice", "throwDiceSNL", "userAction",
                                     "leave", "changeAutoStatus", "checkRunningGame", "pc", "cc", "gc"});
        Wait(0.5);
    }

    Account Stored(const Client& client) { return Server().accounts.Get(client.id); }
    void Change(const Client& client, const std::function<void(Account&)>& change) {
        Server().accounts.Update(client.id, change);
    }
    std::vector<std::int64_t> Gains() {
        std::vector<std::int64_t> gains;
        for (const Client* client : clients) gains.push_back(Stored(*client).nTotalChips - kWallet);
        return gains;
    }
    Table& Live() {
        return *Server().tables.Find([](const Table&) { return true; });
    }
    void Script(std::deque<int> rolls) { Server().referee.dice.script = std::move(rolls); }

    Json Last(const Client& client, const std::string& event) {
        return Opened(client.probe->lastArguments.at(event).at(0));
    }
    // As the game reads it.
    TableInit Seen(const Client& client) {
        return FromJson<TableInit>(JsonText(Last(client, "tableInit"))).value();
    }
    void Forget() {
        for (Client* client : clients) {
            if (client->probe) client->probe->history.clear();
        }
    }

    // Returns the status of the acknowledgement, if one came.
    std::string Emit(Client& client, const std::string& event, const Json& payload) {
        const auto status = std::make_shared<std::string>();
        client.probe->client.Emit(event, {{"data", cipher.Encrypt(JsonText(payload), random)}},
                                  {this, [this, status](const SocketMessage& message) {
                                       *status = Opened(message.arguments.at(0)).at("status");
                                   }});
        Wait(0.2);
        return *status;
    }
    // Adds the table and the turn.
    void Send(Client& client, const std::string& event, Json payload = Json::object()) {
        const TableInit table = Seen(client);
        payload.emplace("_tableId", table._id);
        payload.emplace("iTurnCounter", table.iTurnCounter);
        Emit(client, event, payload);
    }
    void Pick(Client& client, int token) {
        Send(client, "userAction", {{"iTokenId", "L" + std::to_string(token)}});
    }

    static Json Lobby(int id, int stake, int seats = 2, int undo = 0) {
        return {{"iLobbyId", id},
                {"iLobbyChips", stake},
                {"iMaxPlayer", seats},
                {"bUndo", undo},
                {"nGemsToAdd", ""}};
    }
    static Json WithCode(Json request, const std::string& code) {
        request["vPrivateCode"] = code;
        return request;
    }
    void Sit(const std::string& game, const Json& lobby, int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(Emit(*clients[i], game + "_public_room", lobby), "200");
    }
    void SitPrivately(const std::string& game, const Json& lobby, int count) {
        ASSERT_EQ(Emit(a, game + "_private_room", WithCode(lobby, "newTable")), "200");
        for (int i = 1; i < count; ++i) {
            const Json request = WithCode(Lobby(13, 1'000'000), Seen(a).vPrivateCode);
            ASSERT_EQ(Emit(*clients[i], game + "_private_room", request), "200");
        }
    }
    // Returns the seconds until the next record.
    double AwaitRecord(const Client& client) {
        const int count = client.probe->Count("tableInit");
        int tenths = 0;
        for (; client.probe->Count("tableInit") == count && tenths < 400; ++tenths) Wait(0.1);
        return tenths / 10.0;
    }
    // The first `count` players bring their last token home, one after the other.
    void RaceHome(int count) {
        for (Side& side : Live().board) side.tokens = {kHome, kHome, kHome, kHome - 1};
        Script({1, 1, 1, 1});
        AwaitRecord(a);
        for (int i = 0; i < count; ++i) {
            Pick(*clients[i], 3);
            AwaitRecord(a);
        }
    }
    static std::vector<std::string> Standings(const TableInit& table) {
        std::vector<std::string> standings;
        for (const auto& seat : table.aPlayers)
            standings.push_back(seat.eStatus + std::to_string(seat.iWonRank));
        return standings;
    }

    Client a, b, c, d;
    std::vector<Client*> clients;
};

TEST_F(TablesTest, TwoStrangersPlayLudoFromTheRoomToThePayout) {
    Sit("LUDO", Lobby(3, 500), 1);
    EXPECT_EQ(Seen(a).eStatus, "Waiting");
    TableInit().Fields([&](std::string_view key, auto&) {
        EXPECT_EQ(Last(a, "tableInit").contains(key), key != "isResumed") << key;
    });
    TableInitPlayerData().Fields([&](std::string_view key, auto&) {
        EXPECT_EQ(Last(a, "tableInit")["aPlayers"][0].contains(key), key != "isPlayerReported") << key;
    });

    // The second request is a repetition.
    Sit("LUDO", Lobby(3, 500), 2);
    const TableInit opening = Seen(b);
    EXPECT_EQ(opening.eStatus, "Running");
    EXPECT_EQ(opening.iTurnCounter, 0u);
    EXPECT_FALSE(opening.bNewTurnStart);
    EXPECT_EQ(opening.vPrivateCode, "");
    EXPECT_EQ(opening.aPlayers.at(1).nTotalChips, kWallet);
    EXPECT_THAT(Gains(), ElementsAre(-500, -500, 0, 0));

    Live().board[0].tokens = {kHome, kHome, kHome, kHome - 1};
    Script({1});
    EXPECT_NEAR(AwaitRecord(a), 6.5, 0.3);
    const TableInit turn = Seen(a);
    EXPECT_EQ(turn.iTurnCounter, 1u);
    EXPECT_TRUE(turn.bNewTurnStart);
    const ParsedDate deadline = ParseDate(turn.timestamp).value();
    EXPECT_FALSE(deadline.zone);
    EXPECT_EQ(ToUnixMilliseconds(deadline.Utc(std::chrono::minutes(330))) - turn.TS, 20'000);

    Forget();
    Pick(a, 3);
    AwaitRecord(b);
    EXPECT_THAT(b.probe->history, ElementsAre("throwDice", "userAction", "tableInit"));
    EXPECT_EQ(Seen(b).eStatus, "Finished");
    EXPECT_THAT(Standings(Seen(b)), ElementsAre("Won1", "Lost2"));
    Send(a, "leave");
    EXPECT_THAT(Gains(), ElementsAre(450, -500, 0, 0));
    const Account winner = Stored(a), loser = Stored(b);
    EXPECT_THAT((std::array{winner.LMW, winner.nLUDOWinStreak, winner.nLUDORatings, winner.nExp}),
                ElementsAre(1, 1, 8, 60));
    EXPECT_THAT((std::array{loser.LML, loser.nLUDORatings, loser.nExp}), ElementsAre(1, -8, 45));
    EXPECT_EQ(ToJson(winner.aLastGame), ToJson(LastGame{turn._id, 1, 950, "LUDO", "won_game"}));

    embedded->StopServer();
    embedded->StartServer();
    Reconnect(b);
    Emit(b, "tableInit", {{"_tableId", turn._id}});
    EXPECT_EQ(Seen(b).eStatus, "Finished");
    EXPECT_THAT(Gains(), ElementsAre(450, -500, 0, 0));
}

// The rating that a finished public game brings is the score of its players on every board of that game.
TEST_F(TablesTest, AFinishedGamePutsItsRatingsOnTheBoards) {
    Sit("LUDO", Lobby(3, 500), 1);
    Sit("LUDO", Lobby(3, 500), 2);
    Live().board[0].tokens = {kHome, kHome, kHome, kHome - 1};
    Script({1});
    AwaitRecord(a);
    Pick(a, 3);
    AwaitRecord(b);
    ASSERT_EQ(Seen(b).eStatus, "Finished");
    const auto scores = [&](const Client& client) {
        std::vector<std::string> found;
        for (const auto& row : Server().database.Run(
                 "SELECT game, kind, score FROM lb_scores WHERE account = ? ORDER BY kind", {client.id}))
            found.push_back(fmt::format("{} {} {}", row[0], row[1], row[2]));
        return found;
    };
    EXPECT_THAT(scores(a), ElementsAre("LUDO 0 8", "LUDO 1 8", "LUDO 2 8", "LUDO 3 8"));
    EXPECT_THAT(scores(b), ElementsAre("LUDO 0 -8", "LUDO 1 -8", "LUDO 2 -8", "LUDO 3 -8"));
}

TEST_F(TablesTest, TableTalkGoesToEveryoneFromTheSendersOwnSeatAndGiftsCostNothingHere) {
    Sit("SNL", Lobby(2, 250), 2);
    ASSERT_EQ(Seen(a).eStatus, "Running");
    const auto turnIdOf = [&](const Client& client) {
        for (const TableInitPlayerData& player : Seen(client).aPlayers) {
            if (player._userId == client.id) return player.iTurnId;
        }
        return 0;
    };
    const int turnA = turnIdOf(a), turnB = turnIdOf(b);
    ASSERT_NE(turnA, turnB);
    Forget();

    EXPECT_EQ(Emit(a, "pc", {{"a", turnA}, {"b", "<b>Hello!</b>"}}), "200");
    for (Client* client : {&a, &b}) {
        EXPECT_EQ(Last(*client, "pc"), (Json{{"a", turnA}, {"b", "<b>Hello!</b>"}})) << client->id;
    }
    Emit(b, "cc", {{"a", std::to_string(turnB)}, {"b", "Good game"}, {"isCustomMsg", false}});
    EXPECT_EQ(Last(a, "cc"), (Json{{"a", turnB}, {"b", "Good game"}, {"isCustomMsg", true}}));
    const std::int64_t before = Stored(a).nTotalChips;
    Emit(a, "gc", {{"a", turnA}, {"b", std::to_string(turnA)}, {"c", "3"}, {"d", ""}});
    EXPECT_EQ(Last(b, "gc"), (Json{{"a", turnA}, {"b", std::to_string(turnA)}, {"c", "3"}, {"d", ""}}));
    EXPECT_EQ(Stored(a).nTotalChips, before);
    EXPECT_EQ(a.probe->Count("pc") + a.probe->Count("cc") + a.probe->Count("gc"), 3);

    // Nobody speaks for another seat, nor sends what cannot be shown; and nobody away from a table is heard.
    Forget();
    Emit(a, "pc", {{"a", turnB}, {"b", "I am B"}});
    Emit(a, "cc", {{"b", "Who am I?"}});
    Emit(a, "pc", {{"a", turnA}, {"b", ""}});
    Emit(a, "pc", {{"a", turnA}, {"b", std::string(201, 'x')}});
    Emit(a, "gc", {{"a", turnA}, {"b", "9"}, {"c", "1"}});
    Emit(a, "gc", {{"a", turnA}, {"b", "1"}, {"c", "-1"}});
    Emit(c, "pc", {{"a", 1}, {"b", "Anyone?"}});
    for (Client* client : {&a, &b, &c}) EXPECT_THAT(client->probe->history, IsEmpty()) << client->id;
}

TEST_F(TablesTest, AReportIsStoredForAnotherKnownPlayerWithAKnownReason) {
    const auto report = [&](const Client& from, const std::string& culprit, const std::string& reason) {
        return Call(HttpMethod::Post, "/report/player", from.token,
                    Sealed({{"_culpritId", culprit}, {"reason", reason}}))
            .status;
    };
    EXPECT_EQ(report(a, b.id, "offensiveName"), 200);
    EXPECT_EQ(report(b, a.id, "offensivePhoto,offensiveName"), 200);
    EXPECT_NE(report(a, a.id, "offensiveName"), 200);
    EXPECT_NE(report(a, "nobody", "offensiveName"), 200);
    EXPECT_NE(report(a, b.id, "rude"), 200);
    EXPECT_NE(report(a, b.id, ""), 200);
    const std::vector<PlayerReport> stored = Server().tableTalk.Reports();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(std::tie(stored[0].reporter, stored[0].culprit, stored[0].reason),
              std::make_tuple(a.id, b.id, std::string("offensiveName")));
    EXPECT_EQ(stored[1].reason, "offensivePhoto,offensiveName");
}

TEST_F(TablesTest, FourSeatsPayTheFirstTwo) {
    Sit("LUDO", Lobby(4, 1000, 4), 4);
    RaceHome(3);
    EXPECT_THAT(Standings(Seen(d)), ElementsAre("Won1", "Won2", "Won3", "Lost4"));
    EXPECT_THAT(Gains(), ElementsAre(1800, 0, -1000, -1000));
}

TEST_F(TablesTest, LeaversHearNoMoreAndTheSecondOfTwoWhoStayedIsRepaid) {
    Sit("LUDO", Lobby(4, 1000, 4), 4);
    RaceHome(1);
    EXPECT_THAT(Standings(Seen(d)), ElementsAre("Won1", "Playing0", "Playing0", "Playing0"));
    Forget();
    Send(b, "leave");
    EXPECT_EQ(Last(c, "leave")["_userId"], b.id);
    EXPECT_EQ(Seen(c).iCurrentTurnId, 3);
    // A finisher who does not wait for the others keeps the prize.
    Send(a, "leave");
    Send(d, "leave");
    Send(b, "tableInit");
    EXPECT_THAT(Standings(Seen(c)), ElementsAre("Won1", "Exit0", "Lost2", "Exit0"));
    EXPECT_THAT(Gains(), ElementsAre(1800, -1000, 0, -1000));
    EXPECT_THAT(b.probe->history, IsEmpty());
    EXPECT_EQ(Stored(b).nLUDORatings, -8);
}

TEST_F(TablesTest, APrivateRoomIsJoinedByItsCodeAndStartedByItsOwner) {
    SitPrivately("LUDO", Lobby(1, 100), 3);
    const std::string code = Seen(c).vPrivateCode;
    EXPECT_THAT(code, MatchesRegex("0[0-9]{7}"));
    EXPECT_EQ(Seen(c)._ownerId, a.id);
    EXPECT_EQ(Emit(d, "SNL_private_room", {{"vPrivateCode", code}}), "404");
    Send(b, "startPvtTableGame");
    Wait(30);
    EXPECT_EQ(Seen(c).eStatus, "Waiting");

    Send(a, "startPvtTableGame");
    Send(a, "startPvtTableGame");
    EXPECT_EQ(Emit(d, "LUDO_private_room", {{"vPrivateCode", code}}), "404");
    RaceHome(2);
    EXPECT_THAT(Gains(), ElementsAre(70, 0, -100, 0));
    EXPECT_EQ(Stored(a).nExp, 0);
}

TEST_F(TablesTest, ARoomLosesThoseWhoLeaveOrCannotPayAndGoesWithItsOwner) {
    SitPrivately("LUDO", Lobby(1, 100), 3);
    Send(b, "leave");
    EXPECT_EQ(Seen(c).aPlayers.at(1)._userId, c.id);
    Change(c, [](Account& account) { account.nTotalChips = 99; });
    Send(a, "startPvtTableGame");
    EXPECT_EQ(Seen(c).eStatus, "Destroyed");
    EXPECT_EQ(Seen(a).eStatus, "Waiting");

    Emit(d, "LUDO_private_room", {{"vPrivateCode", Seen(a).vPrivateCode}});
    Send(a, "leave");
    EXPECT_EQ(Seen(d).eStatus, "Destroyed");
    EXPECT_THAT(Gains(), ElementsAre(0, 0, 99 - kWallet, 0));
}

TEST_F(TablesTest, ARefusedRoomStillBooksThePendingAmounts) {
    const std::tuple<const char*, Json, const char*> refusals[] = {
        {"LUDO_public_room", Lobby(7, 10'000), "400"},
        {"SNL_private_room", WithCode(Lobby(7, 10'000), "newTable"), "400"},
        {"LUDO_public_room", Lobby(3, 5), "404"},
        {"LUDO_public_room", Lobby(1, 100), "404"},
        {"LUDO_public_room", Lobby(3, 500, 3), "404"},
        {"SNL_public_room", Lobby(10, 100'000), "404"},
        {"LUDO_private_room", WithCode(Lobby(1, 100), "01234567"), "404"},
        {"LUDO_private_room", Lobby(1, 100), "404"}};
    for (auto [event, request, status] : refusals) {
        request.update({{"nChipsToAdd", "10"}, {"nGemsToAdd", "1"}});
        EXPECT_EQ(Emit(a, event, request), status) << request;
    }
    EXPECT_EQ(a.probe->Count("tableInit"), 0);
    EXPECT_EQ(Stored(a).nTotalGems, 33);

    Json request = Lobby(6, 5000);
    request["nChipsToAdd"] = "9000";
    Sit("LUDO", request, 1);
    Sit("LUDO", request, 1);
    EXPECT_EQ(Gains()[0], 80 + 4000);
}

TEST_F(TablesTest, AnUndoReplacesTheRollAndIsChargedOnce) {
    Sit("LUDO", Lobby(3, 500, 2, 1), 2);
    Live().board[0].tokens[0] = Live().board[1].tokens[0] = 1;
    Change(b, [](Account& account) { account.nTotalGems = 1; });
    Script({4, 2, 3, 5, 1, 3});
    AwaitRecord(a);
    EXPECT_EQ(Seen(a).iDiceValue, 42);
    Send(a, "throwDice", {{"bUndoAction", 1}});
    EXPECT_EQ(Last(b, "throwDice")["iDiceValue"], 2);
    Send(a, "assignSocket");
    EXPECT_EQ(Seen(a).iDiceValue, 22);
    Send(a, "userAction", {{"bUndoAction", 1}, {"iTokenId", "L0"}});
    AwaitRecord(a);
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 3);
    EXPECT_EQ(Seen(b).aPlayers[0].nTotalGems, 23);

    Forget();
    Send(b, "throwDice", {{"bUndoAction", 1}});
    EXPECT_THAT(a.probe->history, IsEmpty());
    Pick(b, 0);
    AwaitRecord(a);
    Send(a, "userAction", {{"bUndoAction", 1}, {"iTokenId", "L0"}});
    EXPECT_EQ(Last(b, "throwDice")["iDiceValue"], 3);
    EXPECT_EQ(Stored(a).nTotalGems, 20);
    EXPECT_EQ(Stored(b).nTotalGems, 1);
}

TEST_F(TablesTest, WhatIsOutOfTurnOrAgainstTheRulesChangesNothing) {
    Sit("LUDO", Lobby(3, 500), 2);
    Live().board[0].tokens = {0, kYard, kHome - 2, kHome};
    Script({3, 6});
    Send(a, "throwDice");
    AwaitRecord(a);
    const std::string id = Seen(a)._id;
    const std::tuple<Client*, const char*, Json> refused[] = {
        {&b, "throwDice", Json::object()},          {&c, "throwDice", Json::object()},
        {&c, "tableInit", Json::object()},          {&c, "leave", Json::object()},
        {&a, "throwDiceSNL", Json::object()},       {&a, "throwDice", {{"iTurnCounter", 2}}},
        {&a, "throwDice", {{"_tableId", "other"}}}, {&a, "throwDice", {{"bUndoAction", 1}}},
        {&a, "userAction", {{"iTokenId", "L1"}}},   {&a, "userAction", {{"iTokenId", "L2"}}},
        {&a, "userAction", {{"iTokenId", "L4"}}}};
    EXPECT_EQ(b.probe->Count("throwDice"), 0);
    Forget();
    for (auto [client, event, payload] : refused) {
        payload.emplace("_tableId", id);
        payload.emplace("iTurnCounter", 1);
        Emit(*client, event, payload);
        EXPECT_THAT(b.probe->history, IsEmpty()) << event << payload;
    }
    EXPECT_THAT(c.probe->history, IsEmpty());

    for (int twice = 0; twice < 2; ++twice) Send(a, "throwDice");
    for (int twice = 0; twice < 2; ++twice) Pick(a, 0);
    AwaitRecord(b);
    EXPECT_THAT(b.probe->history, ElementsAre("throwDice", "userAction", "tableInit"));
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 3);
}

TEST_F(TablesTest, TheRollAfterTwoSixesIsNeverASixAndATurnWithoutAMovePasses) {
    Sit("LUDO", Lobby(3, 500), 2);
    Script({6, 6, 6, 2});
    AwaitRecord(a);
    for (int roll = 0; roll < 3; ++roll) {
        EXPECT_EQ(Seen(a).iCurrentTurnId, 1);
        EXPECT_EQ(Seen(a).iDiceValue == 6, roll < 2);
        Pick(a, 0);
        // The second six walks six cells.
        EXPECT_GT(AwaitRecord(a), roll == 1 ? 2.1 : 0.8);
    }
    Send(b, "throwDice");
    EXPECT_LT(AwaitRecord(a), 2);
    EXPECT_EQ(Seen(a).iCurrentTurnId, 1);
    EXPECT_EQ(Seen(a).iTurnCounter, 5u);
}

TEST_F(TablesTest, TheServerMovesAtTheDeadlineAndTheSixthMissIsOut) {
    Sit("LUDO", Lobby(3, 500), 2);
    Live().board[0].tokens[0] = 0;
    Script(std::deque(12, 2));
    AwaitRecord(a);
    for (int miss = 1; miss <= 5; ++miss) {
        Forget();
        EXPECT_NEAR(AwaitRecord(b), 21.5, 0.5);
        EXPECT_THAT(b.probe->history, ElementsAre("userAction", "tableInit"));
        EXPECT_EQ(Last(b, "userAction")["bAutoStatus"], 1);
        EXPECT_EQ(Seen(b).aPlayers[0].iMissTurn, miss);
        EXPECT_EQ(Seen(b).aPlayers[0].bAutoStatus, 1);
        EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 2 * miss);

        Send(a, "changeAutoStatus");
        EXPECT_EQ(a.probe->lastArguments["changeAutoStatus"][0]["bAutoStatus"], 0);
        EXPECT_EQ(b.probe->Count("changeAutoStatus"), 0);
        Send(b, "throwDice");
        AwaitRecord(b);
        EXPECT_EQ(Seen(b).aPlayers[0].bAutoStatus, 0);
    }
    AwaitRecord(a);
    EXPECT_THAT(Standings(Seen(a)), ElementsAre("AutoExit0", "Won1"));
    EXPECT_THAT(Gains(), ElementsAre(-500, 450, 0, 0));
}

TEST_F(TablesTest, SnakesAndLaddersWarpsWaitsForALateRollAndResumes) {
    Sit("SNL", Lobby(2, 250), 2);
    const Json map = Json::parse(ReadAsset("data/SNL/Maps.json"))["maps"][Seen(a).iBoardNumber];
    const Json ladder = map["warps"].front();
    Live().board[0].tokens[0] = ladder["startBoxId"].get<int>() - 1;
    Script({1, 1, 2});
    AwaitRecord(a);
    Wait(16);
    Send(a, "throwDiceSNL");
    EXPECT_EQ(Last(b, "throwDiceSNL")["iDiceValue"], 1);
    AwaitRecord(a);
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, ladder["endBoxId"]);
    EXPECT_EQ(Seen(b).aPlayers[0].iMissTurn, 0);

    const Json table{{"_tableId", Seen(b)._id}};
    Reconnect(b);
    EXPECT_FALSE(Last(b, "userData").contains("nTotalChips"));
    Emit(b, "checkRunningGame", table);
    EXPECT_EQ(Last(b, "checkRunningGame")["status"], "200");
    EXPECT_EQ(Last(b, "checkRunningGame")["eGameType"], "SNL");
    Emit(b, "tableInit", table);
    EXPECT_NEAR(AwaitRecord(b), 5, 0.3);
    EXPECT_TRUE(Seen(b).bNewTurnStart);
    EXPECT_EQ(Seen(b).iTurnCounter, 2u);

    Live().board[0].tokens[0] = 98;
    AwaitRecord(b);
    EXPECT_EQ(Seen(b).aPlayers[1].iMissTurn, 1);
    EXPECT_EQ(Seen(b).aPlayers[1].aTokens.L0, 1);
    Send(a, "throwDiceSNL");
    AwaitRecord(b);
    EXPECT_THAT(Gains(), ElementsAre(225, -250, 0, 0));
    const Account winner = Stored(a);
    EXPECT_THAT((std::array{winner.SMW, winner.nLadderClimbed, winner.nSNLRatings}), ElementsAre(1, 1, 9));
    Emit(b, "checkRunningGame", table);
    EXPECT_EQ(Last(b, "checkRunningGame")["status"], "404");
}

TEST_F(TablesTest, PrivateSnakesAndLaddersStartsAtTwoAndAnotherRoomGivesItUp) {
    SitPrivately("SNL", Lobby(2, 250), 2);
    EXPECT_EQ(Seen(a).eStatus, "Running");
    Sit("LUDO", Lobby(3, 500), 1);
    // Not before the other game has its match on screen.
    EXPECT_GT(AwaitRecord(b), 6);
    EXPECT_THAT(Standings(Seen(b)), ElementsAre("Exit0", "Won1"));
    EXPECT_THAT(Gains(), ElementsAre(-250, 200, 0, 0));
}

TEST_F(TablesTest, ARestartReturnsTheStakesOnceAndClosesTheRooms) {
    Sit("LUDO", Lobby(3, 500), 2);
    Emit(c, "LUDO_private_room", WithCode(Lobby(1, 100), "newTable"));
    const std::string running = Seen(a)._id, waiting = Seen(c)._id;
    for (int twice = 0; twice < 2; ++twice) {
        embedded->StopServer();
        embedded->StartServer();
        EXPECT_THAT(Gains(), ElementsAre(0, 0, 0, 0));
    }
    EXPECT_EQ(ToJson(Stored(b).aLastGame), ToJson(LastGame{running, 0, 0, "LUDO", "game_called_off"}));
    Reconnect(c);
    Emit(c, "assignSocket", {{"_tableId", waiting}});
    EXPECT_EQ(Seen(c).eStatus, "Destroyed");
}

TEST_F(TablesTest, ComputerPlayersFillATableButAStrangerWhoIsGonePaysNothing) {
    Sit("LUDO", Lobby(3, 500, 4), 2);
    b.probe.reset();
    Wait(15);
    EXPECT_EQ(Seen(a).eStatus, "Running");
    EXPECT_EQ(Seen(a).aPlayers.at(1).sName, "Computer 1");
    EXPECT_EQ(Seen(a).GetTotalPlayers(), 4);
    RaceHome(1);
    EXPECT_THAT(Standings(Seen(a)), ElementsAre("Won1", "Won2", "Won3", "Lost4"));
    EXPECT_THAT(Gains(), ElementsAre(900, 0, 0, 0));
}

TEST_F(TablesTest, TheProfileCountsThePeopleOfEachLobby) {
    Sit("LUDO", Lobby(3, 500, 2, 1), 3);
    Emit(d, "SNL_private_room", WithCode(Lobby(1, 100), "newTable"));
    const Json profile = Opened(Call(HttpMethod::Get, "/player/profile", d.token).body);
    EXPECT_EQ(profile["LUDO_UNDO_lobby_3"], 3);
    EXPECT_EQ(profile["gs"]["sp"], 1);
}

// One player against the computer, who now and then loses the connection on turn.
TEST_F(TablesTest, SeededGamesRunToTheirEnd) {
    const std::tuple<std::string, int, int> games[] = {
        {"LUDO", 2, 1}, {"LUDO", 4, 2}, {"SNL", 2, 3}, {"SNL", 2, 4}};
    for (const auto& [game, seats, seed] : games) {
        SCOPED_TRACE(seed);
        Server().random = Random(seed);
        const std::int64_t before = Stored(a).nTotalChips;
        Sit(game, Lobby(2, 250, seats), 1);
        Wait(16);
        TableInit table = Seen(a);
        while (table.eStatus == "Running" && table.iTurnCounter < 2000) {
            const TableInit last = table;
            AwaitRecord(a);
            table = Seen(a);
            ASSERT_EQ(table.iTurnCounter, last.iTurnCounter + (table.eStatus == "Running"));
            if (table.eStatus != "Running" || table.iCurrentTurnId != 1) continue;

            if (table.iTurnCounter % 10 == 0) {
                Reconnect(a);
                Emit(a, "assignSocket", {{"_tableId", table._id}});
                ASSERT_EQ(ToJson(Seen(a).aPlayers), ToJson(table.aPlayers));
            }
            const std::optional<int> token = Live().rules->BestToken(Live().board, 0, table.iDiceValue);
            if (game == "LUDO" && token) {
                Pick(a, *token);
            } else {
                Send(a, game == "LUDO" ? "throwDice" : "throwDiceSNL");
            }
        }
        ASSERT_EQ(table.eStatus, "Finished");
        std::vector<int> ranks;
        std::int64_t uncountedDeaths = 0;
        for (const auto& seat : table.aPlayers) {
            ranks.push_back(seat.iWonRank);
            uncountedDeaths += std::int64_t{seat.nGameTokenCaptured} - seat.nGameTokenDied;
        }
        ASSERT_TRUE(std::is_permutation(ranks.begin(), ranks.end(), std::array{1, 2, 3, 4}.begin()));
        EXPECT_EQ(uncountedDeaths, 0);
        EXPECT_EQ(table.aPlayers[0].iMissTurn, 0);
        const auto prizes = seats == 2 ? std::array{475, 0, 0, 0} : std::array{700, 250, 0, 0};
        EXPECT_EQ(Stored(a).nTotalChips, before - 250 + prizes[ranks[0] - 1]);
    }
}

TEST(LudoRulesTest, AStackCapturesStacksThatAreNotLargerOffTheSafeCells) {
    struct Case {
        std::array<int, 4> mover, other;
        int sides, captures;
    };
    // The first token moves by 2. The other side starts 26 cells on at a table for two, and else 13.
    const Case cases[] = {
        {{28, -1, -1, -1}, {4, -1, -1, -1}, 2, 1}, {{28, -1, -1, -1}, {17, -1, -1, -1}, 3, 1},
        {{0, -1, -1, -1}, {28, -1, -1, -1}, 2, 1}, {{28, -1, -1, -1}, {4, 4, -1, -1}, 2, 0},
        {{28, 30, -1, -1}, {4, 4, -1, -1}, 2, 2},  {{24, -1, -1, -1}, {0, -1, -1, -1}, 2, 0},
        {{32, -1, -1, -1}, {8, -1, -1, -1}, 2, 0}, {{49, -1, -1, -1}, {25, -1, -1, -1}, 2, 0},
        {{23, -1, -1, -1}, {51, -1, -1, -1}, 2, 0}};
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        Board board(given.sides);
        board[0].tokens = given.mover;
        board[1].tokens = given.other;
        EXPECT_EQ(LudoRules().Play(board, 0, 0, 2).earnsRoll, given.captures > 0);
        EXPECT_EQ(board[0].captures, given.captures);
        EXPECT_EQ(board[1].tokens[0], given.captures > 0 ? kYard : given.other[0]);
    }
}

TEST(FormulasTest, RatingsFollowTheResult) {
    using enum SeatStatus;
    const Terms ludo, privateLudo{.isPrivate = true}, snakes{.game = Game::Snakes};
    const std::array allHome{kHome, kHome, kHome, kHome};
    const std::pair<Result, int> cases[] = {{{ludo, 4, 0, Won, 1, {allHome, 3, 1}}, 20},
                                            {{ludo, 4, 0, Won, 2, {allHome, 0, 10}}, 4},
                                            {{ludo, 3, 0, Won, 1, {allHome, 1, 0}}, 13},
                                            {{privateLudo, 2, 1, Won, 1, {{kHome, kHome, kHome, 3}}}, 0},
                                            {{ludo, 2, 0, Lost, 2, {{kHome, kHome, 1, 1}, 1, 3}}, -6},
                                            {{ludo, 2, 1, Exit, 0, {.deaths = 2}}, -10},
                                            {{ludo, 2, 0, Playing, 0, {.deaths = 2}}, -10},
                                            {{ludo, 4, 0, AutoExit, 0, {.deaths = 1}}, -9},
                                            {{ludo, 4, 0, Won, 0, {allHome}}, 4},
                                            {{snakes, 2, 0, Won, 1, {{100}, 0, 0, 3, 1}}, 10},
                                            {{snakes, 2, 0, Lost, 2, {.ladders = 1, .bites = 4}}, -11},
                                            {{snakes, 2, 1, Exit, 0, {.bites = 4}}, -12}};
    for (const auto& [result, rating] : cases) EXPECT_EQ(RatingChange(result), rating);
}

TEST(FormulasTest, TheLobbiesRiseAndShowWhatIsPaid) {
    const Json staticData = Json::parse(ReadAsset("data/GameData/StaticGameDataJSON.json"));
    const auto deduction = ReadRecord<Deduction>(staticData["game_lobbies_deduction"]);
    for (const auto& [game, file, count] : {std::tuple{Game::Ludo, "data/BvLobbyData/LobbyData.json", 13},
                                            std::tuple{Game::Snakes, "data/SNL/SNL_Lobbies.json", 9}}) {
        const Json lobbies = Json::parse(ReadAsset(file))["lobbyDatas"];
        Terms terms{.game = game};
        for (const Json& lobby : lobbies) {
            ++terms.lobbyId;
            EXPECT_GT(lobby["entryAmount"], terms.stake);
            terms.stake = lobby["entryAmount"];
            for (const bool isPrivate : {false, true}) {
                terms.isPrivate = isPrivate;
                const Json& shown = lobby[isPrivate ? "pmpWinningValues" : "ompWinningValues"];
                EXPECT_EQ(shown["winningAmount2Player"],
                          Payout({terms, 2, 0, SeatStatus::Won, 1}, deduction));
                if (game == Game::Snakes) continue;
                EXPECT_EQ(shown["winningAmount4Player"],
                          Payout({terms, 4, 0, SeatStatus::Won, 1}, deduction));
            }
        }
        EXPECT_EQ(terms.lobbyId, count);
    }
    const Terms exempt{.isPrivate = true, .lobbyId = 4, .stake = 1000};
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Won, 1}, {1, 10, {4}}), 3000);
    // Unranked and Won: the stake, and a first place that is not marked Won: nothing.
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Won, 0}, {}), 1000);
    EXPECT_EQ(Payout({exempt, 4, 0, SeatStatus::Exit, 1}, {}), 0);
}

}  // namespace
}  // namespace Tarvelo::StandIn
