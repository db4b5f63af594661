/*
 * Runs the game against a test server and checks how it copes with lost sockets, revoked tokens,
 * damaged messages and different login replies. A test brings the game up, changes the network or
 * the server through Wire() and Server(), lets game time pass, and then reads the screen, the
 * profile or the recorded requests. The socket tests share `heard`, which gathers the texts of the
 * events they listen to in order of arrival. The login tests look at requests, tokens and stored
 * data instead.
 */
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "engine/base/Strings.h"
#include "net/NetworkConstant.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/ConnectionLostPopup.h"
#include "shell/localization/LocalizeMe.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Connection : public ServerJourney {
protected:
    // The listener is added under `this`, the key RemoveAll takes. Nothing is filtered, so a text
    // delivered twice stands in `heard` twice.
    void Listen(SocketEventReceiver::TextEvent& event) {
        event.Add(this, [this](const std::string& text) { heard.push_back(text); });
    }

    std::vector<std::string> heard;
};

TEST_F(Connection, AKilledServerIsTriedEveryFiveSecondsAndThenHeardOnce) {
    LaunchOnline();
    Listen(Bus().onTableInit);
    OpenScreen(UiScreenState::SettingsScreen);
    Wire().StopServer();
    // Each of the eight tries has to come within 5.2 seconds of the last clearing, so a pause that
    // grew with the failures would fail here.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Wire().socketUrls.clear();
        ASSERT_TRUE(game->WaitUntil([&] { return !Wire().socketUrls.empty(); }, 5.2)) << attempt;
        EXPECT_FALSE(IsConnected());
    }
    EXPECT_FALSE(Root().socketHandler->CallEmit("leave", Json::object()));

    Wire().StartServer();
    ASSERT_TRUE(game->WaitUntil(IsConnected, 5.5));
    Wire().socketUrls.clear();
    // Eleven seconds span two retry intervals, so a retry timer still running after the reconnect
    // would show as a new address.
    game->Wait(11);
    EXPECT_THAT(Wire().socketUrls, testing::IsEmpty());
    // The listener dates from before the outage, so a single text shows that it outlived the
    // reconnects and was not doubled by them. Numbers and booleans arrive as strings: 5000 becomes
    // "5000" and true becomes "true".
    Push("tableInit", {{"n", 5000}, {"list", {true, "a"}}});
    EXPECT_THAT(heard, ElementsAre(R"({"n":"5000","list":["true","a"]})"));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

