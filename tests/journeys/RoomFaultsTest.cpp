// Rooms and lobbies on a network that is slow, and with other players' pushes at unlucky moments. The
// server must agree with the screen: no seat at a table that the screen does not show, and a stake taken
// once.
#include "data/profile/BuddyRecords.h"
#include "data/table/TableMessages.h"
#include "net/NetworkConstant.h"
#include "online/rooms/RoomRequest.h"
#include "tests/support/WaitingRooms.h"
#include "tools/drive/FaultPlan.h"

namespace Tarvelo {
namespace {

const Json kBuddyRequest{{"sName", "Budi"}, {"_buddyId", "budi-1"}};

// A popup over the room would stop its handlers while the table started, and start the room afresh when
// it closed: a second request, and a second table and stake.
TEST_F(WaitingRooms, ABuddyRequestWhileThePublicTableStartsLeavesOneTableAndOneStake) {
    LaunchOnline();
    // A new account's wallet.
    ASSERT_EQ(Root().inventoryManager->GetCoins(), 2500);
    ASSERT_EQ(Account().nTotalChips, 2500U);
    SetUpPublic(2);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(5.5);
    ASSERT_EQ(Sent("LUDO_public_room"), 1);
    // The server seats computer players 15 s after the request, while the popup would be shown.
    game->Wait(12);
    Push("newBuddyRequest", kBuddyRequest);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::has_sent_you_a_Buddy_Request));

    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 15));
    game->Wait(10);
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), 2250);
    EXPECT_EQ(Account().nTotalChips, 2250U);
    ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id)->id, GamePlayPrefs::RunningGameTableId.Get());
    // The request waits among the others, to be answered from the buddies list.
    EXPECT_FALSE(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList.empty());
}

// Each screen that waits at a table keeps waiting through a buddy request: it asks for nothing again,
// and its countdown goes on.
TEST_F(WaitingRooms, EveryScreenAtATableHearsABuddyRequestAsAToast) {
    LaunchOnline();
    struct Case {
        Games game;
        int state;
        std::string screen;
        // What the screen sends once when it opens, and again when it starts afresh.
        std::string asked;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases{
        {Games::LUDO, UiScreenState::WaitingForPlayerScreenOMP4p, "WaitingForPlayerScreenOMP4p",
         "LUDO_public_room", [] { SetUpPublic(4); }},
        {Games::LUDO, UiScreenState::ResumingPopup, "ResumingPopup", "tableInit",
         [] { GamePlayPrefs::RunningGameTableId.Set("gone"); }},
        {Games::SNL, UIState::WaitingForPlayerScreenOMP2p, "WaitingForPlayerScreenOMP2p", "SNL_public_room",
         [] {
             SNL::SNLConstants::Run().selectedLobbyIndex = 1;
             SNL::SNLConstants::Run().selectedLobbyEntryAmount = kLobby1Stake;
         }},
        {Games::SNL, UIState::ResumingPopup, "ResumingPopup", "tableInit",
         [] { GamePlayPrefs::RunningGameTableId.Set("gone"); }},
    };
    for (const Case& room : cases) {
        SCOPED_TRACE(room.screen + (room.game == Games::SNL ? " of Snakes and Ladders" : " of Ludo"));
        if (room.game != Root().currGameType) SwitchToSnakesAndLadders();
        room.setUp();
        OpenScreen(room.state);
        game->Wait(6);
        const int asked = Sent(room.asked);
        ASSERT_GE(asked, 1);
        Push("newBuddyRequest", kBuddyRequest);
        EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::has_sent_you_a_Buddy_Request));
        // Longer than the popup would have stayed.
        game->Wait(8);
        EXPECT_EQ(game->Screen(), room.screen);
        EXPECT_EQ(Sent(room.asked), asked);

        LeaveAnyTableForTheMenu();
    }
}

// The player leaves a private lobby while its request is on its way: the room that the server grants
// afterwards is given up, and no table waits for the player.
TEST_F(WaitingRooms, ARoomGrantedAfterThePrivateLobbyWasLeftIsGivenUp) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        SCOPED_TRACE(isSnl ? "Snakes and Ladders" : "Ludo");
        if (isSnl) SwitchToSnakesAndLadders();
        const std::uint64_t coins = Account().nTotalChips;
        OpenScreen(StateOfCurrentGame(UiScreenState::PlayWithFriendsScreen, UIState::PMPLobbySelection));
        game->Wait(0.5);
        Wire().faults.Script({FaultRule::ToServer,
                              isSnl ? "SNL_private_room" : "LUDO_private_room",
                              {.delay = FromSeconds(6)}});
        game->Press("CreateRoom/BtnCreateRoom");
        game->Hit(Key::Back);
        game->Wait(10);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_TRUE(IsAtNoOpenTable());
        EXPECT_EQ(Account().nTotalChips, coins);
    }
}

// Create pressed twice while the first request is on its way, the second after another player count was
// chosen: the second press asks for nothing, and the table that the late answer grants is left once it
// finds the player in the menu.
TEST_F(WaitingRooms, ASecondPressWhileThePrivateRoomIsAskedForLeavesNoSeat) {
    LaunchOnline();
    const std::uint64_t coins = Account().nTotalChips;
    OpenScreen(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(25)}});
    game->Press("CreateRoom/BtnCreateRoom");
    Root().prefabsDataManager->staticsOfPrivateMPMode.classicData.at(0).numberOfUsers = 4;
    game->Press("CreateRoom/BtnCreateRoom");
    game->Hit(Key::Back);
    game->Wait(30);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    EXPECT_TRUE(IsAtNoOpenTable());
    EXPECT_EQ(Account().nTotalChips, coins);
}

