/*
 * Follows whole tables through their life: from a room request over waiting, computer players and
 * leaving to the payout, and through restarts and the archive. Up to four clients take seats with
 * Sit or SitPrivately; RaceHome then brings a given number of them home, and Gains compares the
 * wallets with those at the start. Amounts that arrive with a room request share their rules with
 * the profile reports, so those tests send both. Some tests fill tables of the database with SQL,
 * to have a long past without playing it.
 */
#include <set>

#include "tests/support/ServerTables.h"

namespace Tarvelo::StandIn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST_F(TablesTest, TwoStrangersPlayLudoFromTheRoomToThePayout) {
    Sit("LUDO", Lobby(3, 500), 1);
    EXPECT_EQ(Seen(a).eStatus, "Waiting");
    // Walks the fields of the record type and looks for each in the raw JSON, so a field that the
    // server forgot to send is named in the failure instead of being read as its default.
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
    // The opening record shows the wallet as it was before the stake, though the stake of 500 is
    // already taken from the stored account.
    EXPECT_EQ(opening.aPlayers.at(1).nTotalChips, kWallet);
    EXPECT_THAT(Gains(), ElementsAre(-500, -500, 0, 0));

    // Three tokens are home and the last is one cell away, so a single 1 ends the game.
    Live().board[0].tokens = {kHome, kHome, kHome, kHome - 1};
    Script({1});
    EXPECT_NEAR(AwaitRecord(a), 6.5, 0.3);
    const TableInit turn = Seen(a);
    EXPECT_EQ(turn.iTurnCounter, 1u);
    EXPECT_TRUE(turn.bNewTurnStart);
    const ParsedDate deadline = ParseDate(turn.timestamp).value();
    EXPECT_FALSE(deadline.zone);
    // The timestamp is local time at 5:30 hours ahead of UTC and names no zone. Read with these
    // 330 minutes, it lies 20 seconds after the server's own time in the same record, which is the
    // length of a turn.
    EXPECT_EQ(ToUnixMilliseconds(deadline.Utc(std::chrono::minutes(330))) - turn.TS, 20'000);

    Forget();
    Pick(a, 3);
    AwaitRecord(b);
    EXPECT_THAT(b.probe->history, ElementsAre("throwDice", "userAction", "tableInit"));
    EXPECT_EQ(Seen(b).eStatus, "Finished");
    EXPECT_THAT(Standings(Seen(b)), ElementsAre("Won1", "Lost2"));
    // Leaving a finished table must not count as giving up or change the payout.
    Send(a, "leave");
    EXPECT_THAT(Gains(), ElementsAre(450, -500, 0, 0));
    const Account winner = Stored(a), loser = Stored(b);
    EXPECT_THAT((std::array{winner.LMW, winner.nLUDOWinStreak, winner.nLUDORatings, winner.nExp}),
                ElementsAre(1, 1, 8, 60));
    EXPECT_THAT((std::array{loser.LML, loser.nLUDORatings, loser.nExp}), ElementsAre(1, -8, 45));
    // The last game names the prize, 950, which is twice 500 less 5 percent. The gain of 450 is
    // that prize less the own stake.
    EXPECT_EQ(ToJson(winner.aLastGame), ToJson(LastGame{turn._id, 1, 950, "LUDO", "won_game"}));

    // After a restart the finished table can still be shown, and it is neither paid again nor has
    // its stakes returned.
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
    // Four kinds of board, each with the same score after one game; the loser's goes below zero.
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
    // The refusals below rest on the two seats being different, as does 0 never standing for a
    // found player.
    ASSERT_NE(turnA, turnB);
    Forget();

    // Phrases go to the sender as well, and markup passes through unchanged.
    EXPECT_EQ(Emit(a, "pc", {{"a", turnA}, {"b", "<b>Hello!</b>"}}), "200");
    for (Client* client : {&a, &b}) {
        EXPECT_EQ(Last(*client, "pc"), (Json{{"a", turnA}, {"b", "<b>Hello!</b>"}})) << client->id;
    }
    // The seat arrives as text and goes out as a number, and the sender's claim about isCustomMsg
    // is replaced: what comes by "cc" is always marked as custom.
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
    // Cut down to 32 bits this number would be a's own seat, so the range has to be checked before
    // the value is narrowed.
    Emit(a, "pc", {{"a", (std::int64_t{1} << 32) + turnA}, {"b", "A seat beyond the int"}});
    Emit(a, "cc", {{"a", turnA}, {"b", "\u202Egnp.exe"}});
    // The length is given because a C string would end at the zero byte.
    Emit(a, "cc", {{"a", turnA}, {"b", std::string("a\0b", 3)}});
    Emit(a, "gc", {{"a", turnA}, {"b", "9"}, {"c", "1"}});
    Emit(a, "gc", {{"a", turnA}, {"b", "1"}, {"c", "-1"}});
    Emit(c, "pc", {{"a", 1}, {"b", "Anyone?"}});
    for (Client* client : {&a, &b, &c}) EXPECT_THAT(client->probe->history, IsEmpty()) << client->id;

    // A flood is heard up to a minute's fair share.
    clock.Advance(std::chrono::milliseconds(60'000 - ToUnixMilliseconds(clock.UtcNow()) % 60'000));
    for (int message = 0; message < 70; ++message) {
        // Sends through the socket client directly, so that all seventy are on their way before
        // time moves on. Sixty of them reach the other player.
        a.probe->client.Emit("pc", {{"data", cipher.Encrypt(JsonText({{"a", turnA}, {"b", "Hi"}}), random)}});
    }
    Wait(1);
    EXPECT_EQ(b.probe->Count("pc"), 60);
}

TEST_F(TablesTest, AReportIsStoredForAnotherKnownPlayerWithAKnownReason) {
    const auto report = [&](const Client& from, const std::string& culprit, const std::string& reason) {
        return Call(HttpMethod::Post, "/report/player", from.token,
                    Sealed({{"_culpritId", culprit}, {"reason", reason}}))
            .status;
    };
    EXPECT_EQ(report(a, b.id, "offensiveName"), 200);
    // Several reasons may come in one report, joined by a comma.
    EXPECT_EQ(report(b, a.id, "offensivePhoto,offensiveName"), 200);
    EXPECT_NE(report(a, a.id, "offensiveName"), 200);
    EXPECT_NE(report(a, "nobody", "offensiveName"), 200);
    EXPECT_NE(report(a, b.id, "rude"), 200);
    EXPECT_NE(report(a, b.id, ""), 200);
    EXPECT_EQ(report(a, b.id, "offensiveName"), 200) << "a report made again is kept once";
    for (int again = 0; again < 8; ++again) report(a, b.id, "offensiveName");
    // This is a's fifteenth request. Refused and repeated ones are counted here as well as the new
    // ones, so repeating a report does not go on without end.
    EXPECT_EQ(report(a, b.id, "offensiveName"), 429);
    const std::vector<PlayerReport> stored = Server().tableTalk.Reports();
    // One report by each player: the refused ones left nothing, and the repeats did not add rows.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(std::tie(stored[0].reporter, stored[0].culprit, stored[0].reason),
              std::make_tuple(a.id, b.id, std::string("offensiveName")));
    EXPECT_EQ(stored[1].reason, "offensivePhoto,offensiveName");
}

