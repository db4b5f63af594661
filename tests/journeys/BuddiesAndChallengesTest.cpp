#include "social/SocialPushes.h"
#include "tests/support/BuddiesAndChallenges.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;

// Accept is pressed twice on the same popup. With 999 coins, one short of the bet, it is refused
// and the popup stays open, so the second press can succeed without a new invitation.
TEST_F(BuddiesAndChallenges, AChallengeForAThousandNeedsAThousandCoinsAndThenLeadsToTheChallengersRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    Challenge(ravi);
    Wire().sentFrames.clear();
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_EQ(game->TextAt("PopupElements/TxtChallengerName"), "Ravi");
    EXPECT_EQ(game->TextAt("PopupElements/TxtBetAmount"), "CLASSIC - 1,000 ");

    SetCoins(999);
    game->Press("PopupElements/BtnAccept");
    game->Wait(0.3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Not_enough_coins_to_play_in_th));
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");

    // Another challenge arriving behind the popup does not change what Accept takes.
    Root().socialPushes->newChallengeData.vPrivateCode = "999999";
    Root().socialPushes->newChallengeData.iLobbyChips = 5;
    // Exactly 1,000 is enough, so the refusal is for fewer coins than the bet. Had Accept read the
    // overwritten push data, the request would carry 999999 and the player would not be at the
    // challenger's table.
    SetCoins(1000);
    game->Press("PopupElements/BtnAccept");
    game->Wait(1.5);
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, code);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
}

// Covers two ways out of the popup without accepting: seven seconds with no input, and its close
// button. Neither asks for a room.
TEST_F(BuddiesAndChallenges, ThePopupHidesItselfAndLaterSendsNothing) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    ExpectFitForTheSofa();
    Wire().sentFrames.clear();
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "MainMenu");

    Push("newInvitation", Json::parse(ToJson(Root().socialPushes->newChallengeData)));
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Sent("LUDO_private_room"), 0);

    // Later left it in the challenges list, from which it can be declined.
    std::optional<bool> isEmpty;
    // The lambda writes to a local through a reference, so it has to come off the bus before the
    // test returns. It has a name because Add and Remove are given the same callable.
    const auto read = [&](const std::string& data) { isEmpty = ChallengesList::Read(data); };
    Bus().onGetChallengesListCallback.Add(this, read);
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_CHALLENGES_LIST_HTTP);
    game->Wait(1);
    // The optional tells a missing reply from a list with entries: unset, it fails this
    // comparison, where a plain bool that began as false would pass.
    EXPECT_EQ(isEmpty, false);
    const std::vector<NewChallengeData> listed = ChallengesList::OfCurrentGame();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].vPrivateCode, code);
    ChallengesList::Decline(listed[0]);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerChallengesData().challengesList.empty());
    game->Wait(1);
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_CHALLENGES_LIST_HTTP);
    game->Wait(1);
    EXPECT_EQ(isEmpty, true);
    Bus().onGetChallengesListCallback.Remove(this, read);
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
}