// A room request that cannot go out, the socket being down, is given up and told: in the Ludo lobby also
// one that first waited for the exchange that a level up asks for. Create works again once the socket is
// back.
TEST_F(WaitingRooms, ARoomRequestThatCannotGoOutIsToldAndCreateWorksAgain) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        for (const bool isHeld : {false, true}) {
            if (isSnl && isHeld) continue;
            SCOPED_TRACE(std::string(isSnl ? "Snakes and Ladders" : "Ludo") + (isHeld ? ", held" : ""));
            if (isSnl) SwitchToSnakesAndLadders();
            OpenScreen(StateOfCurrentGame(UiScreenState::PlayWithFriendsScreen, UIState::PMPLobbySelection));
            game->Wait(0.5);
            Wire().faults.Script({FaultRule::Connect, "", {.isLost = true}, FaultRule::kAlways});
            Wire().DropConnections();
            ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 1));
            // As after a level up: the server is asked for the profile before the room.
            if (isHeld) PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
            game->Press("CreateRoom/BtnCreateRoom");
            ASSERT_TRUE(game->WaitUntil([] { return PlayerDataHandler::Run().is4in1AlreadyCalled != 2; }, 5));
            game->Wait(0.5);
            EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Connecting_to_server_));

            Wire().faults.ClearScript();
            ASSERT_TRUE(game->WaitUntil(IsConnected, 15));
            game->Wait(4);
            game->Press("CreateRoom/BtnCreateRoom");
            game->Wait(1);
            EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
            const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
            ASSERT_NE(table, nullptr);
            Root().socketHandler->CallEmit("leave", Json{{"_tableId", table->id}});
            Screens().TransitionToSingleState(MainMenuState());
            game->Wait(1);
        }
    }
}

// Two lobby requests in different words are on their way as the player goes back to the menu: each may
// grant a table of its own, and each such table is left when its answer comes.
TEST_F(WaitingRooms, EveryLateAnswerOfALeftLobbyLeavesItsTable) {
    LaunchOnline();
    const std::uint64_t coins = Account().nTotalChips;
    OpenScreen(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    game->Hit(Key::Back);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(5)}});
    for (const int players : {2, 4}) {
        RoomRequest request = RoomRequest::Direct(std::string(NetworkConstant::LUDO_PRIVATE_ROOM));
        request.payload = {{"vPrivateCode", "newTable"},
                           {"iMaxPlayer", std::to_string(players)},
                           {"iLobbyId", "1"},
                           {"iLobbyChips", std::to_string(kLobby1Stake)}};
        request.isLobbyAwaiting = true;
        ASSERT_TRUE(request.Send());
    }
    game->Wait(10);
    EXPECT_EQ(Sent("LUDO_private_room"), 2);
    EXPECT_TRUE(IsAtNoOpenTable());
    EXPECT_EQ(Account().nTotalChips, coins);
}

// A notice laid over the room would hide it, and the room would let its table go. It waits for the
// menus: after Back in the free window, or after the match that the table starts.
TEST_F(WaitingRooms, AServerNoticeInAPublicRoomWaitsForTheMenus) {
    LaunchOnline();
    const Json notice{{"title", "News"}, {"message", "Hello"}};
    const auto expectNoticeShown = [&] {
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GeneralNotificationPopup"; }, 5));
        game->Wait(0.5);
        EXPECT_EQ(game->TextAt("TxtMesage"), "Hello");
        game->Press("BtnOk");
    };

    SetUpPublic(2);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(2);
    Push("generalNotification", notice);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    game->Hit(Key::Back);
    expectNoticeShown();
    EXPECT_EQ(Sent("LUDO_public_room"), 0);

    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(17);
    ASSERT_EQ(Sent("LUDO_public_room"), 1);
    Push("generalNotification", notice);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 15));
    game->Wait(5);
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
    EXPECT_EQ(Account().nTotalChips, 2250U);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), 2250);
    ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id)->id, GamePlayPrefs::RunningGameTableId.Get());

    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Focus("BtnYes");
    game->Hit(Key::Select);
    // The advertisement after the match lies over the notice until it is closed.
    game->Press("Interstitial/Frame/BtnClose");
    expectNoticeShown();
}

