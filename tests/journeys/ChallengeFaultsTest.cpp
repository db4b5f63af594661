// Challenges and buddy requests whose answers come late or never, and popups that pushes open over one
// another. What the server holds is checked as well as what the screen shows: a seat granted to a player who
// has gone would cost the stake once the challenger starts.
#include "data/prefs/PlayerConstants.h"
#include "engine/core/Stage.h"
#include "tests/support/BuddiesAndChallenges.h"

namespace Tarvelo {
namespace {

class ChallengeFaults : public BuddiesAndChallenges {
protected:
    // Accepts the challenger's challenge from its popup, whose answer is lost with the socket: the server has
    // seated the player all the same.
    void AcceptWithTheAnswerLost(Challenger& challenger) {
        Challenge(challenger);
        ASSERT_EQ(game->Screen(), "NewChallengePopUp");
        Wire().faults.Script({FaultRule::ToGame, "[\"", {.isLost = true}});
        game->Press("PopupElements/BtnAccept");
        ASSERT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(challenger.id));
    }
    // Accepts the challenger's challenge from its popup and waits in the challenger's room.
    void SitInTheRoomOf(Challenger& challenger) {
        Challenge(challenger);
        game->Press("PopupElements/BtnAccept");
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    }
    // Whether the player holds no seat, and the challenger's table only the challenger's own.
    void ExpectNoSeatAt(const Challenger& challenger) {
        EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
        const StandIn::Table* table = Server().tables.TableOf(challenger.id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->seats.size(), 1U);
    }
};

TEST_F(ChallengeFaults, AnAcceptanceWhoseAnswerIsLateShowsThatItWaitsAndIsWithdrawnWhenThePopupHides) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    // The request reaches the server only long after the popup's time.
    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(12)}});
    game->Press("PopupElements/BtnAccept");
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_EQ(game->TextAt("PopupElements/TxtWaiting"), Term(Locale::Connecting_));
    EXPECT_THAT(game->FocusPath(), testing::HasSubstr("PopupElements/BtnClose"));
    ShootInLanguages(*game, "challenge-waiting");
    // A buddy request does not cover the popup that waits; it waits in the requests tab.
    const Challenger asha = Join("asha-tv", "Asha");
    AskToBeBuddies(asha);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList), std::vector{asha.id});

    game->Wait(5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
    // The server seats the player when the request comes, and the game, gone, gives the seat back.
    game->Wait(8);
    EXPECT_EQ(Sent("leave"), 1);
    ExpectNoSeatAt(ravi);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// The seat is granted but its answer is lost with the socket: only the server can free it.
TEST_F(ChallengeFaults, AnAcceptanceWhoseAnswerIsLostFreesTheSeatOnceThePopupHasGone) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    ASSERT_NO_FATAL_FAILURE(AcceptWithTheAnswerLost(ravi));
    game->Wait(7);
    EXPECT_NE(game->Screen(), "NewChallengePopUp");
    ExpectNoSeatAt(ravi);
    // Another challenge is answered as usual once the connection is back.
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected(); }, 20));
    game->Wait(3);
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    game->Wait(1);
    Invite(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(ravi.id));
    EXPECT_EQ(Sent("leave"), 0);
}

TEST_F(ChallengeFaults, LaterWhileTheAnswerIsAwaitedClosesThePopupAndWithdrawsTheRequest) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    Wire().faults.Script({FaultRule::ToGame, "[\"", {.delay = FromSeconds(4)}});
    game->Press("PopupElements/BtnAccept");
    game->Press("PopupElements/BtnClose");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Wait(5);
    EXPECT_EQ(Sent("leave"), 1);
    ExpectNoSeatAt(ravi);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// The game is ended while an acceptance is on its way: the server seats the player, and the game that
