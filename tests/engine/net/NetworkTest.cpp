/*
 * Sends HTTP requests first to an embedded server under a clock the test moves, then to a child
 * process over real loopback sockets. In the first part a request is sent with the fixture as its
 * owner, Wait lets time pass, and the reply's state joins a list that the test reads in order of
 * arrival. Nothing is reported from inside a send, so a test may look at the list before and after
 * waiting. The second part fetches one reply at a time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/Embedded.h"
#include "tests/support/Loopback.h"

namespace Tarvelo {
namespace {

using enum HttpRequestState;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Form, SurvivesAwkwardTextAndMalformedEscapes) {
    const HttpForm form{{"data", "01a+b/c=="}, {"a&b", "100% नाम"}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // A plus becomes a blank, "%zz" and the cut-off "%4" stay as written, the empty piece between
    // the two ampersands is skipped, "b" without a sign gets an empty value, and "%41" becomes
    // "A".
    EXPECT_EQ(DecodeForm("a=x+y%zz%4&&b&c=%41"), (HttpForm{{"a", "x y%zz%4"}, {"b", ""}, {"c", "A"}}));
}

class NetworkTest : public EmbeddedTest {
protected:
    Network::RequestId Send(const HttpRequest& request) {
        return network.Send(request, {this, &NetworkTest::Note});
    }
    Network::RequestId Get(const std::string& url, const HttpHeaders& headers = {}) {
        return Send({HttpMethod::Get, url, headers});
    }
    void Note(const HttpReply& reply) {
        EXPECT_EQ(reply.response.has_value(), reply.state == Finished);
        states.push_back(reply.state);
    }

    const std::string health = origin + "/health";
    std::vector<HttpRequestState> states;
};

TEST_F(NetworkTest, UnusableRequestsFailAtTheNextPollWithoutLeaving) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://host/", "ws://host/", "/player/profile", "http://", ""}) {
        Get(url);
    }
    Get(health, {{"authorization", "a\r\nInjected: b"}});
    EXPECT_THAT(states, IsEmpty());
    Wait(1);
    // Six addresses and one header with a line break in its value, which would otherwise start a
    // header of its own.
    EXPECT_EQ(states, std::vector(7, Error));
    EXPECT_THAT(embedded->requests, IsEmpty());
}

TEST_F(NetworkTest, AbortedAndOrphanedRequestsDeliverNothing) {
    Network::RequestId second{};
    // Captured by reference, because the second request is sent, and its id known, only after this
    // one.
    network.Send({.url = health}, {this, [&](const HttpReply&) { network.Abort(second); }});
    second = Get(health);
    {
        Object owner;
        network.Send({.url = health}, {&owner, [](const HttpReply&) { ADD_FAILURE(); }});
    }
    Wait(1);
    EXPECT_THAT(states, IsEmpty());
}

TEST_F(NetworkTest, ARetryFromACallbackWaitsForTheNextPoll) {
    Network none(clock, std::make_shared<NoTransport>());
    int replies = 0;
    Callback<const HttpReply&> retry{this, [&](const HttpReply&) {
                                         ++replies;
                                         none.Send({.url = health}, retry);
                                     }};
    none.Send({.url = health}, retry);
    none.Poll();
    // Had the poll also served what was sent during it, the retry would have fed it without end.
    EXPECT_EQ(replies, 1);
}

TEST_F(NetworkTest, ASilentServerTimesOutEvenWhenTheClockIsSetBack) {
    embedded->SetDelay(std::chrono::hours(5));
    Get(health);
    Wait(29);
    EXPECT_THAT(states, IsEmpty());
    // The waits add up to 31 seconds, yet the clock now reads almost an hour before the start, so
    // a plain difference from the time of sending would never reach the limit.
    clock.Advance(-std::chrono::hours(1));
    Wait(2);
    EXPECT_THAT(states, ElementsAre(TimedOut));
}

TEST_F(NetworkTest, ALostReplyWasCarriedOutAllTheSame) {
    embedded->LoseReplies(1);
    Send(ApiRequest(HttpMethod::Post, "/auth/guest", "", Sealed({{"did", "tv"}})));
    Get(health);
    Wait(1);
    EXPECT_THAT(states, ElementsAre(Error, Finished));
    EXPECT_TRUE(Server().accounts.FindByDevice("tv"));
}

class RealHttp : public LoopbackTest {
protected:
    // The members are initialised in this order, and it matters: the peer must run before its two
    // lines are read, the plain origin first.
    ChildProcess peer = ChildProcess::Peer("http-server.js");
    const std::string plain = peer.ReadLine();
    const std::string selfSigned = peer.ReadLine();
};

TEST_F(RealHttp, CarriesEveryMethodAndStatusWithHeadersAndBody) {
    using enum HttpMethod;
    for (const auto& [method, status] :
         {std::pair{Get, 200}, {Post, 201}, {Put, 400}, {Delete, 401}, {Post, 417}, {Get, 500}}) {
        HttpRequest request{method,
                            fmt::format("{}/status/{}", plain, status),
                            {{"authorization", "Bearer x"}, {"Transfer-Encoding", "Chunked"}}};
        if (method != Get) request.SetForm({{"data", "a+b"}});
        const HttpResponse response = Fetch(request).response.value_or(HttpResponse{});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, NameOf(method) + (" " + request.body));
        EXPECT_EQ(response.Header("x-seen"), "Bearer x");
    }
}

TEST_F(RealHttp, WhatCannotBeTrustedGivesNoResponse) {
    for (const std::string& url : {plain + "/huge", plain + "/truncated", selfSigned + "/status/200"}) {
        EXPECT_EQ(Fetch({.url = url}).state, Error) << url;
    }
    EXPECT_EQ(Fetch({.url = plain + "/elsewhere"}).state, Finished);
    EXPECT_EQ(Fetch({.url = plain + "/elsewhere", .headers = {{"authorization", "Bearer x"}}}).state, Error);
}

}  // namespace
}  // namespace Tarvelo