// The server grants a private room, and its answer is lost with the socket. Once the socket is back, the
// game learns of the room: the lobby that still waits opens it, and one that was left gives it up. The
// server agrees with the screen either way, and takes nothing for the room.
TEST_F(WaitingRooms, APrivateRoomWhoseAnswerWasLostWithTheSocketIsShownOrGivenUp) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        if (isSnl) SwitchToSnakesAndLadders();
        for (const bool isLeft : {false, true}) {
            SCOPED_TRACE(std::string(isSnl ? "Snakes and Ladders" : "Ludo") + (isLeft ? ", left" : ""));
            const std::uint64_t coins = Account().nTotalChips;
            OpenScreen(StateOfCurrentGame(UiScreenState::PlayWithFriendsScreen, UIState::PMPLobbySelection));
            game->Wait(0.5);
            const std::string asked = isSnl ? "SNL_private_room" : "LUDO_private_room";
            Wire().faults.Script({FaultRule::ToServer, asked, {.delay = FromSeconds(2), .isLost = true}});
            game->Press("CreateRoom/BtnCreateRoom");
            if (isLeft) game->Hit(Key::Back);
            ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 4));
            ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
            ASSERT_TRUE(game->WaitUntil(IsConnected, 15));
            game->Wait(3);

            const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
            if (isLeft) {
                EXPECT_EQ(game->Screen(), "MainMenu");
                EXPECT_TRUE(table == nullptr || !table->IsOpen());
            } else {
                EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(table->id, GamePlayPrefs::GetConnectedRoomData().value_or(GetRoom{})._tableId);
                EXPECT_EQ(game->TextAt("TxtRoomCodeValues"), table->code);
            }
            EXPECT_EQ(Account().nTotalChips, coins);

            LeaveAnyTableForTheMenu();
        }
    }
}

// A private room of either game keeps its table through a buddy request and a challenge, which are told in
// toasts, and starts its match once though the records of the start come late and twice.
TEST_F(WaitingRooms, APrivateRoomKeepsItsTableThroughPushesAndALateDoubledStart) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        SCOPED_TRACE(isSnl ? "Snakes and Ladders" : "Ludo");
        const std::string asked = isSnl ? "SNL_private_room" : "LUDO_private_room";
        if (isSnl) {
            SwitchToSnakesAndLadders();
            OpenScreen(UIState::WaitingForPlayerScreen);
            game->Wait(0.5);
            Root().socketHandler->CallEmit(
                asked, Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
            game->Wait(1);
        } else {
            OpenPrivateRoom();
        }
        const std::string room = game->Screen();
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        const std::string code = GamePlayPrefs::GetRoomCode.Get();
        ASSERT_EQ(Sent(asked), 1);

        Push("newBuddyRequest", kBuddyRequest);
        EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::has_sent_you_a_Buddy_Request));
        game->Wait(4);
        Push("newInvitation",
             {{"eGameType", isSnl ? "SNL" : "LUDO"}, {"vPrivateCode", "1111"}, {"iLobbyChips", 500}});
        EXPECT_EQ(game->TextAt("Toast/txtMsg2"), "has challenged you for a bet of 500 Coins");
        game->Wait(4);
        EXPECT_EQ(game->Screen(), room);
        EXPECT_EQ(Sent(asked), 1);
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id)->code, code);

        Wire().faults.Script({FaultRule::ToGame,
                              "tableInit",
                              {.delay = FromSeconds(6), .isDoubled = true},
                              FaultRule::kAlways});
        Stranger friendly = Join(isSnl ? "tv-snl-friend" : "tv-friend");
        Emit(friendly, asked, {{"vPrivateCode", code}, {"iLobbyChips", kLobby1Stake}});
        if (!isSnl) {
            game->Wait(7);
            game->Press("BtnPlay");
            ASSERT_EQ(Sent("startPvtTableGame"), 1);
        }
        game->Wait(3);
        EXPECT_EQ(game->Screen(), room);
        const std::string match = isSnl ? "InGameUi" : "GameState";
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == match; }, 15));
        game->Wait(8);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - static_cast<std::int64_t>(kLobby1Stake));
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins) - kLobby1Stake);
        Wire().faults.ClearScript();
    }
}

// The private Ludo room is left before its answer has come, as after accepting a challenge: the table that
// the server grants afterwards must not keep the player. (The room of Snakes and Ladders locks its back
// key at that moment.)
TEST_F(WaitingRooms, APrivateRoomLeftBeforeItsAnswerKeepsNoSeat) {
    LaunchOnline();
    const std::uint64_t coins = Account().nTotalChips;
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.delay = FromSeconds(4)}});
    Root().socketHandler->CallEmit(
        "LUDO_private_room",
        Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    game->Wait(0.5);
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Focus("QuitRoomPopup/Parent/BtnYes");
    game->Hit(Key::Select);
    game->Wait(8);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_TRUE(IsAtNoOpenTable());
    EXPECT_EQ(Account().nTotalChips, coins);
}

// A public room of either game, as it is set up and opened.
struct PublicRoomCase {
    std::string screen;
    Games game;
    int state;
    std::string asked;
    std::uint64_t stake;
    std::string match;
};

std::vector<PublicRoomCase> PublicRoomCases() {
    return {{"WaitingForPlayerScreenOMP2p", Games::LUDO, UiScreenState::WaitingForPlayerScreenOMP2p,
             "LUDO_public_room", 250, "GameState"},
            {"WaitingForPlayerScreenOMP4p", Games::LUDO, UiScreenState::WaitingForPlayerScreenOMP4p,
             "LUDO_public_room", 250, "GameState"},
            {"WaitingForPlayerScreenOMP2p", Games::SNL, UIState::WaitingForPlayerScreenOMP2p,
             "SNL_public_room", 100, "InGameUi"}};
}

std::string NameOf(const PublicRoomCase& room) {
    return room.screen + (room.game == Games::SNL ? " of Snakes and Ladders" : " of Ludo");
}