TEST_F(Connection, ARevokedTokenLogsTheSameAccountInAgainWithoutLeavingTheScreen) {
    LaunchOnline();
    const std::string id = Profile()._id;
    const std::string oldToken = NetworkConstant::AccessToken();
    OpenScreen(UiScreenState::SettingsScreen);
    Server().accounts.RevokeTokens(id);
    Wire().DropConnections();
    game->Wait(12);

    EXPECT_TRUE(IsConnected());
    EXPECT_NE(NetworkConstant::AccessToken(), oldToken);
    // The list must hold this id alone; a login that made a second account would leave two
    // entries.
    EXPECT_THAT(Server().accounts.Ids(), ElementsAre(id));
    EXPECT_EQ(CountOf("/auth/guest"), 1);
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

TEST_F(Connection, UnsoundMessagesAreLoggedAndChangeNothing) {
    LaunchOnline();
    Listen(Bus().onTableInit);
    // An unsound "userData" has the profile asked for again, which is the same but for its stamp.
    const auto unstamped = [] {
        Json profile = Json::parse(ToJson(Profile()));
        profile.erase("utcTimestamp");
        return profile;
    };
    const Json profile = unstamped();
    // One well-formed payload is the base for the damage below, such as cutting it after 40
    // characters or replacing its first two with 99.
    const std::string sound = Sealed(R"({"nTotalChips":1,"reason":"multiple_login"})");
    int warnings = 0;
    const Log::Tap tap(
        [&](Log::Level level, const std::string&) { warnings += level == Log::Level::Warning; });
    // The count is reset so that each frame has to cause a warning of its own. The failure text
    // stops at 80 characters because one payload alone has 100,000.
    const auto expectDropped = [&](const std::string& frame) {
        warnings = 0;
        Wire().InjectFrame(frame);
        game->Step();
        EXPECT_GT(warnings, 0) << frame.substr(0, 80);
    };

    for (const char* name : {"userData", "tableInit", "generalNotification", "autoLogout", "newInvitation",
                             "newBuddyRequest", "buddyRequestAccepted", "lbWinnerDeclare"}) {
        expectDropped(fmt::format(R"(42["{}"])", name));
        // This frame breaks off inside the argument, with neither the closing quote nor the
        // bracket.
        expectDropped(fmt::format(R"(42["{}","{})", name, sound));
        // The frame around these nine arguments is valid JSON, so the argument itself has to be
        // rejected: wrong in kind, damaged in its seal, or soundly sealed around text that is cut
        // short, not an object or nested 999 deep.
        for (const Json& argument : std::vector<Json>{
                 nullptr, 7, Json{{"nTotalChips", 1}}, sound.substr(0, 40), "99" + sound.substr(2),
                 Sealed("{\"cut\":"), Sealed("7"), Sealed(std::string(999, '[') + std::string(999, ']')),
                 std::string(100'000, '0')}) {
            expectDropped("42" + JsonText(Json::array({name, argument})));
        }
    }
    // Seal and JSON are sound here and just the types are wrong, such as a list for sName.
    // tableInit is not among these names: a readable one is passed on to its listeners, and
    // `heard` has to stay empty.
    const std::string wronglyTyped =
        Sealed(R"({"sName":[],"buddyName":[],"message":[],"nLUDODaily":"x","reason":[]})");
    for (const char* name :
         {"userData", "updateUserGameData", "generalNotification", "autoLogout", "newInvitation",
          "newBuddyRequest", "buddyRequestAccepted", "lbWinnerDeclare", "lbRewards"}) {
        expectDropped("42" + JsonText(Json::array({name, wronglyTyped})));
    }

    EXPECT_THAT(heard, testing::IsEmpty());
    // Gives the repeated profile request time to be answered before the profiles are compared.
    game->Wait(1);
    EXPECT_EQ(unstamped(), profile);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_TRUE(IsConnected());
}

TEST_F(Connection, AUserDataPushChangesTheProfileAndOnlyTheExchangeTellsTheListeners) {
    LaunchOnline();
    Listen(SocketEventReceiver::onUserData);
    Push("userData", Json{{"nTotalChips", 1234}, {"_tableId", "table-7"}});
    EXPECT_EQ(Profile().nTotalChips, 1234U);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "table-7");
    EXPECT_THAT(heard, testing::IsEmpty()) << "a push is no reply to the exchange";

    // The check for silence has to come before this request, whose reply fills `heard`.
    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(ParseJson(heard.front()).value()["_id"], Profile()._id);
}

TEST_F(Connection, EachAcknowledgementIsReadFromItsOwnArgument) {
    LaunchOnline();
    const Json first = Sealed(R"({"n":1})");
    const Json second = Sealed(R"({"n":2})");
    // Given the same two arguments, SNL_public_room passes on the first, leave the second and
    // throwDice neither. The sealed replies turn the number 1 into "1", while the plain objects
    // given to gc and exit keep it a number.
    const struct {
        const char* name;
        Json sent;
        SocketEventReceiver::TextEvent& field;
        Json arguments;
        std::vector<std::string> texts;
    } cases[] = {
        {"SNL_public_room", Json::object(), Bus().onGetRoom, Json::array({first, second}), {R"({"n":"1"})"}},
        {"leave", Json::object(), Bus().onLeave, Json::array({first, second}), {R"({"n":"2"})"}},
        {"reportUser", Json::object(), Bus().onReportPlayer, Json::array({first}), {}},
        {"gc", Json::object(), Bus().onChatOrGiftSend, Json::parse(R"([{"n":1}])"), {R"({"n":1})"}},
        {"exit", "", Bus().onExit, Json::parse(R"([{"n":1}])"), {R"({"n":1})"}},
        {"throwDice", Json::object(), Bus().onThrowDice, Json::array({first, second}), {}},
    };
    for (const auto& one : cases) {
        heard.clear();
        // Listeners from earlier rows stay in place, so a reply that also reached an earlier event
        // would add a surplus text.
        Listen(one.field);
        Server().sockets.On(one.name, [&](const StandIn::SocketEvent& event) {
            EXPECT_EQ(one.sent.is_string() ? event.argument : event.Payload(), one.sent);
            event.acknowledge(one.arguments);
        });
        EXPECT_TRUE(Root().socketHandler->CallEmit(one.name, one.sent));
        game->Wait(0.2);
        EXPECT_EQ(heard, one.texts) << one.name;
    }
}

TEST_F(Connection, AForcedDisconnectIsAnnouncedAndStaysClosed) {
    LaunchOnline();
    int drops = 0;
    SocketEventReceiver::onSocketDisconnected.Add(this, [&] { ++drops; });
    Root().socketHandler->DisconnectFromSocket();
    EXPECT_FALSE(Root().socketHandler->IsSocketConnected(true));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Connecting_to_server_));
    // Leaves room for two retries at five-second intervals, and for a second announcement, before
    // both are ruled out.
    game->Wait(11);
    EXPECT_EQ(drops, 1);
    EXPECT_THAT(Wire().socketUrls, testing::IsEmpty());
    // The listener refers to the local `drops`, so it has to go before the test returns; a later
    // disconnect would write to a variable that no longer exists.
    SocketEventReceiver::onSocketDisconnected.RemoveAll(this);
}

// The first OK of the auto-logout notice logs out and keeps the notice up. A second sign-in elsewhere while
// it is up must not take the next OK as well, or sign-ins a few seconds apart hold the player there.
TEST_F(Connection, ASecondSignInElsewhereUnderTheLogoutNoticeLetsOkClose) {
    LaunchOnline();
    Push("autoLogout", {{"reason", "multiple_login"}});
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "GeneralNotificationPopup");
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    Push("autoLogout", {{"reason", "multiple_login"}});
    game->Wait(1);
    game->Press("BtnOk");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(Connection, TheLostConnectionPopupRunsTheLastOnlineButtonOnceThereIsANetwork) {
    LaunchOnline();
    OpenScreen(UiScreenState::ConnectionLostPopup);
    game->Wait(0.5);
    ExpectFitForTheSofa();
    ConnectionLostPopup::reConnect.Add(this, [] { OpenScreen(UiScreenState::SettingsScreen); });
    Wire().SetReachable(false);
    game->Press("BtnConnect");
    EXPECT_EQ(game->Screen(), "ConnectionLostPopup");
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::No_Internet_Connection_));

    Wire().SetReachable(true);
    game->Press("BtnConnect");
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    // Running the callback also removes it, so the old action does not run again later.
    EXPECT_EQ(ConnectionLostPopup::reConnect.Count(), 0);
}