// starts again knows no table. It gives the challenge up once it is back online, which frees the seat
// before the challenger starts the match and takes the stake.
TEST_F(ChallengeFaults, AnAcceptanceCutShortByAnEndOfTheGameLeavesNoSeat) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    ASSERT_NO_FATAL_FAILURE(AcceptWithTheAnswerLost(ravi));

    // Ended at once, as by a power cut: what the game would say as it closes never reaches the server.
    Wire().faults.Script({FaultRule::Request, "/challenge/decline", {.isRefused = true}});
    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected(); }, 20));
    game->Wait(3);
    ExpectNoSeatAt(ravi);
}

// The player leaves the challenger's room while the socket is down, and the challenger starts the table
// before the game is back: the server has taken the stake, and the leave that the game sends once it is back
// gives up a running table. The wallet comes to the server's, which held back its totals from the push at the
// connection as from one that would resume the match, also when the profile that the game asks for then comes
// first as a body that does not decipher.
class RoomLeftOffline : public ChallengeFaults, public testing::WithParamInterface<bool> {};

TEST_P(RoomLeftOffline, WhoseTableStartedMeanwhileLeavesTheStakeTaken) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    ASSERT_NO_FATAL_FAILURE(SitInTheRoomOf(ravi));
    const std::int64_t coins = Account().nTotalChips;
    Wire().faults.Script({FaultRule::Connect, NetworkConstant::AccessToken(), {.delay = FromSeconds(15)}});
    Wire().DropConnections();
    ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 1));
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("QuitRoomPopup/Parent/BtnYes");
    ASSERT_EQ(game->Screen(), "MainMenu");
    ASSERT_TRUE(game->WaitUntil([&] { return ravi.probe->client.IsConnected(); }, 10));
    StartTable(ravi);
    ASSERT_EQ(Account().nTotalChips, coins - kStake);
    ASSERT_FALSE(IsConnected());
    if (GetParam()) Wire().faults.Script({FaultRule::Request, "/player/profile", {.isGarbled = true}});

    ASSERT_TRUE(game->WaitUntil([] { return IsConnected(); }, 20));
    game->Wait(GetParam() ? 8 : 3);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - kStake);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(, RoomLeftOffline, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ThroughAnUnreadableProfile" : "Directly";
});

// The challenger starts the table as the player leaves its room, and the record of the start comes only
// after the leave has gone: the server took the stake before it heard the leave, which then gave up a running
// table.
TEST_F(ChallengeFaults, ARoomLeftAsItsTableStartsLeavesTheStakeTaken) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    ASSERT_NO_FATAL_FAILURE(SitInTheRoomOf(ravi));
    const std::int64_t coins = Account().nTotalChips;
    game->Hit(Key::Back);
    game->Wait(0.5);
    // To each of the two players.
    Wire().faults.Script({FaultRule::ToGame, "tableInit", {.delay = FromSeconds(2)}, 2});
    StartTable(ravi);
    ASSERT_EQ(Account().nTotalChips, coins - kStake);
    game->Press("QuitRoomPopup/Parent/BtnYes");
    ASSERT_EQ(game->Screen(), "MainMenu");
    game->Wait(5);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - kStake);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// The game ends as the challenger's table runs, and starts again to the menu; the challenger then leaves, so
// the player wins the table, which no match shows: the wallet has the payout that the server booked.
TEST_F(ChallengeFaults, ATableWonWhileTheMenuShowsPaysTheWallet) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    ASSERT_NO_FATAL_FAILURE(SitInTheRoomOf(ravi));
    StartTable(ravi);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 30));
    const std::int64_t staked = Account().nTotalChips;
    game->Restart();
    game->ReachMainMenu();
    game->Wait(2);
    const StandIn::Table* table = Server().tables.TableOf(ravi.id);
    ASSERT_NE(table, nullptr);
    ravi.probe->client.Emit("leave", {{"data", Sealed(JsonText({{"_tableId", table->id}}))}});
    game->Wait(3);
    ASSERT_GT(Account().nTotalChips, staked);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