TEST_F(TablesTest, FourSeatsPayTheFirstTwo) {
    Sit("LUDO", Lobby(4, 1000, 4), 4);
    RaceHome(3);
    EXPECT_THAT(Standings(Seen(d)), ElementsAre("Won1", "Won2", "Won3", "Lost4"));
    // Four stakes make 4000, less 5 percent 3800: the first gets 2800 and the second 1000, which
    // just returns the stake. Third place gets nothing, though the standings call it won.
    EXPECT_THAT(Gains(), ElementsAre(1800, 0, -1000, -1000));
}

TEST_F(TablesTest, LeaversHearNoMoreAndTheSecondOfTwoWhoStayedIsRepaid) {
    Sit("LUDO", Lobby(4, 1000, 4), 4);
    RaceHome(1);
    EXPECT_THAT(Standings(Seen(d)), ElementsAre("Won1", "Playing0", "Playing0", "Playing0"));
    Forget();
    Send(b, "leave");
    EXPECT_EQ(Last(c, "leave")["_userId"], b.id);
    // The leaver was next on turn, so the turn has to go on to the third seat.
    EXPECT_EQ(Seen(c).iCurrentTurnId, 3);
    // A finisher who does not wait for the others keeps the prize.
    Send(a, "leave");
    Send(d, "leave");
    // Somebody who has left may not ask for the table again: the empty history below shows that no
    // record came back.
    Send(b, "tableInit");
    EXPECT_THAT(Standings(Seen(c)), ElementsAre("Won1", "Exit0", "Lost2", "Exit0"));
    // The one who stayed takes second place without having come home, and with it 1000, the stake.
    EXPECT_THAT(Gains(), ElementsAre(1800, -1000, 0, -1000));
    EXPECT_THAT(b.probe->history, IsEmpty());
    EXPECT_EQ(Stored(b).nLUDORatings, -8);
}