void SetUpPublicRoom(const PublicRoomCase& room) {
    if (room.game == Games::SNL) {
        SNL::SNLConstants::Run().selectedLobbyIndex = 1;
        SNL::SNLConstants::Run().selectedLobbyEntryAmount = room.stake;
    } else {
        SetUpPublicLudoTable(room.state == UiScreenState::WaitingForPlayerScreenOMP4p ? 4 : 2, 0, room.stake);
    }
}

// The request reaches the server late, which starts the table two seconds before the room's countdown
// ends, while the room waits for the first turn. The table runs, so its match is played: the countdown
// would have closed the room on a stake taken and a match never shown.
TEST_F(WaitingRooms, APublicTableThatStartsAsTheCountdownEndsIsPlayed) {
    LaunchOnline();
    for (const PublicRoomCase& room : PublicRoomCases()) {
        SCOPED_TRACE(NameOf(room));
        if (room.game != Root().currGameType) SwitchToSnakesAndLadders();
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        SetUpPublicRoom(room);
        // Sent at 5 s, seen at 23 s, and the server seats computer players 15 s later.
        Wire().faults.Script({FaultRule::ToServer, room.asked, {.delay = FromSeconds(18)}});
        OpenScreen(room.state);
        game->Wait(38.5);
        ASSERT_EQ(game->Screen(), room.screen);
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == room.match; }, 10));
        game->Wait(3);
        EXPECT_EQ(game->Screen(), room.match);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - static_cast<std::int64_t>(room.stake));
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins) - room.stake);
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id)->id, GamePlayPrefs::RunningGameTableId.Get());

        Root().socketHandler->CallEmit("leave", Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
        game->Wait(1);
        Screens().TransitionToSingleState(StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu));
        game->Wait(2);
    }
}

// A room request that a proxy sends on twice is one request of the game's, and one table and one stake on
// the server: the monkey's check of the stakes counts only what the game sent.
TEST_F(WaitingRooms, ARoomRequestDoubledOnItsWayTakesOneStake) {
    LaunchOnline();
    for (const PublicRoomCase& room : PublicRoomCases()) {
        SCOPED_TRACE(NameOf(room));
        if (room.game != Root().currGameType) SwitchToSnakesAndLadders();
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        SetUpPublicRoom(room);
        Wire().sentFrames.clear();
        Wire().faults.Script({FaultRule::ToServer, room.asked, {.isDoubled = true}});
        OpenScreen(room.state);
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == room.match; }, 40));
        game->Wait(3);
        EXPECT_EQ(Sent(room.asked), 1);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - static_cast<std::int64_t>(room.stake));
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins) - room.stake);

        Root().socketHandler->CallEmit("leave", Json{{"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
        game->Wait(1);
        Screens().TransitionToSingleState(StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu));
        game->Wait(2);
    }
}

// The countdown ends with no table running: the room gives up the seat that its request took, also when
// the answer comes only after the room has closed, and when others wait at the table with the player.
// The server would otherwise start that table unseen, and take the stake for it.
TEST_F(WaitingRooms, APublicRoomWhoseCountdownEndsKeepsNoSeat) {
    LaunchOnline();
    struct Case {
        PublicRoomCase room;
        // How late the request reaches the server: before the countdown ends, or after.
        int late;
        bool hasStranger = false;
        std::string after = "NoTableFoundPopUp";
    };
    const std::vector<PublicRoomCase> rooms = PublicRoomCases();
    const std::vector<Case> cases{{rooms[0], 25}, {rooms[0], 36}, {rooms[1], 25, true, "MainMenu"},
                                  {rooms[1], 36}, {rooms[2], 25}, {rooms[2], 36}};
    int strangers = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.room) + ", " + std::to_string(test.late) + " s late" +
                     (test.hasStranger ? ", with a stranger" : ""));
        if (test.room.game != Root().currGameType) SwitchToSnakesAndLadders();
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        SetUpPublicRoom(test.room);
        // The four-seat room ends by the table record that it holds, which is the last case's.
        GamePlayPrefs::GetTableInit() = {};
        // A fresh socket, whose pings the late request holds back less long than the server waits.
        Wire().DropConnections();
        ASSERT_TRUE(game->WaitUntil(IsConnected, 15));
        game->Wait(1);
        Wire().faults.Script({FaultRule::ToServer, test.room.asked, {.delay = FromSeconds(test.late)}});
        OpenScreen(test.room.state);
        game->Wait(31);
        if (test.hasStranger) {
            Stranger other = Join("tv-public-" + std::to_string(++strangers));
            Emit(other, test.room.asked,
                 {{"nChipsToAdd", "0"},
                  {"nGemsToAdd", "0"},
                  {"iMaxPlayer", 4},
                  {"iLobbyId", 2},
                  {"iLobbyChips", test.room.stake}});
        }
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == test.after; }, 12));
        game->Wait(25);
        EXPECT_TRUE(IsAtNoOpenTable());
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins));
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);

        Screens().TransitionToSingleState(StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu));
        game->Wait(2);
    }
}