// Back from the buddies screen, the player has left the challenges tab and its acceptance with it.
TEST_F(ChallengeFaults, AnAcceptanceFromTheChallengesTabEndsWithTheTab) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    std::string row;
    ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));

    // An answer that comes after the player went back.
    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(4)}});
    game->Press(row + "BtnAccept");
    game->Hit(Key::Back);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    game->Wait(5);
    EXPECT_EQ(Sent("leave"), 1);
    ExpectNoSeatAt(ravi);
    EXPECT_EQ(game->Screen(), "MainMenu");

    // A request that waits for the user-data exchange, which is slow.
    Invite(ravi);
    ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));
    Wire().sentFrames.clear();
    Wire().faults.Script({FaultRule::Request, "/player/profile", {.delay = FromSeconds(3)}});
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press(row + "BtnAccept");
    game->Hit(Key::Back);
    game->Wait(8);
    EXPECT_EQ(PlayerDataHandler::Run().is4in1AlreadyCalled, 1);
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    ExpectNoSeatAt(ravi);
}

// The acceptance is withdrawn before the server has it, so that declining the challenge finds no seat to
// free, and the answer that the server then sends cannot be read: the same request asked again names the
// table, which is left. Back from the challenges tab, or Later in the popup.
class WithdrawnGarbledAcceptance : public ChallengeFaults, public testing::WithParamInterface<bool> {};

TEST_P(WithdrawnGarbledAcceptance, LeavesNoSeat) {
    const bool isFromTheTab = GetParam();
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    std::string row;
    if (isFromTheTab) {
        ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));
    }

    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(4)}});
    Wire().faults.Script({FaultRule::ToGame, "[\"", {.isGarbled = true}});
    game->Press(isFromTheTab ? row + "BtnAccept" : "PopupElements/BtnAccept");
    isFromTheTab ? game->Hit(Key::Back) : game->Press("PopupElements/BtnClose");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    game->Wait(6);
    EXPECT_EQ(Sent("leave"), 1);
    ExpectNoSeatAt(ravi);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(ChallengeFaults, WithdrawnGarbledAcceptance, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromTheTab" : "FromThePopup";
                         });

TEST_F(ChallengeFaults, AChallengeOverABuddyRequestInASnakesAndLaddersMatchAsksToLeaveTheMatch) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi, "SNL_private_room");
    EnterPublicSnlMatch();
    ASSERT_EQ(game->MatchState(), "Game");
    const StandIn::Table* publicTable = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(publicTable, nullptr);

    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUpSNL");
    Invite(ravi);
    EXPECT_EQ(game->Screen(), "InGameUi");
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUpSNL/PopupElements/BtnAccept");
    EXPECT_EQ(game->MatchState(), "LeaveGameScreenSNL");
    EXPECT_EQ(Sent("SNL_private_room"), 0);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), publicTable);
}

// Whichever of the two popups opened first, each closes by itself on time and leaves the other in place.
TEST_F(ChallengeFaults, ABuddyRequestAndAChallengeOverOneAnotherEachCloseOnTheirOwnTime) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    for (const bool isBuddyFirst : {true, false}) {
        SCOPED_TRACE(isBuddyFirst ? "buddy request first" : "challenge first");
        const Challenger asker = Join(isBuddyFirst ? "asha-tv" : "mira-tv", isBuddyFirst ? "Asha" : "Mira");
        const std::string first = isBuddyFirst ? "BuddyRequestPopUp" : "NewChallengePopUp";
        const std::string second = isBuddyFirst ? "NewChallengePopUp" : "BuddyRequestPopUp";
        isBuddyFirst ? AskToBeBuddies(asker) : Invite(ravi);
        game->Wait(1);
        ASSERT_EQ(game->Screen(), first);
        game->Wait(2);
        isBuddyFirst ? Invite(ravi) : AskToBeBuddies(asker);
        game->Wait(1);
        ASSERT_EQ(game->Screen(), second);
        // The first one's time runs out beneath the second.
        game->Wait(3);
        EXPECT_EQ(game->Screen(), second);
        EXPECT_FALSE(Screens().IsStateOn(isBuddyFirst ? UiScreenState::BuddyRequestPopUp
                                                      : UiScreenState::NewChallengePopUp));
        game->Wait(3);
        EXPECT_EQ(game->Screen(), "MainMenu");
        game->Wait(3);
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
}

