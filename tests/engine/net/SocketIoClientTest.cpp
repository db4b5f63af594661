/*
 * Drives the socket.io client against a real server process of two major versions, then against
 * the embedded server, and last against a scripted socket that says almost nothing. A probe owns
 * the client and notes in its history what happens to the connection along with the events it
 * listens for, so most checks compare that list. With the real peer a test polls until a condition
 * holds, as the peer answers in its own time; with the embedded one it waits for a set span.
 */
#include <gmock/gmock.h>

#include "tests/support/Embedded.h"
#include "tests/support/Loopback.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;

// The parameter is the major version of the socket.io server.
class SocketIoPeer : public LoopbackTest, public testing::WithParamInterface<const char*> {
protected:
    // The braced return builds the probe in the caller's variable, so it is never moved. The blank
    // and the ampersand in the default token would break a query if they went into it unescaped.
    SocketProbe Probe(const std::string& token = "good token&") {
        return {*network, origin, token, {"welcome", "heartbeat"}};
    }

    ChildProcess peer = ChildProcess::Peer("socket-server.js", {GetParam()});
    const std::string origin = peer.ReadLine();
};

TEST_P(SocketIoPeer, ConnectsOnceAndCarriesEventsAndAcknowledgements) {
    SocketProbe probe = Probe();
    EXPECT_FALSE(probe.client.Emit("echo", "too early"));
    PollUntil([&] { return probe.client.IsConnected(); });

    Json answers = Json::array();
    const SocketIoClient::Handler note{this,
                                       [&](const SocketMessage& reply) { answers.push_back(reply.packet); }};
    probe.client.Emit("echo", {{"data", "é\"\n"}}, note);
    probe.client.Emit("echo", "", note);
    PollUntil([&] { return answers.size() == 2; });
    // The answers keep the order of the calls, and null stands where an event would have its name.
    EXPECT_EQ(answers, Json::parse(R"([[null, {"data": "é\"\n"}], [null, ""]])"));
    EXPECT_EQ(probe.Count("welcome"), 1);
    EXPECT_EQ(probe.lastArguments["welcome"], Json::parse(R"(["नमस्ते", {"n": 1}])"));
}

TEST_P(SocketIoPeer, KeepsTheHeartbeatInTheServersDirection) {
    SocketProbe probe = Probe();
    PollUntil([&] { return probe.client.IsConnected(); });
    for (int beat = 1; beat <= 3; ++beat) {
        // In revision 3 of the protocol the client sends the pings, in revision 4 the server does.
        // Moving the clock lets a ping of the client's own fall due.
        clock.Advance(FromSeconds(0.05));
        // A drop ends the wait too, so that the check below reports it.
        PollUntil([&] { return probe.Count("heartbeat") >= beat || !probe.client.IsConnected(); });
    }
    EXPECT_TRUE(probe.client.IsConnected());
}

TEST_P(SocketIoPeer, ReportsARefusalWithTheServersDetails) {
    SocketProbe probe = Probe("bad");
    PollUntil([&] { return !probe.history.empty(); });
    EXPECT_THAT(probe.history, ElementsAre("refused"));
    // Both versions must yield the same text.
    EXPECT_EQ(probe.refusal, R"({"type":"authentication_error"})");
}

TEST_P(SocketIoPeer, ComesBackAfterADropAndNoticesADismissal) {
    SocketProbe probe = Probe();
    PollUntil([&] { return probe.Count("welcome") == 1; });
    probe.client.Emit("drop", "");
    PollUntil([&] { return probe.Count("disconnected") == 1; });
    clock.Advance(FromSeconds(5));
    PollUntil([&] { return probe.Count("welcome") == 2; });
    probe.client.Emit("dismiss", "");
    PollUntil([&] { return probe.Count("disconnected") == 2; });
}

INSTANTIATE_TEST_SUITE_P(Versions, SocketIoPeer, testing::Values("2", "4"));

class SocketIoClientTest : public EmbeddedTest {
protected:
    const Player player = LogIn("tv");
    std::unique_ptr<SocketProbe> probe = Connect(player.token);
};

TEST_F(SocketIoClientTest, TriesThreeTimesAfterEachDropAndThenRests) {
    embedded->StopServer();
    Wait(6);
    embedded->StartServer();
    Wait(6);
    // One attempt failed within the first six seconds, and the next found the server back.
    EXPECT_THAT(probe->history,
                ElementsAre("connected", "userData", "disconnected", "failed", "connected", "userData"));

    probe->history.clear();
    embedded->StopServer();
    Wait(11);
    EXPECT_EQ(probe->Count("failed"), 2);
    Wait(60);
    // Three failures after this drop, although one had come before the reconnection: a successful
    // connection restores the full number of attempts. Two fall within 11 seconds, the third
    // within the next 60, and no fourth follows.
    EXPECT_THAT(probe->history, ElementsAre("disconnected", "failed", "failed", "failed"));
}

