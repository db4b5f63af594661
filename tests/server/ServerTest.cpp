/*
 * Tests the server from outside, as a game meets it: over HTTP with sealed forms, over sockets,
 * and at times straight at its store or its routes. The fixture logs one player in before the test
 * body; the tests then send requests and compare the reply with the account that the server keeps.
 * Time is a clock that the tests move themselves, so bounds per minute, per day and per month are
 * checked without real waiting. Some tests stop and start the embedded server halfway, to show
 * what survives on disk.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/static/StaticGameData.h"
#include "engine/base/Log.h"
#include "tests/support/Embedded.h"
#include "tests/support/TempFolder.h"

namespace Tarvelo::StandIn {
namespace {

using enum HttpMethod;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// GoogleTest builds a new fixture for each test, so a test begins with the one account that the
// login below makes, holding 2500 chips and 25 gems. The sums in the tests count from these two
// figures.
class ServerTest : public EmbeddedTest {
protected:
    // Reads the store directly, without a request. It asks Server() anew on each call, since tests
    // restart the server in between and a kept reference would not outlive that.
    Account Stored() { return Server().accounts.Get(player.id); }
    Json Profile() { return Opened(Call(Get, "/player/profile", player.token).body); }
    // Sends the changes as one sealed report and gives back the profile with which the server
    // answers. The status is not looked at, so tests of refusals use Call themselves.
    Json Report(const Json& changes) {
        return Opened(Call(Put, "/player/profile", player.token, Sealed(changes)).body);
    }

    // Logs in while the fixture is built, after its base and before the test body. Logging in with
    // this device id again gives a new token for the same account.
    const Player player = LogIn("living-room-tv");
};

// The first login with a device id creates the account (201), a later one finds it (200), also
// when a restart lies between them.
TEST_F(ServerTest, ADeviceKeepsItsAccountAndTokensAcrossARestart) {
    const HttpResponse first = Call(Post, "/auth/guest", "", Sealed({{"did", "new"}, {"sName", "Asha"}}));
    EXPECT_EQ(first.status, 201);
    embedded->StopServer();
    embedded->StartServer();

    const HttpResponse second = Call(Post, "/auth/guest", "", Sealed({{"did", "new"}}));
    EXPECT_EQ(second.status, 200);
    // The bodies are compared opened, since the cipher chooses among keys and vectors and may seal
    // the same content differently.
    EXPECT_EQ(Opened(second.body), Opened(first.body));
    // The token comes from before the restart, so it is honoured only if the server kept what it
    // needs to recognise it.
    const Json profile = Opened(Call(Get, "/player/profile", first.Header("authorization")).body);
    EXPECT_EQ(profile["sName"], "Asha");
    EXPECT_EQ(profile["nTotalChips"], 2500);
    EXPECT_EQ(profile["nTotalGems"], 25);
}

TEST_F(ServerTest, NoTokenOrDeviceIdIsStoredOrLogged) {
    std::string kept;
    // The tap is set before the login, so that the login's own log lines are caught as well.
    const Log::Tap tap([&](Log::Level, const std::string& line) { kept += line; });
    const Player other = LogIn("bedroom-tv");
    Connect(other.token);
    // An unknown token, so that the log of a refused connection is searched too.
    Connect(other.token + "0");
    // A device id where a number belongs: an error message that quoted the bad value would put it
    // in the log.
    Call(Put, "/player/profile", other.token, Sealed({{"nChips", "bedroom-tv"}}));
    // Takes whatever lies in the data folder, not just the main database file, since SQLite writes
    // fresh rows to a file beside it first.
    for (const auto& file : std::filesystem::directory_iterator(Server().dataFolder)) {
        kept += (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    }
    // The control for the two checks below: the account's id must turn up, or an empty or wrong
    // haystack would let them pass.
    EXPECT_NE(kept.find(other.id), std::string::npos);
    EXPECT_EQ(kept.find(other.token), std::string::npos);
    EXPECT_EQ(kept.find("bedroom-tv"), std::string::npos);
}

TEST(DatabaseTest, TheAccountsAreForTheServersOwnerAlone) {
    const TempFolder temp;
    // The folder "data" does not exist yet; opening the database has to create it, with access for
    // the owner alone.
    Database database(temp.Path() / "data" / "server.sqlite");
    // In WAL mode SQLite makes the "-wal" file for a write, so without this one there might be no
    // such file to look at below.
    database.Run("CREATE TABLE kept (x)");
    EXPECT_EQ(std::filesystem::status(temp.Path() / "data").permissions(), std::filesystem::perms::owner_all);
    for (const char* name : {"server.sqlite", "server.sqlite-wal"}) {
        EXPECT_EQ(std::filesystem::status(temp.Path() / "data" / name).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
}

TEST_F(ServerTest, EveryPlayersRouteNeedsAValidToken) {
    Server().accounts.RevokeTokens(player.id);
    for (const auto& [method, path] : {std::pair{Get, "/player/profile"},
                                       {Put, "/player/profile"},
                                       {Put, "/player/clearNotifyQueue/3"},
                                       {Delete, "/player/clearLastGame"},
                                       {Post, "/report/clearWarning"},
                                       {Post, "/contact/new"}}) {
        // No token, the account's id in place of a token, and a token that was good until the
        // revocation: an id is known to other players and must not open anything.
        for (const std::string& token : {std::string(), player.id, player.token}) {
            EXPECT_EQ(Call(method, path, token).status, 401) << path;
        }
    }
    // A socket with a revoked token is told why in a form that the game can read.
    EXPECT_EQ(Connect(player.token)->refusal, R"({"type":"authentication_error"})");
    // Revoking ends the tokens, not the account: the device id still leads to the same player.
    EXPECT_EQ(LogIn("living-room-tv").id, player.id);
}

// A game whose token has run out is refused as after a revocation, and logs in again with its device id.
TEST_F(ServerTest, ATokenLastsAMonthAndOnlyTheLatestFewOfAnAccountStay) {
    const auto works = [&](const std::string& token) {
        return Call(Get, "/player/profile", token).status == 200;
    };
    // Nine tokens in all, the fixture's and eight more. The oldest is refused and the second
    // oldest works, so an account keeps its latest eight.
    std::vector<std::string> tokens{player.token};
    for (int login = 0; login < 8; ++login) tokens.push_back(LogIn("living-room-tv").token);
    EXPECT_FALSE(works(tokens[0]));
    EXPECT_TRUE(works(tokens[1]));

    // A store kept before tokens had an age gives its tokens a month from now.
    Server().database.Run("DROP INDEX tokens_by_issue");
    Server().database.Run("ALTER TABLE tokens DROP COLUMN issued");
    embedded->StopServer();
    // The clock moves while the server is down, so the month has to count from the start that
    // follows. At the first check below the token is 39 days old but was given its age 29 days
    // ago, and works; two days later it is at 31 and does not.
    clock.Advance(std::chrono::days(10));
    embedded->StartServer();
    clock.Advance(std::chrono::days(29));
    EXPECT_TRUE(works(tokens.back()));
    clock.Advance(std::chrono::days(2));
    EXPECT_FALSE(works(tokens.back()));

    const Player again = LogIn("living-room-tv");
    EXPECT_EQ(again.id, player.id);
    EXPECT_TRUE(works(again.token));
    // The eight old tokens have all run out by now, so the one from this login is the only row
    // left.
    EXPECT_EQ(Server().database.Run("SELECT COUNT(*) FROM tokens")[0][0], "1")
        << "run-out tokens are not kept";
}

// A game logs in with the name that it holds, which may be one that the server does not take: its login must
// not fail for it, or the player stays offline for good. The reply's name is the one the game then shows.
TEST_F(ServerTest, ALoginPassesOverANameThatIsNotTaken) {
    const std::string name = Stored().sName;
    for (const char* unfit : {"Computer 1", "a\u202Eb", "a\nb"}) {
        const HttpResponse reply =
            Call(Post, "/auth/guest", "", Sealed({{"did", "living-room-tv"}, {"sName", unfit}}));
        EXPECT_EQ(reply.status, 200) << unfit;
        EXPECT_EQ(Opened(reply.body)["sName"], name) << unfit;
    }
    // A new account has no earlier name to fall back on, so it gets a made-up guest name instead.
    const HttpResponse created =
        Call(Post, "/auth/guest", "", Sealed({{"did", "kitchen-tv"}, {"sName", "Computer 2"}}));
    EXPECT_EQ(created.status, 201);
    EXPECT_THAT(Opened(created.body)["sName"].get<std::string>(), testing::StartsWith("Guest"));

    // A name that is fit does take effect at a login, also for an account that exists already.
    const HttpResponse renamed =
        Call(Post, "/auth/guest", "", Sealed({{"did", "living-room-tv"}, {"sName", "Asha"}}));
    EXPECT_EQ(Opened(renamed.body)["sName"], "Asha");
}

TEST_F(ServerTest, TheProfileHasAllThatTheGameWouldOtherwiseWipe) {
    const Json profile = Profile();
    for (const char* key :
         {"eStatus", "bonus", "gs", "nLUDODaily", "nLUDOWeekly", "nLUDOMonthly", "nSNLDaily", "nSNLWeekly",
          "nSNLMonthly", "dNextSpinWheel", "nSpinValue", "nSpinVideoCap"}) {
        EXPECT_TRUE(profile.contains(key)) << key;
    }
    // Exact equality works because the test's clock stands still between the request and this
    // line.
    EXPECT_EQ(profile["TS"], ToUnixMilliseconds(clock.UtcNow()));
    EXPECT_EQ(profile["utcTimestamp"], profile["TS"]);
    // The last game and the lists travel as JSON text inside a string, so they are parsed a second
    // time or compared as text.
    EXPECT_TRUE(Json::parse(profile["aLastGame"].get<std::string>()).is_object());
    EXPECT_EQ(profile["aNotifyQueue"], "[]");
    EXPECT_EQ(profile["aBuddyPackages"], "[]");
    // Looks through the whole profile as text, so a null nested at any depth is found.
    EXPECT_THAT(profile.dump(), Not(HasSubstr("null")));
}

TEST_F(ServerTest, ReportsAreChangesWithinLimits) {
    // The rows run in order on one account and each builds on the last: 2500 + 150 = 2650, less 50
    // is 2600, plus 4000 is 6600. A loss greater than the wallet stops at 0, and a count that
    // would pass the largest int stays there: 3 + 2147483647 gives 2147483647.
    const struct {
        const char *key, *change, *totalKey;
        int total;
    } steps[] = {
        {"nChips", "150", "nTotalChips", 2650},
        {"nChips", "-50", "nTotalChips", 2600},
        {"nChips", "4000", "nTotalChips", 6600},
        {"nChips", "-999999", "nTotalChips", 0},
        {"nGems", "-5", "nTotalGems", 20},
        {"LCW", "2", "LCW", 2},
        {"LCW", "1", "LCW", 3},
        {"LCW", "2147483647", "LCW", 2147483647},
        {"LCL", "4", "LCL", 4},
        {"SCW", "5", "SCW", 5},
        {"SCL", "6", "SCL", 6},
    };
    for (const auto& [key, change, totalKey, total] : steps) {
        EXPECT_EQ(Report({{key, change}})[totalKey], total) << key << ' ' << change;
    }
}

// A loss is the player's own and stops at nothing, however large: it never turns into a gain.
TEST(AccountTest, AReportedLossAtTheEdgeOfItsRangeEmptiesTheWallet) {
    // The least int has no positive counterpart in an int, so code that negates it to compare
    // sizes would overflow.
    constexpr int kLeast = std::numeric_limits<int>::min();
    Account account{.nSpinWinRebooked = 4000};
    // The result is what was really taken, not what was asked: the wallet held 2500 and 25, so
    // -2500 and -25. The rebooked spin win falls to 0 with it.
    const auto [chips, gems] = account.AddReported(kLeast, kLeast);
    EXPECT_EQ(Json({chips, gems}), Json({-2500, -25}));
    EXPECT_EQ(Json({account.nTotalChips, account.nTotalGems, account.nSpinWinRebooked}), Json({0, 0, 0}));
}

// Reports of a game's win come a few a minute, and a day's bring no more than a day of play earns; the rest
// is refused for later, and a repeat of what was booked is answered as ever.
TEST_F(ServerTest, ReportsAreBoundedPerMinuteAndPerDay) {
    const auto report = [&](const Json& changes) {
        return Call(Put, "/player/profile", player.token, Sealed(changes)).status;
    };
    std::vector<int> statuses;
    // All hundred come within one minute; ten are booked and the others get 429 and leave no trace
    // in the chips or in LCW.
    for (int win = 0; win < 100; ++win)
        statuses.push_back(report({{"sReportId", fmt::format("w{}", win)}, {"nChips", "500"}, {"LCW", "1"}}));
    EXPECT_EQ(std::ranges::count(statuses, 200), 10);
    EXPECT_EQ(std::ranges::count(statuses, 429), 90);
    EXPECT_EQ(Json({Stored().nTotalChips, Stored().LCW}), Json({2500 + 10 * 500, 10}));
    // The minute's ten are used up here, yet the repeat passes, as it books nothing. The sum
    // checked further down counts w0 once.
    EXPECT_EQ(report({{"sReportId", "w0"}, {"nChips", "500"}}), 200) << "a repeat is answered as the first";
    EXPECT_EQ(report({{"sName", "Asha"}}), 200) << "a report without amounts is no report of play";

    // Losses make room for wins again; the next day starts afresh.
    for (int minute = 0; minute < 12; ++minute) {
        clock.Advance(std::chrono::minutes(1));
        for (int win = 0; win < 10; ++win) report({{"nChips", "4000"}});
    }
    // A day's bound of 50,000 chips explains the 11: the first test loop brought 5000, eleven
    // reports of 4000 make 49,000, and a twelfth would make 53,000 and is refused, in whichever
    // minute it comes.
    EXPECT_EQ(Stored().nTotalChips, 2500 + 5000 + 11 * 4000);
    // Exactly up to the bound: 49,000 + 1000 is taken, and then not even one chip more. The loss
    // of 1000 gives that much room back, once.
    EXPECT_EQ(report({{"nChips", "1000"}}), 200);
    EXPECT_EQ(report({{"nChips", "1"}}), 429);
    EXPECT_EQ(report({{"nChips", "-1000"}}), 200);
    EXPECT_EQ(report({{"nChips", "1000"}}), 200);
    EXPECT_EQ(report({{"nChips", "1"}}), 429);
    // Gems have a bound of their own, 400 a day, which the chips do not touch.
    for (int gems = 0; gems < 2; ++gems) EXPECT_EQ(report({{"nGems", "200"}}), 200);
    EXPECT_EQ(report({{"nGems", "1"}}), 429);
    // Chips: 5000 + 44,000 + 1000 - 1000 + 1000 + 4000 = 54,000. Gems: 400 on the first day and
    // 200 on the next.
    clock.Advance(std::chrono::days(1));
    EXPECT_EQ(report({{"nChips", "4000"}, {"nGems", "200"}}), 200);
    EXPECT_EQ(Json({Stored().nTotalChips, Stored().nTotalGems}), Json({2500 + 54'000, 25 + 600}));
}

TEST_F(ServerTest, AReportChangesOnlyItsSendersOwnFields) {
    const Player other = LogIn("other");
    const std::string before = ToJson(Server().accounts.Get(other.id));
    // The ids of another player, a total and the paid flag are passed over without an error; the
    // name and the countries are the sender's to set. The country inside "location" goes to
    // sIPCountry, apart from sCountryCode.
    const Json profile = Report({{"_userId", other.id},
                                 {"_id", other.id},
                                 {"nTotalChips", "9"},
                                 {"eNoAds", "1"},
                                 {"sName", "आशा"},
                                 {"sCountryCode", "IN"},
                                 {"location", R"({"countryCode":"ID"})"}});
    EXPECT_EQ(ToJson(Server().accounts.Get(other.id)), before);
    EXPECT_EQ(Json({profile["sName"], profile["sCountryCode"], profile["sIPCountry"], profile["nTotalChips"],
                    profile["eNoAds"]}),
              Json({"आशा", "IN", "ID", 2500, 0}));

    // A location that is not JSON keeps the country known before and does not spoil the rest of
    // the report.
    EXPECT_EQ(Report({{"nChips", "1"}, {"location", "<html>"}})["sIPCountry"], "ID");
    // The same route also takes plain form fields, without the sealed "data".
    Call(Put, "/player/profile", player.token, {{"sImage", "7"}});
    EXPECT_EQ(Stored().sImage, "7");
}

TEST_F(ServerTest, AReportWithAnIdIsBookedOnceHoweverOftenItComes) {
    const Json first = {{"sReportId", "a1"}, {"nChips", "100"}, {"nGems", "2"}, {"LCW", "1"}};
    // The id decides, not the content: a1 with other content books no amounts but still sets the
    // name. Reports without an id are booked each time they come. The last row sends a1 after b2,
    // so more than the latest id has to be remembered, and the repeat does not become the last id
    // again.
    const struct {
        Json report;
        int coins, gems, wins;
        const char* lastId;
    } steps[] = {
        {first, 2600, 27, 1, "a1"},
        {first, 2600, 27, 1, "a1"},
        {{{"sReportId", "a1"}, {"nChips", "100"}, {"sName", "Asha"}}, 2600, 27, 1, "a1"},
        {{{"sReportId", "b2"}, {"nChips", "-50"}}, 2550, 27, 1, "b2"},
        {{{"nChips", "10"}}, 2560, 27, 1, "b2"},
        {{{"nChips", "10"}}, 2570, 27, 1, "b2"},
        {first, 2570, 27, 1, "b2"},
    };
    for (const auto& [report, coins, gems, wins, lastId] : steps) {
        const Json profile = Report(report);
        EXPECT_EQ(
            Json({profile["nTotalChips"], profile["nTotalGems"], profile["LCW"], profile["sLastReportId"]}),
            Json({coins, gems, wins, lastId}))
            << report;
        EXPECT_EQ(Stored().nTotalChips, coins);
        if (report.contains("sName")) {
            EXPECT_EQ(profile["sName"], "Asha") << "a repeat still changes the name";
        }
        // A restart after each step, so that the ids already booked have to come from the database
        // and not from memory.
        embedded->StopServer();
        embedded->StartServer();
    }
    EXPECT_EQ(Profile()["sLastReportId"], "b2");

    for (int report = 0; report < 40; ++report) {
        // Ten seconds apart makes about six a minute, below the ten that a minute allows.
        clock.Advance(std::chrono::seconds(10));
        Report({{"sReportId", fmt::format("c{}", report)}, {"nGems", "1"}});
    }
    // 42 ids have been booked by now, a1, b2 and c0 to c39, and the latest 32 are kept. The gems
    // are 27 + 40 = 67.
    EXPECT_EQ(Server().database.Run("SELECT COUNT(*) FROM booked_reports")[0][0], "32")
        << "what is kept does not grow with the history";
    EXPECT_EQ(Stored().nTotalGems, 67);
}

TEST_F(ServerTest, UnsoundRequestsChangeNothing) {
    const std::string before = ToJson(Stored());
    // The sealed text alone, the value of the form's "data" field, to be cut short below.
    const std::string sound = Sealed({{"nChips", "5"}})[0].second;
    // Pairs the bad field with five gems that are fine by themselves. Were a report booked field
    // by field, the gems would arrive before the refusal, and the comparison with the account from
    // before would show it.
    const auto with = [&](const char* key, const Json& value) {
        return Sealed({{"nGems", "5"}, {key, value}});
    };
    // First come forms that cannot be opened: no data, a misspelt key, a cut text, bare JSON, and
    // JSON under the cipher that is meant for documents. Then a payload that is no object, and
    // values out of bounds: 4001 chips is one more than a report may bring. The name with a zero
    // byte needs its length given, as a C string would end there.
    for (const HttpForm& form : std::vector<HttpForm>{{},
                                                      {{"dat", ""}},
                                                      {{"data", sound.substr(0, 22)}},
                                                      {{"data", R"({"nChips":"5"})"}},
                                                      {{"data", cipher.EncryptDocument(R"({"nChips":"5"})")}},
                                                      Sealed(Json::array({1})),
                                                      with("nChips", "many"),
                                                      with("nChips", "1e40"),
                                                      with("nChips", Json::array()),
                                                      with("nChips", "4001"),
                                                      Sealed({{"nGems", "2000000000"}}),
                                                      Sealed({{"nChips", "-2147483648"}}),
                                                      with("LCW", "-1"),
                                                      with("sName", std::string(65, 'a')),
                                                      with("sName", "a\nb"),
                                                      with("sName", std::string("a\0b", 3)),
                                                      with("sName", "\u202Egnp.exe"),
                                                      with("sName", "a\u2066b"),
                                                      with("sName", "Computer 1"),
                                                      with("sName", " computer  12"),
                                                      with("sImage", "https://host/me.png"),
                                                      with("sCountryCode", "../x"),
                                                      with("sReportId", "../x"),
                                                      with("sReportId", std::string(65, 'a'))}) {
        EXPECT_EQ(Call(Put, "/player/profile", player.token, form).status, 400) << EncodeForm(form);
    }
    // Too large is answered apart from malformed, by 413 instead of 400.
    EXPECT_EQ(Call(Put, "/player/profile", player.token, with("x", std::string(kMaxMessageSize, 'x'))).status,
              413);
    EXPECT_EQ(ToJson(Stored()), before);

    // Unlike an unfit name, an unfit image does fail the login, and no account may be left behind
    // for the new device id.
    for (const Json& login :
         {Json{{"did", ""}}, Json{{"did", Json::object()}}, Json{{"did", "new"}, {"sImage", "x"}}}) {
        EXPECT_EQ(Call(Post, "/auth/guest", "", Sealed(login)).status, 400) << login;
    }
    EXPECT_THAT(Server().accounts.Ids(), ElementsAre(player.id));
}

TEST_F(ServerTest, TheGameCanClearWhatItHasShown) {
    Server().notices.Enqueue(player.id, {.status = 4, .txnId = "t1"});
    Server().accounts.Update(player.id, [](Account& account) {
        account.aLastGame._tableId = "table";
        account.eStatus = AccountStatus::Warned;
    });
    // The queue is compared as text, since the game gets it as a string within the profile.
    EXPECT_EQ(Profile()["aNotifyQueue"], R"([{"sSysFlag":3,"status":4,"txnId":"t1"}])");

    Call(Put, "/player/clearNotifyQueue/3", player.token);
    Call(Delete, "/player/clearLastGame", player.token);
    Call(Post, "/report/clearWarning", player.token);
    EXPECT_THAT(Stored().aNotifyQueue, IsEmpty());
    EXPECT_EQ(Stored().aLastGame._tableId, "");
    EXPECT_EQ(Stored().eStatus, AccountStatus::WarningCleared);

    // Clearing is meant for a warned account; a blocked one must not free itself by the same
    // request.
    Server().accounts.Update(player.id, [](Account& account) { account.eStatus = AccountStatus::Blocked; });
    Call(Post, "/report/clearWarning", player.token);
    EXPECT_EQ(Stored().eStatus, AccountStatus::Blocked);
}

// What others have done before must not slow down a player's own lists: each costs as much with a long
// history of other players' buddies and prizes as with none.
TEST_F(ServerTest, APlayersListsCostTheSameWhateverOthersHaveStored) {
    const std::string paths[] = {"/buddy/list?n=1", "/buddy/pending?n=1", "/reward/" + player.id,
                                 "/lb/reward" + player.id};
    // Counts the steps of the database instead of the time, so the result does not hang on the
    // machine's speed.
    const auto stepsOf = [&](const std::string& path) {
        const std::int64_t before = Server().database.Steps();
        EXPECT_EQ(Call(Get, path, player.token).status, 200) << path;
        return Server().database.Steps() - before;
    };
    std::map<std::string, std::int64_t> withNone;
    for (const std::string& path : paths) withNone[path] = stepsOf(path);

    // Of players whom this test need not make.
    Server().database.Run("PRAGMA foreign_keys = OFF");
    const char* const histories[] = {
        "INSERT INTO buddies SELECT 'sender-' || i, 'receiver-' || i, 1, '2026-01-01' FROM n",
        "INSERT INTO lb_prizes SELECT 'prize-' || i, 'winner-' || i, 'LUDO', 1, 0, '2026-01-01', '[]', -1 "
        "FROM n",
    };
    for (const char* history : histories)
        Server().database.Run(
            std::string("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) ") +
            history);
    Server().database.Run("PRAGMA foreign_keys = ON");
    // The factor of two leaves room for small differences, while reading through 20,000 rows would
    // go far beyond it.
    for (const std::string& path : paths) EXPECT_LT(stepsOf(path), 2 * withNone[path]) << path;
}

TEST_F(ServerTest, StoresSupportMessagesInBothForms) {
    // A quote and a piece of SQL that have to come back exactly as typed.
    const std::string text = "My pawn won't'); DROP TABLE accounts; --";
    const HttpForm plain{{"sEmail", "a@b.example"}, {"nTopic", "4"}, {"sMessage", text}};
    Json payload{{"sEmail", "a@b.example"}, {"nTopic", "2"}, {"sMessage", text}};
    EXPECT_EQ(Call(Post, "/contact/new", player.token, plain).status, 200);
    EXPECT_EQ(Call(Post, "/contact/new", player.token, Sealed(payload)).status, 200);
    payload["sMessage"] = "Too short";
    EXPECT_EQ(Call(Post, "/contact/new", player.token, Sealed(payload)).status, 400);
    const auto hasText = testing::Field(&SupportMessage::sMessage, text);
    // Exactly two messages: the plain and the sealed one. The short one was refused and not
    // stored.
    EXPECT_THAT(Server().support.MessagesOf(player.id), ElementsAre(hasText, hasText));
}

TEST_F(ServerTest, SupportMessagesComeAFewAMinuteAndTheLatestAreKept) {
    const auto send = [&](int number) {
        const HttpForm form{{"sEmail", "a@b.example"},
                            {"nTopic", "1"},
                            {"sMessage", fmt::format("Message number {:04}", number)}};
        return Call(Post, "/contact/new", player.token, form).status;
    };
    std::vector<int> statuses;
    for (int number = 0; number < 5; ++number) statuses.push_back(send(number));
    // Three a minute are taken. Numbers 3 and 4 are refused here and sent again below, one a
    // minute, so that all sixty from 0 to 59 get stored in the end.
    EXPECT_THAT(statuses, ElementsAre(200, 200, 200, 429, 429));
    for (int number = 3; number < 60; ++number) {
        clock.Advance(std::chrono::minutes(1));
        send(number);
    }
    const std::vector<SupportMessage> kept = Server().support.MessagesOf(player.id);
    // Of the sixty the latest fifty stay, 10 to 59, oldest first.
    ASSERT_EQ(kept.size(), 50U);
    EXPECT_EQ(kept.front().sMessage, "Message number 0010");
    EXPECT_EQ(kept.back().sMessage, "Message number 0059");
}

TEST_F(ServerTest, ServesStaticDataThatTheGameCanReadAndFollow) {
    const HttpResponse response =
        Server().routes.Handle({.url = origin + "/api/v2/json/get/BV/1.0/8?conf_ver=1"});
    const StaticGameData data =
        FromJson<StaticGameData>(cipher.DecryptDocument(response.body).value()).value();
    EXPECT_TRUE(data.lb_info);
    // Asks for the address that the served data itself names, as the game would, so a wrong path
    // in the data is caught here.
    EXPECT_EQ(Server().routes.Handle({.url = origin + data.json_settings.ipCountryUrl}).body,
              R"({"countryCode":"ZZ"})");
}

TEST_F(ServerTest, ASecondDeviceTakesOverWhileTheFirstStaysConnected) {
    const auto first = Connect(player.token);
    auto second = Connect(LogIn("living-room-tv").token);
    Server().notices.Notify(player.id, {"Title", "Text"});
    // Long enough for a silent socket to be dropped, so both clients have to be answering the
    // pings. The first has been told to log out and gets no notice, though it is still connected.
    Wait(120);
    EXPECT_THAT(first->history, ElementsAre("connected", "userData", "autoLogout"));
    EXPECT_THAT(second->history, ElementsAre("connected", "userData", "generalNotification"));
    EXPECT_EQ(Opened(first->lastArguments["autoLogout"][0])["reason"], "multiple_login");
    EXPECT_EQ(Opened(second->lastArguments["userData"][0])["_id"], player.id);

    // Destroying the client closes its connection, and the first socket, still open, then receives
    // the player's notices again.
    second.reset();
    Wait(1);
    Server().notices.Notify(player.id, {"Title", "Text"});
    Wait(1);
    EXPECT_EQ(first->history.back(), "generalNotification");
}

TEST_F(ServerTest, ASocketIsHeardOnlyOnceJoinedAndOnlyWhenSound) {
    std::vector<Json> heard;
    Server().sockets.On("say", [&](const SocketEvent& event) { heard.push_back(event.Payload()); });
    const std::string sound = R"(42["say",{"data":")" + Sealed({{"n", 1}})[0].second + R"("}])";
    // A bare socket instead of the test client, so that frames can be written by hand and no ping
    // is answered.
    const auto socket = network.OpenWebSocket("ws://127.0.0.1:7420/v1/socket.io/?EIO=4&t=" + player.token);
    // In Socket.IO's framing "40" joins and "42" carries an event. The sound event comes three
    // times: before the join, after it with too much padding, and last as it should be. Just the
    // last is heard, which also shows that the bad frames between did not close the connection.
    for (const std::string& frame : std::vector<std::string>{
             sound, "40", "40", "", "42", "42[7]", "431[]", R"(42["say"])", R"(42["say",{"data":[]}])",
             R"(42["other"])", sound + std::string(kMaxMessageSize, ' '), sound}) {
        socket->Send(frame);
    }
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(Json{{"n", 1}}));
    EXPECT_TRUE(Server().sockets.IsOnline(player.id));
    // No pong has been sent since the socket opened, so by now the server must take the player for
    // gone.
    Wait(45);
    EXPECT_FALSE(Server().sockets.IsOnline(player.id)) << "it answers no ping";
}

}  // namespace
}  // namespace Tarvelo::StandIn