// A challenge or a buddy request heard in the frame that a game's scene comes alive in waits for the scene's
// menu: opened at once, it lay over no screen, held up the menu that the scene opens as it starts, and closed
// to no screen at all, with nothing left to press.
TEST_F(ChallengeFaults, APopupPushedAsASceneComesAliveWaitsForItsMenuAndClosesToIt) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    const StandIn::Table* table = Server().tables.TableOf(ravi.id);
    ASSERT_NE(table, nullptr);
    const std::string roomCode = table->code;
    struct Case {
        const char* popup;
        std::function<void()> push;
    };
    const std::vector<Case> cases{
        {"NewChallengePopUp",
         [&] {
             Call(ravi, HttpMethod::Post, "/challenge/new",
                  {{"_receiverId", Profile()._id}, {"vPrivateCode", roomCode}});
         }},
        {"BuddyRequestPopUp", [&] { AskToBeBuddies(ravi); }},
    };
    for (const Case& pushed : cases) {
        SCOPED_TRACE(pushed.popup);
        SwitchToSnakesAndLadders();
        Service<Stage>().sceneLoaded.Add(this, [&](int) { pushed.push(); });
        Root().TransitToGame(Games::LUDO);
        game->Wait(1);
        Service<Stage>().sceneLoaded.RemoveAll(this);
        EXPECT_EQ(game->Screen(), pushed.popup);
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_THAT(game->FocusPath(), testing::HasSubstr("UiManager/MainMenu/"));
    }
    EXPECT_EQ(game->Errors(), 0);
}

// A notice and a buddy request that come over one another, and then one more of the first kind while the
// first still lies beneath: it comes to the top, and each closes in turn to the menu. Opened once more over
// the other, the two returned to each other for good, and no key left them.
TEST_F(ChallengeFaults, ANoticeOrABuddyRequestComingAgainOverTheOtherClosesToTheMenu) {
    LaunchOnline();
    int askers = 0;
    const auto ask = [&] { AskToBeBuddies(Join(fmt::format("asker-{}", ++askers), "Asha")); };
    const auto notify = [&] {
        Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Thank you for playing."});
    };
    struct Case {
        const char* first;
        const char* firstClose;
        const char* second;
        const char* secondClose;
        std::function<void()> pushFirst, pushSecond;
    };
    const std::vector<Case> cases{
        {"GeneralNotificationPopup", "ImgBg/BtnOk", "BuddyRequestPopUp", "PopupElements/BtnClose", notify,
         ask},
        {"BuddyRequestPopUp", "PopupElements/BtnClose", "GeneralNotificationPopup", "ImgBg/BtnOk", ask,
         notify},
    };
    for (const Case& pushed : cases) {
        SCOPED_TRACE(pushed.first);
        pushed.pushFirst();
        game->Wait(1);
        ASSERT_EQ(game->Screen(), pushed.first);
        pushed.pushSecond();
        game->Wait(1);
        ASSERT_EQ(game->Screen(), pushed.second);
        pushed.pushFirst();
        game->Wait(1);
        ASSERT_EQ(game->Screen(), pushed.first);
        game->Press(fmt::format("{}/{}", pushed.first, pushed.firstClose));
        game->Wait(1);
        EXPECT_EQ(game->Screen(), pushed.second);
        game->Press(fmt::format("{}/{}", pushed.second, pushed.secondClose));
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "MainMenu");
        game->Wait(8);
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
    EXPECT_EQ(game->Errors(), 0);
}