class Login : public ServerJourney {
protected:
    // The whole seconds until the request is sent again, if within 61.
    std::optional<int> SecondsToRetry(const std::string& path) {
        // Forgets the request that the caller has just caused, so that only a repeat ends the
        // wait.
        Wire().requests.clear();
        const double start = Service<Scheduler>().Time();
        if (!game->WaitUntil([&] { return CountOf(path) > 0; }, 61)) return std::nullopt;
        // The cast drops the fraction, so a retry after 5.02 seconds counts as 5.
        return static_cast<int>(Service<Scheduler>().Time() - start);
    }
};

TEST_F(Login, AGuestWithoutANetworkPlaysAtOnceAndIsLoggedInLater) {
    Launch().Embedded().SetReachable(false);
    game->ReachMainMenu();
    game->Wait(6);
    EXPECT_EQ(CountOf("/auth/"), 0);
    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 6));
    EXPECT_TRUE(PlayerDataHandler::Run().isNewUser);
    EXPECT_EQ(Profile().nTotalChips, 2500u);
    EXPECT_EQ(PayloadOf(Wire().RequestsTo("/auth/guest").at(0)),
              Json({{"did", NetworkConstant::GetDeviceID()},
                    {"nVersion", "1.1"},
                    {"nVersionCode", "1"},
                    {"nDevice", "8"},
                    {"PKG", "com.tarvelo.brimvale"},
                    {"sName", Profile().sName},
                    {"sImage", "0"}}));
}