// The game shows the day's bonus as in its wallet already: a push made while the player sits at a table
// that the game resumes, which carries no totals, neither grants it nor brings it, and the next push that
// carries the totals brings both.
TEST_F(TablesTest, TheDaysBonusWaitsAtATableForAPushThatCarriesTheTotals) {
    Sit("LUDO", Lobby(3, 500), 2);
    Change(b, [&](Account& account) {
        // Sets the last bonus to yesterday by the calendar at 19,800 seconds, or 5:30 hours, ahead
        // of UTC, so that today's is due. A date taken in plain UTC would be a day off for part of
        // each day.
        account.dLastBonus =
            FormatDate(clock.UtcNow() + std::chrono::seconds(19800) - std::chrono::days(1), "%Y-%m-%d");
    });
    const std::int64_t seated = Stored(b).nTotalChips;
    const Json table{{"_tableId", Seen(b)._id}};
    Reconnect(b);
    EXPECT_FALSE(Last(b, "userData").contains("nTotalChips"));
    EXPECT_EQ(Last(b, "userData")["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Stored(b).nTotalChips, seated);

    Emit(b, "tableInit", table);
    AwaitRecord(b);
    Send(b, "leave");
    // Measured after leaving, so that the lost stake does not mix with the bonus of 100.
    const std::int64_t left = Stored(b).nTotalChips;
    Reconnect(b);
    EXPECT_EQ(Last(b, "userData")["bonus"]["nConsecutive"], 1);
    EXPECT_EQ(Stored(b).nTotalChips, left + 100);
    EXPECT_EQ(Last(b, "userData")["nTotalChips"], left + 100);
}

TEST_F(TablesTest, APrivateRoomIsJoinedByItsCodeAndStartedByItsOwner) {
    SitPrivately("LUDO", Lobby(1, 100), 3);
    const std::string code = Seen(c).vPrivateCode;
    EXPECT_THAT(code, MatchesRegex("0[0-9]{7}"));
    EXPECT_EQ(Seen(c)._ownerId, a.id);
    // The code is right, but it belongs to a Ludo room, so the other game does not find it.
    EXPECT_EQ(Emit(d, "SNL_private_room", {{"vPrivateCode", code}}), "404");
    Send(b, "startPvtTableGame");
    // A start from somebody other than the owner does nothing. Thirty seconds would also be enough
    // for computer players to fill a public table; a private room goes on waiting.
    Wait(30);
    EXPECT_EQ(Seen(c).eStatus, "Waiting");

    Send(a, "startPvtTableGame");
    // The second start finds the table running and must not take the stakes again.
    Send(a, "startPvtTableGame");
    EXPECT_EQ(Emit(d, "LUDO_private_room", {{"vPrivateCode", code}}), "404");
    RaceHome(2);
    // Private rooms keep 10 percent: 300 becomes 270, of which the winner gets 170 and the second
    // 100.
    EXPECT_THAT(Gains(), ElementsAre(70, 0, -100, 0));
    EXPECT_EQ(Stored(a).nExp, 0);
}

// A stranger who guesses at codes has a few tries, then waits, and longer each time; while waiting, not even
// the right code is looked up, since its answer would tell as much as a wrong one's.
TEST_F(TablesTest, WrongCodesAreFewAndThenCostAGrowingWait) {
    SitPrivately("LUDO", Lobby(1, 100), 1);
    const std::string code = Seen(a).vPrivateCode;
    // Room codes begin with 0, so one with a leading 2 cannot hit a room by chance.
    const std::string wrong = "2" + code.substr(1);
    // Gives the status of the last try. That it is still 404 after the full number of wrong ones
    // means that the wait begins with the try after them.
    const auto guess = [&](Client& client, const std::string& tried, int times = 1) {
        std::string status;
        for (int i = 0; i < times; ++i)
            status = Emit(client, "LUDO_private_room", WithCode(Lobby(1, 100), tried));
        return status;
    };
    EXPECT_EQ(guess(b, wrong, GuessLimit::kWrongPerAccount), "404");
    EXPECT_EQ(guess(b, code), "429");
    EXPECT_EQ(guess(c, code), "200") << "others are not held up";

    Wait(60);
    EXPECT_EQ(guess(b, wrong, GuessLimit::kWrongPerAccount), "404");
    // The first wait was over after 60 seconds. After the second round of wrong tries 60 are not
    // enough, and 120 are.
    Wait(60);
    EXPECT_EQ(guess(b, code), "429") << "the second wait is longer";
    Wait(60);
    EXPECT_EQ(guess(b, code), "200");
    EXPECT_EQ(Seen(a).aPlayers.size(), 3);
}

// The seeded source replays the dice; what strangers must not foresee does not come from it.
TEST_F(TablesTest, CodesAndTheCiphersChoicesDoNotRepeatWithTheSeed) {
    std::set<std::string> codes;
    std::set<std::string> sealed;
    for (int room = 0; room < 3; ++room) {
        // The same seed before each room: were the codes drawn from this source, all three would
        // be equal and the set would hold one.
        Server().random = Random(5);
        SitPrivately("SNL", Lobby(1, 100), 1);
        codes.insert(Seen(a).vPrivateCode);
        // The owner leaves so that the next pass opens a new room.
        Send(a, "leave");
    }
    // The cipher chooses among a dozen keys and vectors, so that a few seals may well choose alike: twenty
    // that all did so would take the seed's stream.
    for (int seal = 0; seal < 20; ++seal) {
        Server().random = Random(5);
        sealed.insert(Server().payloads.Seal({{"status", "200"}}));
    }
    EXPECT_EQ(codes.size(), 3);
    EXPECT_GT(sealed.size(), 1);
}

// A long history must not slow down today's players: a room costs as much with a full archive as with none.
TEST_F(TablesTest, ARoomsWorkDoesNotGrowWithTheArchive) {
    const auto stepsOfARoom = [&] {
        const std::int64_t before = Server().database.Steps();
        Sit("LUDO", Lobby(3, 500), 1);
        Send(a, "leave");
        return Server().database.Steps() - before;
    };
    // Measured before the archive is filled, as the yardstick for the same work afterwards.
    const std::int64_t withNone = stepsOfARoom();
    // The rows are dated now, so pruning has no reason to remove them and the second room really
    // meets 20,000.
    Server().database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO closed_tables SELECT 'past-' || i, ?, '{}' FROM n",
        {ToUnixMilliseconds(clock.UtcNow())});
    EXPECT_LT(stepsOfARoom(), 2 * withNone);
}

TEST_F(TablesTest, TheArchiveForgetsAWeekOnATimerAndKeepsWhatIsRecent) {
    SitPrivately("SNL", Lobby(1, 100), 1);
    const std::string recent = Seen(a)._id;
    Send(a, "leave");
    // Eight days old, one more than the week that is kept, and so many that a single small batch
    // would not clear them.
    Server().database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO closed_tables SELECT 'past-' || i, ?, '{}' FROM n",
        {ToUnixMilliseconds(clock.UtcNow() - std::chrono::days(8))});
    Wait(10 * 60);
    // Compares the whole list of ids, so it fails both when an old row stays and when the room
    // closed just now is lost.
    EXPECT_EQ(Server().database.Run("SELECT id FROM closed_tables"), std::vector<Database::Row>{{recent}});
}