// A frame that arrives twice is one request: one entry among the pending requests, one popup, which closes
// once, and one seat.
TEST_F(ChallengeFaults, AChallengeOrBuddyRequestHeardTwiceOpensOnePopup) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    Wire().faults.Script({FaultRule::ToGame, "newBuddyRequest", {.isDoubled = true}});
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUp");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList), std::vector{ravi.id});
    game->Press("BuddyRequestPopUp/PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "MainMenu");

    // The challenger's own request for the table went by the same network.
    Wire().sentFrames.clear();

    Wire().faults.Script({FaultRule::ToGame, "newInvitation", {.isDoubled = true}});
    Invite(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(ravi.id));
    EXPECT_EQ(Server().tables.TableOf(ravi.id)->seats.size(), 2U);
}

// The popup's Accept shows the sender among the buddies at once. Refused on the way, it leaves them asking,
// as the server still has them, and a second Accept from the requests tab goes through.
TEST_F(ChallengeFaults, ABuddyAcceptanceThatIsRefusedLeavesTheRequestPending) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUp");
    Wire().faults.Script({FaultRule::Request, "/buddy/request", {.isRefused = true}});
    game->Press("BuddyRequestPopUp/PopupElements/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
    const PlayerBuddyData& lists = PlayerDataHandler::GetPlayerBuddyData();
    EXPECT_EQ(Ids(lists.buddyList), std::vector<std::string>{});
    EXPECT_EQ(Ids(lists.pendingBuddyList), std::vector{ravi.id});
    EXPECT_EQ(Server().buddies.BuddiesOf(Profile()._id), std::vector<std::string>{});

    game->Wait(6);
    game->Press("BtnBuddy");
    game->Wait(1);
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Wait(1);
    game->Press("BuddiesContentParent/ImgBg/PopUpBuddyRequest/Parent/Viewport/Content/" + ravi.id +
                "/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(Server().buddies.BuddiesOf(Profile()._id), std::vector{ravi.id});
    EXPECT_EQ(Ids(lists.buddyList), std::vector{ravi.id});
    EXPECT_EQ(Ids(lists.pendingBuddyList), std::vector<std::string>{});
}

// Leaving a match for a challenge whose answer cannot be read returns to the menu, and gives the challenge
// up, since a seat may be hidden in that answer.
TEST_F(ChallengeFaults, AChallengeTakenFromAMatchWhoseAnswerIsGarbledLeavesNoSeat) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    EnterPublicMatch();
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "LEAVE_GAME");
    Wire().faults.Script({FaultRule::ToGame, "[\"", {.isGarbled = true}});
    game->Press("LeaveGameScreen/Parent/BtnYes");
    game->Wait(2);
    EXPECT_EQ(game->Screen(), "MainMenu");
    ExpectNoSeatAt(ravi);
}

// An answer that does not decipher may hide a seat: the challenge is given up where it was accepted, which
// frees the seat, and the answer to the next acceptance is taken for what it is; from the challenges tab as
// from the popup.
class GarbledChallengeAnswer : public ChallengeFaults, public testing::WithParamInterface<bool> {};

TEST_P(GarbledChallengeAnswer, GivesTheChallengeUpAndTheNextAcceptanceSeatsThePlayer) {
    const bool isFromTheTab = GetParam();
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    std::string accept = "PopupElements/BtnAccept";
    if (isFromTheTab) {
        std::string row;
        ASSERT_NO_FATAL_FAILURE(OpenTheOnlyChallengesRow(row));
        accept = row + "BtnAccept";
    }
    const std::string shown = game->Screen();
    // The first frame after the request is its answer.
    Wire().faults.Script({FaultRule::ToGame, "[\"", {.isGarbled = true}});
    game->Press(accept);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), isFromTheTab ? shown : "MainMenu");
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
    ExpectNoSeatAt(ravi);

    if (isFromTheTab) game->Hit(Key::Back);
    game->Wait(4);
    ASSERT_EQ(game->Screen(), "MainMenu");
    Wire().sentFrames.clear();
    Invite(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    game->Wait(2);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(ravi.id));
    EXPECT_EQ(Sent("leave"), 0);
}

INSTANTIATE_TEST_SUITE_P(ChallengeFaults, GarbledChallengeAnswer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromTheTab" : "FromThePopup";
                         });

}  // namespace
}  // namespace Tarvelo