TEST_F(BuddiesAndChallenges, TheChallengesTabAnswersTheLoadedGamesChallengesByKeysAndTheMatchIsPlayed) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenger asha = Join("asha-tv", "Asha");
    Challenger mina = Join("mina-tv", "Mina");
    OpenTable(ravi);
    const std::string raviCode = code;
    OpenTable(asha, "SNL_private_room");
    OpenTable(mina);
    for (const Challenger* from : {&ravi, &asha, &mina}) {
        Invite(*from);
        // Seven seconds let each popup hide itself, so the next invitation arrives on the main
        // menu and all three challenges stay unanswered in the list.
        game->Wait(7);
    }
    ASSERT_EQ(game->Screen(), "MainMenu");
    Wire().sentFrames.clear();

    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    const std::string tab = "BuddiesContentParent/ImgBg/PopUpChallenges/";
    const std::string rows = tab + "Parent/Viewport/Content/";
    // Rows are named by challenge id, which is looked up here by the sender's. Once the challenge
    // has left the list this gives (none), which names no row. The fallback is built as a string
    // because both returns must deduce the same type.
    const auto idOf = [](const Challenger& from) {
        for (const NewChallengeData& challenge : PlayerDataHandler::GetPlayerChallengesData().challengesList)
            if (challenge._senderId == from.id) return challenge._id;
        return std::string("(none)");
    };
    // The challenge of Snakes and Ladders is kept, but has no row in Ludo.
    ASSERT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 3U);
    EXPECT_EQ(game->TextAt(rows + idOf(ravi) + "/TxtUserName"), "Ravi");
    EXPECT_EQ(game->TextAt(rows + idOf(ravi) + "/TxtBet"), "CLASSIC>1000");
    EXPECT_THAT(game->TextAt(rows + idOf(ravi) + "/TxtTime").value_or(""), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game->TextAt(rows + idOf(mina) + "/TxtUserName"), "Mina");
    EXPECT_FALSE(Shows(rows + idOf(asha) + "/"));
    EXPECT_FALSE(Shows(tab + "TxtNoDataMsg"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "challenges-tab");

    // With 999 coins a challenge for 1,000 is refused at once, and stays.
    SetCoins(999);
    game->Press(rows + idOf(ravi) + "/BtnAccept");
    game->Wait(0.3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Not_enough_coins_to_play_in_th));
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    EXPECT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 3U);

    // Declining takes the row away at once and the challenge off the server.
    const std::string minaRow = rows + idOf(mina) + "/";
    // The row's path was built beforehand: after the press idOf(mina) gives (none) and could no
    // longer name the row whose absence is checked.
    game->Press(minaRow + "BtnCancel");
    EXPECT_FALSE(Shows(minaRow));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
    EXPECT_EQ(idOf(mina), "(none)");
    // Going to another tab and back reads the list again, so the second check shows that the
    // server has dropped the challenge and not just the screen.
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Press("BuddiesContentParent/TglGroup/Toggle0");
    game->Wait(1);
    EXPECT_EQ(idOf(mina), "(none)");
    EXPECT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 2U);

    // With 1,000 the player reaches the challenger's room, and the match is played there. A request that
    // went out at once does not count as joining by a challenge.
    SetCoins(1000);
    game->Press(rows + idOf(ravi) + "/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 5));
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    EXPECT_EQ(GameConstants::Run().IsJoiningRoomViaChallenge, 0);
    PlayTheChallengersTable(ravi, raviCode);
}

TEST_F(BuddiesAndChallenges, TheChallengesTabShowsItsNoteForAnEmptyReplyAndTakesGamesByNameOrNumber) {
    LaunchOnline();
    // The id doubles as the sender's name, so the names on the rows tell which challenges were
    // shown. The fractional 500.7 checks that the bet is cut to 500 on the row, not rounded to
    // 501.
    const auto challenge = [](const std::string& id, const std::string& gameType, const std::string& code) {
        return Json{{"_id", id},
                    {"eGameType", gameType},
                    {"vPrivateCode", code},
                    {"sName", id},
                    {"iLobbyChips", 500.7},
                    {"bUndo", 1},
                    {"dCreatedDate", "2026-12-28T10:00:00.000Z"}};
    };
    struct Case {
        const char* name;
        Json reply;
        std::vector<std::string> rows;
        bool isNoteShown;
    };
    // The note depends on the reply and not on the rows: codes that begin with 2 and 5 give no
    // rows, yet the note stays hidden because the reply had two entries. In the last case LUDO and
    // 1 both count as the loaded game, so a and c are shown and the SNL one is left out.
    const std::vector<Case> cases{
        {"empty", Json::array(), {}, true},
        {"other kinds of room only",
         Json::array({challenge("a", "LUDO", "21234567"), challenge("b", "1", "51234567")}),
         {},
         false},
        {"a game of each",
         Json::array({challenge("a", "LUDO", "01234567"), challenge("b", "SNL", "01234568"),
                      challenge("c", "1", "01234569")}),
         {"a", "c"},
         false},
    };
    game->Press("BtnBuddy");
    game->Wait(1);
    const std::string tab = "BuddiesContentParent/ImgBg/PopUpChallenges/";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Answer("/challenge/list", {.status = 200, .body = Sealed(JsonText(test.reply))});
        game->Press("BuddiesContentParent/TglGroup/Toggle1");
        game->Press("BuddiesContentParent/TglGroup/Toggle0");
        game->Wait(1);
        std::vector<std::string> shown;
        for (const auto& [path, text] : game->Texts())
            if (path.find(tab + "Parent/Viewport/Content/") != std::string::npos &&
                path.ends_with("TxtUserName"))
                shown.push_back(text);
        EXPECT_EQ(shown, test.rows);
        EXPECT_EQ(Shows(tab + "TxtNoDataMsg"), test.isNoteShown);
        if (!test.rows.empty()) {
            EXPECT_EQ(game->TextAt(tab + "Parent/Viewport/Content/a/TxtBet"), "POPULAR>500");
        }
    }
}