// A client that opens and closes rooms as fast as it can must not outpace the pruning.
TEST_F(TablesTest, TheArchivesPruningKeepsUpWithTablesClosedAtAnyPace) {
    Server().database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO closed_tables SELECT 'past-' || i, ?, '{}' FROM n",
        {ToUnixMilliseconds(clock.UtcNow() - std::chrono::days(8))});
    // Just over a minute for 3000 rows, where the test before gives ten minutes.
    Wait(70);
    EXPECT_EQ(Server().database.Run("SELECT COUNT(*) FROM closed_tables")[0][0], "0")
        << "a batch a minute forgets less than one client can close";
}

TEST_F(TablesTest, ARoomLosesThoseWhoLeaveOrCannotPayAndGoesWithItsOwner) {
    SitPrivately("LUDO", Lobby(1, 100), 3);
    Send(b, "leave");
    // Those behind the leaver move up, so c is now second.
    EXPECT_EQ(Seen(c).aPlayers.at(1)._userId, c.id);
    // One chip less than the stake. At the start c is put out and nothing is taken, and a, now
    // alone, goes on waiting.
    Change(c, [](Account& account) { account.nTotalChips = 99; });
    Send(a, "startPvtTableGame");
    EXPECT_EQ(Seen(c).eStatus, "Destroyed");
    EXPECT_EQ(Seen(a).eStatus, "Waiting");

    Emit(d, "LUDO_private_room", {{"vPrivateCode", Seen(a).vPrivateCode}});
    // The owner's leaving ends the room for whoever joined it, here d.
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
    // The row is copied, not referenced, so that the amounts can be added to its request.
    for (auto [event, request, status] : refusals) {
        request.update({{"nChipsToAdd", "10"}, {"nGemsToAdd", "1"}});
        EXPECT_EQ(Emit(a, event, request), status) << request;
    }
    EXPECT_EQ(a.probe->Count("tableInit"), 0);
    // Eight refusals with one gem each: 25 + 8 = 33. Their ten coins each give the 80 checked
    // below.
    EXPECT_EQ(Stored(a).nTotalGems, 33);

    Json request = Lobby(6, 5000);
    // More than the 4000 that one report may bring. The request is sent twice, and neither time
    // may the coins be booked.
    request["nChipsToAdd"] = "9000";
    Sit("LUDO", request, 1);
    Sit("LUDO", request, 1);
    EXPECT_EQ(Gains()[0], 80) << "more coins than a report may bring are not booked";
}