TEST_F(Login, TheReplyDecidesWhetherAndWhenAGuestTriesAgain) {
    LaunchOnline();
    const std::string profile = ToJson(Profile());
    // An empty `seconds` means no retry within the 61 seconds watched. Status 412 is retried after
    // 60 seconds, a 200 with an unusable body after 5, and 418 not at all. The third reply does
    // carry an _id, and the profile check shows that none of it is taken over.
    const struct {
        HttpResponse response;
        std::optional<int> seconds;
    } cases[] = {
        {{412}, 60}, {{200, "00AAAA"}, 5}, {{200, Sealed(R"({"_id":"x","LCW":"x"})")}, 5}, {{418}, {}}};
    for (const auto& [response, seconds] : cases) {
        Answer("/auth/guest", response);
        Root().loginManager->GuestLoginSocketConnection();
        EXPECT_EQ(SecondsToRetry("/auth/guest"), seconds) << response.status;
        EXPECT_EQ(ToJson(Profile()), profile);
    }
}

TEST_F(Login, FacebookCredentialsLogInAndLeaveNoTraceInLogOrPreferences) {
    std::string log;
    // Level and tap are set before the launch, so that its log lines are searched for secrets too.
    Log::SetLevel(Log::Level::Debug);
    const Log::Tap tap([&](Log::Level, const std::string& line) { log += line + '\n'; });
    LaunchOnline();
    const std::string guestToken = NetworkConstant::AccessToken();
    const std::string token = Server().accounts.IssueToken(Profile()._id);
    Profile().facebookId = "1234";
    Profile().fbAccessToken = "facebook-secret";
    Answer("/auth/fb", {200,
                        JsonText({{"sName", "Asha"}, {"did", NetworkConstant::GetDeviceID()}}),
                        {{"Authorization", token}}});
    Root().facebookManager->FBLoginSocketConnection();
    game->Wait(0.5);
    Log::SetLevel(Log::Level::Info);

    EXPECT_THAT(Wire().RequestsTo("/auth/fb").at(0).body,
                HasSubstr("&bNormalLogin=0&sFacebookId=1234&sFacebookSecretId=facebook-secret"));
    EXPECT_EQ(NetworkConstant::AccessToken(), token);
    EXPECT_EQ(Profile().sName, "Asha");
    for (const std::string& secret :
         {guestToken, token, Profile().fbAccessToken, NetworkConstant::GetDeviceID()})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    EXPECT_THAT(GameConstants::PlayerDataJSON.Get(), Not(HasSubstr("facebook-secret")));

    game->Restart();
    game->ReachMainMenu();
    // The token is absent from PlayerDataJSON yet survives the restart, because it is kept in the
    // SecretStore.
    EXPECT_EQ(Profile().fbAccessToken, "facebook-secret");
    Root().loginManager->OnFBLogOut();
    EXPECT_EQ(game->Screen(), "SelectLoginScreen");
    // Joined so that one comparison covers three places: the sum is empty just when each part is.
    EXPECT_EQ(Service<SecretStore>().Get("fbAccessToken") + NetworkConstant::AccessToken() +
                  GameConstants::PlayerDataJSON.Get(),
              "");
}

TEST_F(Login, AnotherPlayersPictureIdCannotChooseTheAddress) {
    Launch({.server = "none", .settings = "facebook.pictures = https://pictures.example"});
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "https://pictures.example/1234/picture?width=128"},
        {"https://a.example/me.png", "https://a.example/me.png"},
        {"file:///x?https://",
         "https://pictures.example/file%3A%2F%2F%2Fx%3Fhttps%3A%2F%2F/picture?width=128"},
    };
    for (const auto& [id, url] : cases)
        EXPECT_EQ(FacebookHandler::GetFbUserPicUrl(id, FBImageSize::SMALL), url);
}

}  // namespace
}  // namespace Tarvelo