TEST_F(SocketIoClientTest, DoesNotRetryARefusal) {
    const auto refused = Connect("revoked");
    Wait(30);
    EXPECT_THAT(refused->history, ElementsAre("refused"));
}

TEST_F(SocketIoClientTest, HeartbeatsKeepAnIdleConnectionAndSilenceEndsIt) {
    Wait(300);
    EXPECT_THAT(probe->history, ElementsAre("connected", "userData"));
    embedded->SetDelay(std::chrono::hours(1));
    // The server's answers now come an hour late, so to the client it has gone silent.
    Wait(46);
    EXPECT_EQ(probe->Count("disconnected"), 1);
    Wait(25);
    EXPECT_EQ(probe->Count("failed"), 1) << "an attempt without a handshake must time out";
}

TEST_F(SocketIoClientTest, AHandlerMayCloseOrDestroyTheClientWithFramesWaiting) {
    const auto other = Connect(LogIn("other").token);
    other->client.On("end", {this, [&](const SocketMessage&) { other->client.Close(); }});
    // This destroys the client from within its own handler, while the second frame below still
    // waits behind the first. The client must not touch its own members once the handler returns.
    probe->client.On("end", {this, [&](const SocketMessage&) { probe.reset(); }});
    embedded->InjectFrame(R"(42["end"])");
    embedded->InjectFrame(R"(42["autoLogout",""])");
    Wait(30);
    EXPECT_THAT(other->history, ElementsAre("connected", "userData"));
    // Neither client is online after 30 seconds, so a deliberate close is not followed by a
    // reconnection.
    EXPECT_EQ(Server().sockets.OnlineCount(), 0);
}

TEST_F(SocketIoClientTest, MalformedFramesChangeNothing) {
    // Among these are an acknowledgement nobody asked for, an event of another namespace, an id
    // far too large for an int, and a second handshake whose intervals of one millisecond, if
    // heeded, would end the connection during the wait.
    for (const char* frame : {"", "4", "9", "42", "42[]", "42[1]", R"(42{"userData":1})", R"(42["userData")",
                              "43[]", "437[]", "40", R"(42/other,["userData"])", R"(451-["userData"])",
                              "4399999999999999999999[]", R"(0{"pingInterval":1,"pingTimeout":1})"}) {
        embedded->InjectFrame(frame);
    }
    // Nesting this deep could exhaust the stack of a parser that calls itself for each bracket.
    embedded->InjectFrame(R"(42["userData",)" + std::string(100'000, '['));
    Wait(1);
    EXPECT_THAT(probe->history, ElementsAre("connected", "userData"));
}

// Early servers of revision 4 shake hands just like revision 3, and then wait to be asked.
TEST_F(SocketIoClientTest, AsksAServerThatStaysSilentAfterItsHandshake) {
    struct Silent : WebSocket {
        explicit Silent(std::vector<std::string>& sent) : sent(sent) {}
        void Send(std::string_view frame) override { sent.emplace_back(frame); }
        // Hands over the handshake once and nothing from then on.
        std::optional<std::string> Receive() override { return std::exchange(handshake, std::nullopt); }
        bool IsClosed() const override { return false; }
        std::optional<std::string> handshake = R"(0{"pingInterval":25000,"pingTimeout":5000})";
        // A reference to the server's list, since the client owns the socket and the test has no
        // other way to see what was sent.
        std::vector<std::string>& sent;
    };
    struct SilentServer : Transport {
        bool IsReachable() const override { return true; }
        std::unique_ptr<HttpTransfer> Fetch(const HttpRequest&) override { return nullptr; }
        std::unique_ptr<WebSocket> OpenWebSocket(const std::string&) override {
            return std::make_unique<Silent>(sent);
        }
        std::vector<std::string> sent;
    };
    const auto server = std::make_shared<SilentServer>();
    Network early(clock, server);
    const SocketIoClient client(early, origin);
    early.Poll();
    EXPECT_THAT(server->sent, ElementsAre());
    // Three seconds is well short of the ping interval of 25, so the frame that follows is the
    // request to connect, "40", and not a heartbeat.
    clock.Advance(FromSeconds(3));
    early.Poll();
    EXPECT_THAT(server->sent, ElementsAre("40"));
}

}  // namespace
}  // namespace Tarvelo