// A room request may carry the pending amounts as a report with an id, as the profile exchange does: the
// report is booked once, whether it comes again in a room request or in the exchange, and either way round.
TEST_F(TablesTest, ARoomRequestsReportIsBookedOnceWhicheverWayItComesAgain) {
    const auto room = [](const char* reportId) {
        // No such lobby exists, so the request is refused and no stake or seat disturbs the sums.
        Json request = Lobby(3, 5);
        request.update({{"nChipsToAdd", "10"}, {"nGemsToAdd", "1"}});
        // An empty id leaves the key out altogether, which is the request of a game that sends
        // none.
        if (*reportId != '\0') request["sReportId"] = reportId;
        return request;
    };
    const auto exchange = [&](const char* reportId) {
        const HttpResponse reply = Call(HttpMethod::Put, "/player/profile", a.token,
                                        Sealed({{"nChips", "10"}, {"nGems", "1"}, {"sReportId", reportId}}));
        EXPECT_EQ(reply.status, 200);
    };
    const struct {
        const char* step;
        std::function<void()> send;
        int coins, gems;
    } steps[] = {
        {"a room request with a report", [&] { Emit(a, "LUDO_public_room", room("r1")); }, 10, 1},
        {"the same again", [&] { Emit(a, "SNL_public_room", room("r1")); }, 10, 1},
        {"its report in the exchange", [&] { exchange("r1"); }, 10, 1},
        {"a report in the exchange", [&] { exchange("p2"); }, 20, 2},
        {"the same in a room request", [&] { Emit(a, "LUDO_private_room", room("p2")); }, 20, 2},
        {"a room request with a new report", [&] { Emit(a, "LUDO_public_room", room("r3")); }, 30, 3},
        {"one with an unsound id", [&] { Emit(a, "LUDO_public_room", room("../x")); }, 40, 4},
        {"one without an id", [&] { Emit(a, "LUDO_public_room", room("")); }, 50, 5},
    };
    const Account before = Stored(a);
    for (const auto& [step, send, coins, gems] : steps) {
        send();
        EXPECT_EQ(Stored(a).nTotalChips - before.nTotalChips, coins) << step;
        EXPECT_EQ(Stored(a).nTotalGems - before.nTotalGems, gems) << step;
    }
    const Json profile = Opened(Call(HttpMethod::Get, "/player/profile", a.token).body);
    // The last two steps booked amounts without a usable id, so r3 is still the last.
    EXPECT_EQ(profile["sLastReportId"], "r3")
        << "so that a push tells the game that its room's report is booked";
}

