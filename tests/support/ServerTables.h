// The fixture of the stand-in server's table tests: players with sockets of their own, seated at the tables
// of the server in the same process, whose dice the test scripts.
#pragma once

#include <gmock/gmock.h>

#include "data/table/TableInit.h"
#include "server/rules/LudoRules.h"
#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {

class TablesTest : public EmbeddedTest {
protected:
    static constexpr int kWallet = 5000;
    static constexpr int kHome = LudoRules::kHome;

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

}  // namespace Tarvelo::StandIn