// The coins and gems pending when a room request goes out are the server's once, whether the socket dropped
// with the request before the server had it, or with its answer after the server had booked them; the game
// asks for a room again once it is back, and a private lobby asks again in the very same words.
TEST_F(WaitingRooms, PendingAmountsOfARoomRequestLostWithTheSocketAreBookedOnce) {
    LaunchOnline();
    const struct {
        const char* name;
        const char* asked;
        Fate fate;
    } cases[] = {
        {"a public request that never arrived", "LUDO_public_room", {.isRefused = true}},
        {"a public request whose answer was lost", "LUDO_public_room", {.isLost = true}},
        {"a private lobby's request that never arrived", "LUDO_private_room", {.isRefused = true}},
        {"a private lobby's request whose answer was lost", "LUDO_private_room", {.isLost = true}},
    };
    for (const auto& [name, asked, fate] : cases) {
        SCOPED_TRACE(name);
        const bool isPublic = std::string_view(asked) == "LUDO_public_room";
        const StandIn::Account before = Account();
        Root().inventoryManager->AddCoins(300, true);
        Root().inventoryManager->AddDiamonds(4, true);
        Wire().faults.Script({FaultRule::ToServer, asked, fate});
        if (isPublic) {
            SetUpPublic(2);
            ASSERT_TRUE(PublicRoom::BuildRoomRequest(false).Send());
        } else {
            OpenScreen(UiScreenState::PlayWithFriendsScreen);
            game->Wait(0.5);
            game->Press("CreateRoom/BtnCreateRoom");
        }
        ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 4));
        ASSERT_TRUE(game->WaitUntil(IsConnected, 15));
        game->Wait(2);
        if (isPublic) {
            ASSERT_TRUE(PublicRoom::BuildRoomRequest(false).Send());
        }
        game->Wait(3);

        EXPECT_EQ(Account().nTotalChips, before.nTotalChips + 300);
        EXPECT_EQ(Account().nTotalGems, before.nTotalGems + 4);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), Account().nTotalChips);
        EXPECT_EQ(Root().inventoryManager->GetDiamonds(), Account().nTotalGems);
        EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
        EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0);
        EXPECT_EQ(PlayerConstants::UnsettledReport.Get(), "");

        LeaveAnyTableForTheMenu();
    }
}

// Signed in on a second device, the player is taken from the room to the main menu and told why. The
// table that the room waited at must go too, though the server hears nothing else that this television
// sends until the other has gone; else a private table holds the player for a quarter of an hour, and a
// public one starts unseen and takes the stake.
TEST_F(WaitingRooms, SignedInElsewhereTheTableThatTheRoomWaitedAtIsLeft) {
    LaunchOnline();
    const std::int64_t coins = Root().inventoryManager->GetCoins();
    for (const bool isPrivate : {true, false}) {
        SCOPED_TRACE(isPrivate ? "the private room's picker" : "a public room");
        if (isPrivate) {
            OpenPrivateRoom();
            game->Press("WaitingForPlayerScreen/P2/BtnAddPlayer");
            ASSERT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
        } else {
            SetUpPublic(2);
            OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
            game->Wait(6);
        }
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
        {
            const SocketProbe elsewhere(Service<Network>(), Origin(), NetworkConstant::AccessToken(), {});
            game->Wait(4);
            EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
        }
        game->Wait(6);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
        game->Wait(15);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins));
        game->Press("BtnOk");
        game->Press("BtnOk");
        ASSERT_EQ(game->Screen(), "MainMenu");
    }
}

// The same, at a challenger's table that its owner starts while the other device is still there: the
// room's leave must have freed the seat, or the table takes the stake of a player who left it.
TEST_F(WaitingRooms, SignedInElsewhereAChallengersTableStartedAtOnceTakesNoStake) {
    LaunchOnline();
    const std::int64_t coins = Root().inventoryManager->GetCoins();
    Stranger owner = SitAtThePrivateTableOf("tv-owner");
    ASSERT_EQ(Server().tables.TableOf(owner.id)->seats.size(), 2U);

    const SocketProbe elsewhere(Service<Network>(), Origin(), NetworkConstant::AccessToken(), {});
    game->Wait(4);
    ASSERT_EQ(game->Screen(), "GeneralNotificationPopup");
    Emit(owner, "startPvtTableGame", {{"_tableId", Server().tables.TableOf(owner.id)->id}});
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
}

// The answer of an exchange comes late, after a table has started and taken the stake: its profile, made
// before, lacks the stake, and must not give it back to the wallet.
TEST_F(WaitingRooms, AProfileMadeBeforeTheTableStartedLeavesTheStakeTaken) {
    LaunchOnline();
    const std::int64_t coins = Root().inventoryManager->GetCoins();
    Stranger owner = SitAtThePrivateTableOf("tv-owner");
    ASSERT_EQ(Server().tables.TableOf(owner.id)->seats.size(), 2U);

    Wire().faults.Script({FaultRule::Request, "/player/profile", {.delay = FromSeconds(20)}});
    PlayerDataHandler::Send4in1Request();
    game->Wait(1);
    Emit(owner, "startPvtTableGame", {{"_tableId", Server().tables.TableOf(owner.id)->id}});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
    ASSERT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins) - kLobby1Stake);
    ASSERT_TRUE(game->WaitUntil([] { return !PlayerDataHandler::IsExchangeInFlight(); }, 25));
    game->Wait(1);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins - static_cast<std::int64_t>(kLobby1Stake));
}