// A room request's report that comes too soon after others is not booked, and its id is not taken either, so
// that the exchange that carries it again later books it and no profile names it as booked meanwhile.
TEST_F(TablesTest, ARoomRequestsReportThatCameTooSoonIsBookedWhenItComesAgain) {
    // Ten reports use up what one minute allows, so the room's report is the eleventh.
    for (int win = 0; win < 10; ++win) {
        Call(HttpMethod::Put, "/player/profile", a.token,
             Sealed({{"nChips", "1"}, {"sReportId", fmt::format("w{}", win)}}));
    }
    Json request = Lobby(3, 5);
    request.update({{"nChipsToAdd", "10"}, {"nGemsToAdd", "1"}, {"sReportId", "r1"}});
    const Account before = Stored(a);
    Emit(a, "LUDO_public_room", request);
    EXPECT_EQ(Stored(a).nTotalChips, before.nTotalChips);
    // Were r1 named here, the game would take its amounts for booked and not send them again, and
    // they would be lost.
    EXPECT_EQ(Opened(Call(HttpMethod::Get, "/player/profile", a.token).body)["sLastReportId"], "w9");

    clock.Advance(std::chrono::minutes(1));
    const HttpResponse again = Call(HttpMethod::Put, "/player/profile", a.token,
                                    Sealed({{"nChips", "10"}, {"nGems", "1"}, {"sReportId", "r1"}}));
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(Stored(a).nTotalChips, before.nTotalChips + 10);
    EXPECT_EQ(Stored(a).nTotalGems, before.nTotalGems + 1);
}

TEST_F(TablesTest, PrivateSnakesAndLaddersStartsAtTwoAndAnotherRoomGivesItUp) {
    SitPrivately("SNL", Lobby(2, 250), 2);
    // Two players are enough here, without a start by the owner.
    EXPECT_EQ(Seen(a).eStatus, "Running");
    // Asking for another room counts as leaving the running one.
    Sit("LUDO", Lobby(3, 500), 1);
    // Not before the other game has its match on screen.
    EXPECT_GT(AwaitRecord(b), 6);
    EXPECT_THAT(Standings(Seen(b)), ElementsAre("Exit0", "Won1"));
    // The stake of 250 is lost to a, while the new Ludo room is still waiting and has taken none.
    // The pot of 500 less 10 percent is 450, a gain of 200 for b.
    EXPECT_THAT(Gains(), ElementsAre(-250, 200, 0, 0));
}

TEST_F(TablesTest, ARestartReturnsTheStakesOnceAndClosesTheRooms) {
    Sit("LUDO", Lobby(3, 500), 2);
    Emit(c, "LUDO_private_room", WithCode(Lobby(1, 100), "newTable"));
    const std::string running = Seen(a)._id, waiting = Seen(c)._id;
    // The second restart has to find nothing left to return, or the stakes would be paid back
    // twice.
    for (int twice = 0; twice < 2; ++twice) {
        embedded->StopServer();
        embedded->StartServer();
        EXPECT_THAT(Gains(), ElementsAre(0, 0, 0, 0));
    }
    EXPECT_EQ(ToJson(Stored(b).aLastGame), ToJson(LastGame{running, 0, 0, "LUDO", "game_called_off"}));
    Reconnect(c);
    // The waiting room is gone as well, but its id still gets an answer that tells the game so.
    Emit(c, "assignSocket", {{"_tableId", waiting}});
    EXPECT_EQ(Seen(c).eStatus, "Destroyed");
}