// However the screen was left, it opens on the challenges with one request for them.
TEST_F(BuddiesAndChallenges, TheBuddiesScreenAsksForTheChallengesOnceAsItOpens) {
    LaunchOnline();
    game->Press("BtnBuddy");
    game->Wait(1);
    game->Press("BuddiesContentParent/TglGroup/Toggle3");
    game->Wait(1);
    // Left from the buddies tab, as an invitation made there leaves it.
    Screens().TransitionToState(UiScreenState::MainMenu, false, false, false,
                                ScreenAnimType::ForwardScaleTransition, true, 0);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    // Emptied after the first visit, so the count covers just the second opening.
    Wire().requests.clear();
    game->Press("BtnBuddy");
    game->Wait(1);
    EXPECT_TRUE(Shows("BuddiesContentParent/ImgBg/PopUpChallenges/"));
    EXPECT_EQ(CountOf("/challenge/list"), 1);
    EXPECT_EQ(game->Errors(), 0);
}

// The menus keep their place on a refusal: the popup returns to the screen it covered, the tab stays.
TEST_F(BuddiesAndChallenges, AChallengeWhoseTableHasGoneIsRefusedWhereItWasAccepted) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    // Ravi leaves his own table, which ends it while the challenge still points to it. He must be
    // seated when this is called, since his table is looked up to name it in the message.
    const auto closeTable = [&] {
        ravi.probe->client.Emit(
            "leave", {{"data", Sealed(JsonText({{"_tableId", Server().tables.TableOf(ravi.id)->id}}))}});
        game->Wait(0.3);
    };
    // Settings is opened first so that a return to the covered screen can be told from a plain
    // return to the main menu.
    game->Press("BtnSetting");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "SettingsScreen");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    closeTable();
    game->Press("PopupElements/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    game->Hit(Key::Back);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");

    OpenTable(ravi);
    Invite(ravi);
    std::string row;
    // A fatal assertion in a helper returns from the helper alone; this macro also stops the test,
    // so an unfilled row path is not pressed.
    ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));
    closeTable();
    game->Press(row + "BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Room_not_found_May_be_version_));
    EXPECT_EQ(game->Screen(), "BuddiesMenuScreen");
    // The row stays until the next list; the challenge has left the list.
    EXPECT_TRUE(Shows(row));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerChallengesData().challengesList.empty());
}

// Nothing can go out without a connection, so the popup does not wait for an answer.
TEST_F(BuddiesAndChallenges, WithoutAConnectionAnAcceptedChallengeLeavesThePopupToHideItself) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    // Cut after the popup is up, so that the challenge arrives normally and just the acceptance
    // finds no connection.
    Root().socketHandler->DisconnectFromSocket();
    game->Press("PopupElements/BtnAccept");
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

// A row's request that waits for the user-data exchange tells the room that it is joined by a challenge.
TEST_F(BuddiesAndChallenges, ARowsAcceptanceThatWaitsForTheExchangeMarksTheJoinByChallenge) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    std::string row;
    ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));
    Wire().sentFrames.clear();
    // This state makes the acceptance wait for the exchange. The join flag then ends as 1, where
    // the tab test, whose request goes out at once, expects 0.
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press(row + "BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 10));
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    EXPECT_EQ(GameConstants::Run().IsJoiningRoomViaChallenge, 1);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id)->code, code);
}

}  // namespace
}  // namespace Tarvelo