// A room granted while the lobby of Snakes and Ladders still slides in opens all the same: refused, the
// player would stay in the lobby, seated at a table that no screen shows.
TEST_F(WaitingRooms, APrivateRoomGrantedWhileTheLobbySlidesInOpens) {
    LaunchOnline();
    SwitchToSnakesAndLadders();
    OpenScreen(UIState::PMPLobbySelection);
    game->Wait(1.0 / 30);
    ASSERT_TRUE(Screens().isInTransition);
    ASSERT_THAT(game->FocusPath(), testing::HasSubstr("BtnCreateRoom"));
    game->Hit(Key::Select);
    game->Wait(1);
    ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
}

// The room's answer names its table, and the table's record, lost with the socket, never comes: quit, the
// room must leave the table that its answer granted.
TEST_F(WaitingRooms, APrivateRoomWhoseTableRecordWasLostLeavesItsTableWhenQuit) {
    LaunchOnline();
    OpenScreen(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    Wire().faults.Script({FaultRule::ToGame, "tableInit", {.isLost = true}});
    game->Press("CreateRoom/BtnCreateRoom");
    ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
    ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 4));
    ASSERT_TRUE(game->WaitUntil(IsConnected, 15));
    game->Wait(2);
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("QuitRoomPopup/Parent/BtnYes");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

// A buddy invited from the picker of a private room whose table record came unreadable: the picker goes back
// to the room, which keeps its table and sends the invitation with its record once that comes, here as a
// second player joins. It left for a new room instead, and the server held the player at the first table
// while the menus showed.
TEST_F(WaitingRooms, ABuddyInvitedBeforeTheRoomsRecordCameKeepsTheRoomAndItsTable) {
    LaunchOnline();
    Stranger buddy = Join("tv-buddy");
    Server().database.Run("INSERT INTO buddies (sender, receiver, status, since) VALUES (?, ?, 1, ?)",
                          {buddy.id, Profile()._id, "2027-01-01T00:00:00Z"});
    OpenScreen(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    Wire().faults.Script({FaultRule::ToGame, "tableInit", {.isGarbled = true}});
    game->Press("CreateRoom/BtnCreateRoom");
    ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    const std::string tableId = table->id;
    const std::string code = table->code;
    game->Wait(1);
    game->Press("Dialogues/PlayerSearch/BtnClose");
    game->Press("P2/BtnAddPlayer");
    game->Wait(2);
    ASSERT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
    game->Press("BtnInvite");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id)->id, tableId);
    EXPECT_EQ(CountOf(NetworkConstant::SEND_PRIVATE_INVITATION_HTTP), 0);

    Stranger second = Join("tv-second");
    Emit(second, "LUDO_private_room", {{"vPrivateCode", code}, {"iLobbyChips", kLobby1Stake}});
    game->Wait(1);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), tableId);
    EXPECT_EQ(CountOf(NetworkConstant::SEND_PRIVATE_INVITATION_HTTP), 1);
    EXPECT_EQ(game->Errors(), 0);
}

// A "leave" on its way dies with its connection, and with the run: quit, the room's table must go all the
// same, on the next connection or in the next run.
TEST_F(WaitingRooms, AQuitRoomWhoseLeaveNeverReachedTheServerIsLeftOnTheNextConnection) {
    LaunchOnline();
    const struct {
        const char* name;
        FaultRule rule;
        bool isDropped;
        bool isClosed;
    } cases[] = {
        {"refused", {FaultRule::ToServer, "\"leave\"", {.isRefused = true}}, false, false},
        {"late, the game closed meanwhile",
         {FaultRule::ToServer, "\"leave\"", {.delay = FromSeconds(30)}},
         false,
         true},
        {"sent while the socket was down", {FaultRule::Connect, "", {.delay = FromSeconds(8)}}, true, false},
    };
    for (const auto& [name, rule, isDropped, isClosed] : cases) {
        SCOPED_TRACE(name);
        OpenScreen(UiScreenState::PlayWithFriendsScreen);
        game->Wait(0.5);
        game->Press("CreateRoom/BtnCreateRoom");
        ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
        Wire().faults.Script(rule);
        if (isDropped) {
            Wire().DropConnections();
            ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 1));
        }
        game->Hit(Key::Back);
        game->Wait(0.5);
        game->Press("QuitRoomPopup/Parent/BtnYes");
        if (isClosed) {
            game->Restart();
            game->ReachMainMenu();
        }
        ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 15));
        game->Wait(2);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
        GoBack();
        game->Wait(1);
    }
}