TEST_F(TablesTest, ComputerPlayersFillATableButAStrangerWhoIsGonePaysNothing) {
    Sit("LUDO", Lobby(3, 500, 4), 2);
    // Closes b's connection while the table is waiting. When it fills up, b's seat goes to a
    // computer player and b pays no stake.
    b.probe.reset();
    Wait(15);
    EXPECT_EQ(Seen(a).eStatus, "Running");
    EXPECT_EQ(Seen(a).aPlayers.at(1).sName, "Computer 1");
    EXPECT_EQ(Seen(a).GetTotalPlayers(), 4);
    RaceHome(1);
    EXPECT_THAT(Standings(Seen(a)), ElementsAre("Won1", "Won2", "Won3", "Lost4"));
    // Three computer players pay in like people: 4 times 500 less 5 percent is 1900, of which the
    // winner gets 1400, a gain of 900.
    EXPECT_THAT(Gains(), ElementsAre(900, 0, 0, 0));
}

TEST_F(TablesTest, TheProfileCountsThePeopleOfEachLobby) {
    Sit("LUDO", Lobby(3, 500, 2, 1), 3);
    Emit(d, "SNL_private_room", WithCode(Lobby(1, 100), "newTable"));
    const Json profile = Opened(Call(HttpMethod::Get, "/player/profile", d.token).body);
    // With two seats to a table, two of the three are playing and one is waiting; the count takes
    // in both.
    EXPECT_EQ(profile["LUDO_UNDO_lobby_3"], 3);
    EXPECT_EQ(profile["gs"]["sp"], 1);
}

// One player against the computer, who now and then loses the connection on turn.
TEST_F(TablesTest, SeededGamesRunToTheirEnd) {
    const std::tuple<std::string, int, int> games[] = {
        {"LUDO", 2, 1}, {"LUDO", 4, 2}, {"SNL", 2, 3}, {"SNL", 2, 4}};
    for (const auto& [game, seats, seed] : games) {
        SCOPED_TRACE(seed);
        // The seed fixes the dice, so that a failing game can be played again; the trace above
        // names it.
        Server().random = Random(seed);
        const std::int64_t before = Stored(a).nTotalChips;
        Sit(game, Lobby(2, 250, seats), 1);
        // Computer players fill a public table after 15 seconds.
        Wait(16);
        TableInit table = Seen(a);
        // The bound on turns keeps a game that never ends from hanging the test; the check for
        // "Finished" then reports it.
        while (table.eStatus == "Running" && table.iTurnCounter < 2000) {
            const TableInit last = table;
            AwaitRecord(a);
            table = Seen(a);
            // A running table raises the counter by one with each record, so no turn is skipped or
            // shown twice. The record that ends the game keeps the last number.
            ASSERT_EQ(table.iTurnCounter, last.iTurnCounter + (table.eStatus == "Running"));
            if (table.eStatus != "Running" || table.iCurrentTurnId != 1) continue;

            if (table.iTurnCounter % 10 == 0) {
                Reconnect(a);
                Emit(a, "assignSocket", {{"_tableId", table._id}});
                // Coming back in the middle of a turn must show the same players and tokens as
                // before.
                ASSERT_EQ(ToJson(Seen(a).aPlayers), ToJson(table.aPlayers));
            }
            // Asks the server's own rules for a move, with a in the first seat. Without a possible
            // move, or in snakes and ladders, a plain throw is all that is left to do.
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
            // A capture is one player's gain and another's loss, so over the whole table the two
            // counts must cancel out.
            uncountedDeaths += std::int64_t{seat.nGameTokenCaptured} - seat.nGameTokenDied;
        }
        // The ranks are 1 to the number of seats, each once. This is an ASSERT because the first
        // rank is used as an index below.
        ASSERT_TRUE(std::is_permutation(ranks.begin(), ranks.end(), std::array{1, 2, 3, 4}.begin()));
        EXPECT_EQ(uncountedDeaths, 0);
        // The reconnections on turn have not cost a single miss.
        EXPECT_EQ(table.aPlayers[0].iMissTurn, 0);
        // Two stakes of 250 less 5 percent are 475, all for the winner. Four give 950, shared as
        // 700 and 250, so a second place among four ends where it began: -250 + 250.
        const auto prizes = seats == 2 ? std::array{475, 0, 0, 0} : std::array{700, 250, 0, 0};
        EXPECT_EQ(Stored(a).nTotalChips, before - 250 + prizes[ranks[0] - 1]);
    }
}

}  // namespace
}  // namespace Tarvelo::StandIn