// The lobbies live with their game's scene. A lobby left for the other game before its answer came is gone
// when the answer comes, late or asked for again once the socket is back: the table is left all the same.
TEST_F(WaitingRooms, APrivateRoomAskedForByALobbyOfTheOtherGameIsLeftWhenItsAnswerComes) {
    LaunchOnline();
    const struct {
        const char* name;
        Fate fate;
    } cases[] = {
        {"late", {.delay = FromSeconds(6)}},
        {"lost with the socket", {.delay = FromSeconds(2), .isLost = true}},
    };
    for (const auto& [name, fate] : cases) {
        SCOPED_TRACE(name);
        SwitchToSnakesAndLadders();
        OpenScreen(UIState::PMPLobbySelection);
        game->Wait(0.5);
        Wire().faults.Script({FaultRule::ToServer, "SNL_private_room", fate});
        game->Press("CreateRoom/BtnCreateRoom");
        game->Hit(Key::Back);
        Root().TransitToGame(Games::LUDO);
        ASSERT_TRUE(
            game->WaitUntil([] { return BV::GameController::GetInstance() && Root().isAppInitialized; }, 30));
        ASSERT_TRUE(game->WaitUntil([this] { return Sent("SNL_private_room") > 0 && IsConnected(); }, 15));
        game->Wait(8);
        EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
}

// The game is ended, as by a power cut, while a room's request is on its way: the server seats the player
// at a table that the game that starts again has never heard of, and that would start, and take the stake,
// while the player sits in the menu. Once back online the game asks again in the same words, which the
// server answers with that table, and leaves it.
TEST_F(WaitingRooms, ARoomRequestCutShortByAnEndOfTheGameLeavesNoSeat) {
    LaunchOnline();
    struct Case {
        std::string name;
        Games game;
        std::string asked;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"the public room of Ludo", Games::LUDO, "LUDO_public_room",
         [&] {
             SetUpPublic(2);
             OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
             game->Wait(6);
         }},
        {"the public room of Snakes and Ladders", Games::SNL, "SNL_public_room",
         [&] {
             SNL::SNLConstants::Run().selectedLobbyIndex = 1;
             SNL::SNLConstants::Run().selectedLobbyEntryAmount = kLobby1Stake;
             OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
             game->Wait(6);
         }},
        {"a private room of Ludo", Games::LUDO, "LUDO_private_room",
         [&] {
             OpenScreen(UiScreenState::PlayWithFriendsScreen);
             game->Wait(0.5);
             game->Press("CreateRoom/BtnCreateRoom");
         }},
        {"a private room of Snakes and Ladders", Games::SNL, "SNL_private_room",
         [&] {
             OpenScreen(UIState::PMPLobbySelection);
             game->Wait(0.5);
             game->Press("CreateRoom/BtnCreateRoom");
         }},
    };
    for (const Case& room : cases) {
        SCOPED_TRACE(room.name);
        if (room.game == Games::SNL) SwitchToSnakesAndLadders();
        const std::int64_t coins = Root().inventoryManager->GetCoins();
        ASSERT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins));
        Wire().faults.Script({FaultRule::ToServer, room.asked, {.isLost = true}});
        room.open();
        ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 2));
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);

        game->Restart();
        game->ReachMainMenu();
        ASSERT_TRUE(game->WaitUntil(IsConnected, 20));
        // Longer than the public table waits before it starts with computer players.
        game->Wait(25);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_TRUE(IsAtNoOpenTable());
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(coins));
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
    }
}

// The same end of the game, when the answer to the request asked again does not decipher: it names no table,
// and the request goes out once more, which the server answers with the same table.
TEST_F(WaitingRooms, ARoomAskedForAgainWhoseAnswerIsGarbledLeavesNoSeat) {
    ASSERT_NO_FATAL_FAILURE(LeaveALobbysRoomUnsettled());

    // The first answer on the new connection is the asked-again request's.
    Wire().faults.Script({FaultRule::ToGame, "430[\"", {.isGarbled = true}});
    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil(IsConnected, 20));
    game->Wait(5);
    EXPECT_EQ(Wire().faults.injected["garbled"], 1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
    EXPECT_EQ(game->Errors(), 0);
}

// The same end of the game at the other moments of a public room's life. A table that still waits is left
// at the next start; one that runs is the menu's to resume, with the stake taken once, on the server and
// on the screen alike.
TEST_F(WaitingRooms, APublicRoomEndedWithTheGameLeavesNoUnseenSeatAndOneStake) {
    LaunchOnline();
    struct Case {
        std::string name;
        // After the room opened.
        double ended;
        double away = 0;
        bool runs = false;
        // The table's records come late: the stake is taken on the server, and not yet on the screen.
        bool isUnheard = false;
    };
    const std::vector<Case> cases{
        {"while its countdown runs", 8},
        // The server lets the table start without a player who has gone.
        {"while its countdown runs, for longer than the table waits", 8, 20},
        {"once its table runs", 22, 0, true},
        {"once its table runs, before the room hears it", 22, 0, true, true},
    };
    for (const Case& moment : cases) {
        SCOPED_TRACE(moment.name);
        const std::uint64_t coins = Account().nTotalChips;
        ASSERT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(coins));
        SetUpPublic(2);
        if (moment.isUnheard)
            Wire().faults.Script({FaultRule::ToGame, "tableInit", {.delay = FromSeconds(40)}});
        OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
        game->Wait(moment.ended);
        const StandIn::Table* asked = Server().tables.TableOf(Profile()._id);
        ASSERT_NE(asked, nullptr);
        const std::string tableId = asked->id;

        game->Restart(FromSeconds(moment.away));
        game->ReachMainMenu();
        ASSERT_TRUE(game->WaitUntil(IsConnected, 20));
        game->Wait(20);
        const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
        if (moment.runs) {
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->id, tableId);
            EXPECT_EQ(table->status, TableStatus::Running);
            EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), tableId);
            EXPECT_EQ(Account().nTotalChips, coins - kLobby2Stake);
            EXPECT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(Account().nTotalChips));
            game->Press("BtnOnlineMode");
            EXPECT_EQ(game->Screen(), "ResumingPopup");
            EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
            EXPECT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(coins - kLobby2Stake));
            // Given up, so that the next case starts from the menu with a free seat.
            Root().socketHandler->CallEmit("leave", Json{{"_tableId", tableId}});
            game->Wait(2);
            game->Restart();
            game->ReachMainMenu();
            ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
            game->Wait(3);
        } else {
            EXPECT_TRUE(table == nullptr || !table->IsOpen());
            EXPECT_EQ(Account().nTotalChips, coins);
        }
        EXPECT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(Account().nTotalChips));
    }
}

// A lobby's answer that does not decipher names no table, though the server has seated the player at one:
// it is asked for again in the same words, and the table that the answer then names is shown, or left when
// the lobby was.
TEST_F(WaitingRooms, AGarbledAnswerOfAPrivateLobbyLeavesNoUnseenSeat) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        if (isSnl) SwitchToSnakesAndLadders();
        for (const bool isLeft : {false, true}) {
            SCOPED_TRACE(std::string(isSnl ? "Snakes and Ladders" : "Ludo") + (isLeft ? ", left" : ""));
            const std::uint64_t coins = Account().nTotalChips;
            OpenScreen(StateOfCurrentGame(UiScreenState::PlayWithFriendsScreen, UIState::PMPLobbySelection));
            game->Wait(0.5);
            const std::string asked = isSnl ? "SNL_private_room" : "LUDO_private_room";
            Wire().faults.Script({FaultRule::ToServer, asked, {.delay = FromSeconds(1)}});
            // The next acknowledgement is the room's.
            Wire().faults.Script({FaultRule::ToGame, "43", {.isGarbled = true}});
            game->Press("CreateRoom/BtnCreateRoom");
            if (isLeft) game->Hit(Key::Back);
            game->Wait(10);
            ASSERT_EQ(Wire().faults.injected["garbled"], (isSnl ? 2 : 0) + (isLeft ? 2 : 1));

            const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
            if (isLeft) {
                EXPECT_EQ(game->Screen(), "MainMenu");
                EXPECT_TRUE(table == nullptr || !table->IsOpen());
            } else {
                // Asked for again, it is answered with the table that the server gave, and the room shows it.
                EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(table->id, GamePlayPrefs::GetConnectedRoomData().value_or(GetRoom{})._tableId);
            }
            EXPECT_EQ(Account().nTotalChips, coins);
            LeaveAnyTableForTheMenu();
        }
    }
}

// The answer to the room that an earlier run left unsettled comes late, as the player waits in the private
// lobby: it answers none of the lobby's requests, and its table is left, not shown.
TEST_F(WaitingRooms, AnEarlierRunsRoomAnsweredInThePrivateLobbyIsNotShown) {
    ASSERT_NO_FATAL_FAILURE(LeaveALobbysRoomUnsettledAndStartAgain());
    game->Wait(12);
    EXPECT_EQ(Wire().faults.injected["delay"] + Wire().faults.injected["long delay"], 1);
    EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
    EXPECT_TRUE(IsAtNoOpenTable());
}

// The same late answer, when the player asks the lobby for another room before it comes: the lobby would take
// that answer, which comes first, for its own, and show the earlier table while the server seats the player
// at another. The press waits for it, as for the lobby's own answer, and the next one is shown its table.
TEST_F(WaitingRooms, AnEarlierRunsRoomAnsweredAfterTheLobbyAskedShowsTheLobbysTable) {
    ASSERT_NO_FATAL_FAILURE(LeaveALobbysRoomUnsettledAndStartAgain());
    game->Wait(0.5);
    Root().prefabsDataManager->staticsOfPrivateMPMode.classicData.at(0).numberOfUsers = 4;
    game->Press("CreateRoom/BtnCreateRoom");
    game->Wait(12);
    EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    EXPECT_TRUE(table == nullptr || !table->IsOpen());

    game->Press("CreateRoom/BtnCreateRoom");
    game->Wait(2);
    table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(table->id, GamePlayPrefs::GetConnectedRoomData().value_or(GetRoom{})._tableId);
}

// A buddy request and a notice that come while a private lobby's answer is due are told in a toast or wait,
// as at a table: the lobby stays shown, and its answer opens the room of the table that the server gave.
TEST_F(WaitingRooms, PushesWhileAPrivateLobbysAnswerIsDueLeaveTheRoomShown) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        SCOPED_TRACE(isSnl ? "Snakes and Ladders" : "Ludo");
        if (isSnl) SwitchToSnakesAndLadders();
        OpenScreen(StateOfCurrentGame(UiScreenState::PlayWithFriendsScreen, UIState::PMPLobbySelection));
        game->Wait(0.5);
        const std::string asked = isSnl ? "SNL_private_room" : "LUDO_private_room";
        Wire().faults.Script({FaultRule::ToServer, asked, {.delay = FromSeconds(3)}});
        game->Press("CreateRoom/BtnCreateRoom");
        Push("newBuddyRequest", kBuddyRequest);
        Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Hi"});
        game->Wait(5);
        EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
        const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->id, GamePlayPrefs::GetConnectedRoomData().value_or(GetRoom{})._tableId);
        Root().socketHandler->CallEmit("leave", Json{{"_tableId", table->id}});
        Screens().TransitionToSingleState(StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu));
        game->Wait(3);
        if (game->Screen() == "GeneralNotificationPopup") game->Press("GeneralNotificationPopup/ImgBg/BtnOk");
        game->Wait(1);
    }
}

}  // namespace
}  // namespace Tarvelo
